/*
 * Sets up a temporary installation in which a process started as root works as an ordinary user.
 * The User member gives up root before Directory is created and takes it back after Directory is
 * removed, so the tree is made and deleted under the ordinary id. Checkout files are read with
 * root's file-system id for just that read.
 */
#include "support/unUnprivilegedInstallation.h"

#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/confinement/unSandbox.h"
#include "platform/unFiles.h"

namespace velmarion {

namespace {

constexpr uid_t Root = 0;
constexpr uid_t Nobody = 65534;

}  // namespace

// Root stays the saved id, which is the way back; exec does not pass it on.
TUnprivilegedInstallation::TOrdinaryUser::TOrdinaryUser() : WasRoot(geteuid() == Root) {
  // The groups change first, while the effective user is still root and may set them; the way back
  // restores the user first for the same reason.
  if (WasRoot && (setresgid(Nobody, Nobody, Root) != 0 || setresuid(Nobody, Nobody, Root) != 0)) {
    throw std::runtime_error("cannot become an ordinary user");
  }
  // Linux normally clears this flag when the effective or file-system id changes, and the
  // process's /proc entries would then belong to root.
  prctl(PR_SET_DUMPABLE, 1);
}

TUnprivilegedInstallation::TOrdinaryUser::~TOrdinaryUser() {
  if (WasRoot && (setresuid(Root, Root, Root) != 0 || setresgid(Root, Root, Root) != 0)) std::abort();
  prctl(PR_SET_DUMPABLE, 1);
}

// The file-system id belongs to the calling thread alone.
std::string TUnprivilegedInstallation::TOrdinaryUser::ReadAsBefore(const std::string& path) const {
  if (WasRoot) setfsuid(Root);
  std::optional<std::string> bytes = ReadFile(path);
  if (WasRoot) setfsuid(Nobody);
  prctl(PR_SET_DUMPABLE, 1);
  if (!bytes) throw std::runtime_error("cannot read " + path);
  return *std::move(bytes);
}

TUnprivilegedInstallation::TUnprivilegedInstallation() {
  for (const char* name : {"bin", "utils", "workarea"}) std::filesystem::create_directory(Directory / name);
  const std::string helper = Directory / "bin/" + std::string(SandboxHelperName);
  WriteFile(helper, User.ReadAsBefore(VELMARION_SANDBOX_HELPER));
  std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
}

std::string TUnprivilegedInstallation::ReadCheckoutFile(std::string_view path) const {
  return User.ReadAsBefore(VELMARION_CHECKOUT "/" + std::string(path));
}

}  // namespace velmarion
