#include "platform/confinement/helper/unMounts.h"

#include <fcntl.h>
#include <glob.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <span>

#include "platform/confinement/helper/unSetupError.h"
#include "platform/confinement/unSandboxPaths.h"

namespace velmarion {

namespace {

namespace fs = std::filesystem;

// Of /etc only what compilers and run-times cannot do without. There is no /dev/zero, whose shared mappings are memory
// that no process is charged for.
constexpr const char* SystemPaths =
    "{/usr,/bin,/lib,/lib64,/dev/{null,random,urandom},"
    "/etc/{alternatives,ld.so.cache,fpc*.cfg,java-*,mono,php}}";

constexpr std::pair<const char*, const char*> DeviceLinks[] = {{"/proc/self/fd", "dev/fd"},
                                                               {"/proc/self/fd/0", "dev/stdin"},
                                                               {"/proc/self/fd/1", "dev/stdout"},
                                                               {"/proc/self/fd/2", "dev/stderr"}};

// Writable until the given files have been copied in, and then read-only: the one lock on them that holds whatever
// name, link or descriptor the program reaches them by, and that a copy of one does not inherit.
constexpr std::string_view OwnMounts[] = {SandboxWorkDirectory, SandboxTemporaryDirectory, SandboxHomeDirectory,
                                          SandboxGivenDirectory};
constexpr uint64_t SpareSpace = 1 << 20;
constexpr uint64_t MaxNewFiles = 4096;

constexpr std::string_view MountAdvice =
    "the sandbox needs Linux 5.12 or later and the right to mount in a user namespace, with no part of /proc masked";

// Until the pivot the new root is the current directory.
std::string Staged(std::string_view path) { return "." + std::string(path); }

void Mount(const char* source, const std::string& target, const char* type, unsigned long flags,
           const char* options = nullptr) {
  Checked(mount(source, target.c_str(), type, flags, options), "mount", target);
}

void SetMountAttributes(std::string_view target, unsigned flags, mount_attr attributes) {
  Checked(mount_setattr(AT_FDCWD, std::string(target).c_str(), flags, &attributes, sizeof attributes), "protect",
          target);
}

void Bind(const std::string& source, std::string_view path, bool isDirectory) {
  const fs::path target = Staged(path);
  if (isDirectory) {
    fs::create_directories(target);
  } else if (!fs::exists(target)) {
    fs::create_directories(target.parent_path());
    Checked(mknod(target.c_str(), S_IFREG, 0), "create", target.native());
  }
  Mount(source.c_str(), target, nullptr, MS_BIND | MS_REC);
}

void Bind(const std::string& source, std::string_view path) { Bind(source, path, fs::is_directory(source)); }

void Link(const fs::path& destination, std::string_view path) {
  const fs::path link = Staged(path);
  fs::create_directories(link.parent_path());
  fs::create_symlink(destination, link);
}

// The paths were found when the helper started; one that a package's removal has taken since is left out, rather than
// failing every run until the site restarts.
void ShowSystem(const std::vector<TSystemPath>& system) {
  for (const auto& [path, linkTarget, isDirectory] : system) {
    if (linkTarget.empty()) {
      if (std::error_code gone; !fs::exists(path, gone)) continue;
      Bind(path, path, isDirectory);
    } else {
      Link(linkTarget, path);
    }
  }
  for (const auto& [destination, link] : DeviceLinks) fs::create_symlink(destination, link);
}

bool IsVisible(const std::string& path) {
  struct stat outer {};
  struct stat inner {};
  return stat(path.c_str(), &outer) == 0 && stat(Staged(path).c_str(), &inner) == 0 && outer.st_dev == inner.st_dev &&
         outer.st_ino == inner.st_ino;
}

void Hide(const std::string& path) {
  if (fs::is_directory(path)) {
    Mount("tmpfs", Staged(path), "tmpfs", MS_NODEV, "mode=755");
  } else {
    Mount("/dev/null", Staged(path), nullptr, MS_BIND);
  }
}

// Empty for what is not there, and for the root, which is neither shown nor hidden as a whole.
std::string RealPath(const std::string& path) {
  std::error_code missing;
  const fs::path real = path.starts_with('/') ? fs::canonical(path, missing) : fs::path();
  return real == "/" ? std::string() : real.native();
}

// A directory comes before what lies in it, so that an installation under /usr is hidden and a compiler within that
// installation is shown again.
void ShowAndHide(const TRunRequest& request) {
  enum TAction { Shown, Hidden };
  std::set<std::pair<std::string, TAction>> steps;
  for (const std::string& path : request.ShownPaths) steps.emplace(RealPath(path), Shown);
  for (const std::string& path : request.HiddenPaths) steps.emplace(RealPath(path), Hidden);
  for (const auto& [path, action] : steps) {
    if (path.empty()) continue;
    if (action == Shown && !IsVisible(path)) Bind(path, path);
    if (action == Hidden && IsVisible(path)) Hide(path);
  }

  // Command lines spell a path as the administrator did, which may be through a link.
  for (const std::string& path : request.ShownPaths) {
    const std::string real = RealPath(path);
    const std::string spelled = path.substr(0, path.find_last_not_of('/') + 1);
    if (!real.empty() && !fs::exists(fs::symlink_status(Staged(spelled)))) Link(real, spelled);
  }
}

void BuildRoot(const TRunRequest& request, const std::vector<TSystemPath>& system) {
  Mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE);
  Mount("tmpfs", request.Directory, "tmpfs", MS_NOSUID | MS_NODEV, "mode=755,huge=never");
  Checked(chdir(request.Directory.c_str()), "enter", request.Directory);

  // As mounts of their own, these can stay writable when the root is not.
  for (const std::string_view directory : OwnMounts) {
    const std::string staged = Staged(directory);
    fs::create_directories(staged);
    Mount(staged.c_str(), staged, nullptr, MS_BIND);
  }
  ShowSystem(system);
  ShowAndHide(request);
  if (!RealPath(request.UtilsDirectory).empty()) Bind(request.UtilsDirectory, SandboxUtilsDirectory);

  // Only the run's own processes, without process 1 and without the system's settings.
  fs::create_directory("proc");
  Mount("proc", "proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, "subset=pid,hidepid=ptraceable");
}

struct statfs MeasureRoot() {
  struct statfs space {};
  Checked(statfs("/", &space), "measure the run's files");
  return space;
}

void MakeReadOnly() {
  SetMountAttributes("/", AT_RECURSIVE, {.attr_set = MOUNT_ATTR_RDONLY | MOUNT_ATTR_NOSUID});
  for (const std::string_view directory : OwnMounts) {
    SetMountAttributes(directory, 0, {.attr_clr = MOUNT_ATTR_RDONLY});
  }
}

}  // namespace

std::vector<TSystemPath> FindSystemPaths() {
  glob_t found{};
  glob(SystemPaths, GLOB_BRACE | GLOB_NOSORT, nullptr, &found);
  std::vector<TSystemPath> paths;
  for (const std::string path : std::span(found.gl_pathv, found.gl_pathc)) {
    std::error_code none;  // of a link, for anything else
    paths.push_back(
        {.Path = path, .LinkTarget = fs::read_symlink(path, none), .IsDirectory = fs::is_directory(path, none)});
  }
  globfree(&found);
  return paths;
}

void EnterRunRoot(const TRunRequest& request, const std::vector<TSystemPath>& system) {
  Advised(MountAdvice, [&] {
    BuildRoot(request, system);
    Checked(syscall(SYS_pivot_root, ".", "."), "change the root");
    Checked(umount2(".", MNT_DETACH), "drop the old root");
    MakeReadOnly();
    Checked(chdir(std::string(SandboxWorkDirectory).c_str()), "enter", SandboxWorkDirectory);
  });
}

void ProtectGivenFiles() { SetMountAttributes(SandboxGivenDirectory, 0, {.attr_set = MOUNT_ATTR_RDONLY}); }

void LimitRunSpace(uint64_t room) {
  const struct statfs space = MeasureRoot();
  const std::string bounds = "size=" + std::to_string(UsedRunSpace() + room + SpareSpace) +
                             ",nr_inodes=" + std::to_string(space.f_files - space.f_ffree + MaxNewFiles);
  Mount(nullptr, std::string(SandboxWorkDirectory), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, bounds.c_str());
}

uint64_t UsedRunSpace() {
  const struct statfs space = MeasureRoot();
  return (space.f_blocks - space.f_bfree) * space.f_bsize;
}

}  // namespace velmarion
