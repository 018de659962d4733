/*
 * Starts the program in a forked child that waits on a pipe until its parent traces it, then sets
 * up its streams, limits and filter and executes the program. A child that fails exits with a code
 * instead, which ExplainLaunchExit turns into a start error or an exception.
 */
#include "platform/confinement/helper/unLauncher.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <unistd.h>

#include <csignal>

#include "platform/confinement/helper/unResourceLimits.h"
#include "platform/confinement/helper/unSetupError.h"
#include "platform/confinement/unSandboxPaths.h"

namespace velmarion {

namespace {

// Any other exit code is the errno of the exec. After this one the error stream holds the reason.
constexpr int SetupFailed = 255;

// Calls that the filter hands to a tracer would fail with ENOSYS if none had asked for seccomp
// stops. New threads and processes are traced from birth, and all are killed if the tracer exits.
constexpr unsigned long TraceOptions = PTRACE_O_EXITKILL | PTRACE_O_TRACESECCOMP | PTRACE_O_TRACEEXEC |
                                       PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK;

std::vector<std::string> SearchPath(const TRunRequest& request) {
  std::vector<std::string> path = {"/usr/local/bin", "/usr/bin", "/bin"};
  // The request's directories come last, so they cannot shadow a system program of the same name.
  path.insert(path.end(), request.SearchPath.begin(), request.SearchPath.end());
  return path;
}

std::vector<std::string> Environment(const TRunRequest& request) {
  std::string path;
  for (const std::string& directory : SearchPath(request)) path += (path.empty() ? "PATH=" : ":") + directory;
  return {
      path,
      // With these two, interpreters do not go looking for a name service.
      "HOME=" + std::string(SandboxHomeDirectory),
      "USER=nobody",
      // Every further arena reserves address space.
      "MALLOC_ARENA_MAX=1",
      // Writes that a harmless program would otherwise be blamed for.
      "MONO_DISABLE_SHARED_AREA=1",
      "PYTHONDONTWRITEBYTECODE=1",
      // On a fatal fault Mono would start a debugger and write a crash file.
      "MONO_DEBUG=no-gdb-backtrace",
  };
}

// execve does not search PATH, so this does. A bare name is tried in the current directory first,
// then along the search path.
std::string Locate(const TRunRequest& request) {
  const std::string& name = request.Arguments.front();
  if (name.find('/') != std::string::npos || access(name.c_str(), X_OK) == 0) return name;
  for (const std::string& directory : SearchPath(request)) {
    std::string candidate = directory + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  // Left for execve to refuse, so that its errno gives the reason.
  return name;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Returns the errno of a failed exec.
int BecomeProgram(const TRunRequest& request, const TStreams& streams, const TFilter& filter) {
  // The error stream goes first, so that the message of a later failure lands where
  // ExplainLaunchExit reads it.
  for (const int stream : {STDERR_FILENO, STDOUT_FILENO, STDIN_FILENO}) {
    Checked(dup2(streams[stream].Get(), stream), "redirect a stream");
  }
  // This includes the channel to the server, which the program must not reach.
  Checked(close_range(STDERR_FILENO + 1, ~0U, 0), "close the helper's descriptors");
  sigset_t none;
  sigemptyset(&none);
  // The signal mask would otherwise survive the exec.
  Checked(sigprocmask(SIG_SETMASK, &none, nullptr), "unblock signals");
  // Locate takes the first argument, so the list must not be empty from here on.
  if (request.Arguments.empty()) return ENOENT;

  // Local copies, because execve wants writable pointers; they must outlive the call.
  std::vector<std::string> arguments = request.Arguments;
  std::vector<std::string> environment = Environment(request);
  const std::string program = Locate(request);
  ApplyResourceLimits(request.Limits);
  // Installed last, since the filter binds this process too: even the execve below stops at the
  // tracer.
  filter.Install();
  execve(program.c_str(), Pointers(arguments).data(), Pointers(environment).data());
  return errno;
}

}  // namespace

pid_t Launch(const TRunRequest& request, const TStreams& streams, const TFilter& filter) {
  int ends[2];
  Checked(pipe2(ends, O_CLOEXEC), "create a pipe");
  const TDescriptor waiting(ends[0]);
  const TDescriptor release(ends[1]);

  const pid_t child = Checked(fork(), "fork");
  if (child == 0) {
    try {
      char traced = 0;
      // PTRACE_SEIZE does not stop the child, so this read is what holds it back until it is
      // traced.
      Checked(read(waiting.Get(), &traced, 1), "wait for the tracer");
      _exit(BecomeProgram(request, streams, filter));
    } catch (const std::exception& error) {
      std::ignore = TDescriptor(STDERR_FILENO).WriteAll(error.what());
      _exit(SetupFailed);
    }
  }
  Advised("allow ptrace (sysctl kernel.yama.ptrace_scope below 3; in a container, a profile that permits it)",
          [&] { Checked(ptrace(PTRACE_SEIZE, child, nullptr, TraceOptions), "trace the program"); });
  // The single byte is the terminating zero of the empty string; its value does not matter.
  Checked(write(release.Get(), "", 1), "release the program");
  return child;
}

// Only for a child that never executed the program: a program's own exit code 2 would read as
// ENOENT, a missing file.
TStartError ExplainLaunchExit(int exitCode, const TStreams& streams) {
  switch (exitCode) {
    case ENOENT: return TStartError::FileNotFound;
    case ENOTDIR: return TStartError::PathNotFound;
    case EACCES:
    case EPERM: return TStartError::AccessDenied;
    case ENAMETOOLONG:
    case ELOOP: return TStartError::InvalidName;
    case ENOEXEC:
    case ELIBBAD: return TStartError::NotAProgram;
    case SetupFailed: {
      const TDescriptor& errors = streams[STDERR_FILENO];
      std::string reason;
      // The child's error stream shares its file offset with this descriptor, so the message must
      // be read from the start again.
      if (lseek(errors.Get(), 0, SEEK_SET) != 0 || !errors.ReadAll(reason)) reason = "cannot confine the program";
      throw TSetupError(reason + "; the sandbox needs Linux 5.12 or later with seccomp filters");
    }
    default: return TStartError::Other;
  }
}

}  // namespace velmarion
