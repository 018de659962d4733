#include "platform/confinement/helper/unNamespaces.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "platform/confinement/helper/unSetupError.h"
#include "platform/unDescriptor.h"

namespace velmarion {

namespace {

// Any id but 0 will do: exec takes all capabilities from everyone else.
constexpr std::string_view ProgramId = "1000";
constexpr std::string_view HostName = "sandbox";

constexpr std::string_view NamespaceAdvice =
    "allow this user to create namespaces (sysctl user.max_user_namespaces above 0, "
    "kernel.unprivileged_userns_clone=1, kernel.apparmor_restrict_unprivileged_userns=0; "
    "no RestrictNamespaces under systemd; in a container, a profile that permits them)";

void WriteSetting(const char* path, std::string_view value) {
  const TDescriptor file(Checked(open(path, O_WRONLY | O_CLOEXEC), "open", path));
  Checked(write(file.Get(), value.data(), value.size()), "write", path);
}

std::string MapTo(unsigned outerId) { return std::string(ProgramId) + " " + std::to_string(outerId) + " 1"; }

}  // namespace

void EnterHelperNamespaces() {
  const uid_t user = geteuid();
  const gid_t group = getegid();
  // The kernel holds root to no process limit, in whatever namespace.
  if (user == 0 || getuid() == 0) throw TSetupError("programs are never run as root; run the site as an ordinary user");

  Advised(NamespaceAdvice, [&] {
    Checked(unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWUTS), "create a user namespace");
    WriteSetting("/proc/self/setgroups", "deny");
    WriteSetting("/proc/self/uid_map", MapTo(user));
    WriteSetting("/proc/self/gid_map", MapTo(group));
    // A nested user namespace would give a program capabilities again.
    WriteSetting("/proc/sys/user/max_user_namespaces", "0");
    Checked(sethostname(HostName.data(), HostName.size()), "set the host name");
  });
}

pid_t ForkIntoRunNamespaces() {
  constexpr unsigned long Flags = CLONE_NEWPID | CLONE_NEWNS | CLONE_NEWIPC | SIGCHLD;
  const auto child = static_cast<pid_t>(Advised(NamespaceAdvice, [] {
    return Checked(syscall(SYS_clone, Flags, nullptr, nullptr, nullptr, nullptr), "create the namespaces of a run");
  }));
  if (child == 0) {
    Checked(prctl(PR_SET_PDEATHSIG, SIGKILL), "tie the run to the helper");
    // Signals to "my process group" would otherwise leave the namespace.
    Checked(setsid(), "start a session");
  }
  return child;
}

}  // namespace velmarion
