#include "platform/confinement/helper/unStoppedCall.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/confinement/helper/unProcessStatus.h"
#include "platform/unDescriptor.h"

#ifndef __x86_64__
#error "The sandbox knows the system calls and registers of x86-64 only"
#endif

namespace velmarion {

namespace {

constexpr std::array ArgumentRegisters = {&user_regs_struct::rdi, &user_regs_struct::rsi, &user_regs_struct::rdx,
                                          &user_regs_struct::r10, &user_regs_struct::r8,  &user_regs_struct::r9};

constexpr int OpenModeFlags = O_ACCMODE | O_CREAT | O_EXCL | O_TRUNC;

TOpenMode ToOpenMode(int flags) {
  return {.Read = (flags & O_ACCMODE) != O_WRONLY,
          .Write = (flags & O_ACCMODE) != O_RDONLY,
          .Create = (flags & O_CREAT) != 0,
          .Exclusive = (flags & O_EXCL) != 0,
          .Truncate = (flags & O_TRUNC) != 0};
}

int ToFlags(const TOpenMode& mode) {
  const int access = !mode.Write ? O_RDONLY : mode.Read ? O_RDWR : O_WRONLY;
  return access | (mode.Create ? O_CREAT : 0) | (mode.Exclusive ? O_EXCL : 0) | (mode.Truncate ? O_TRUNC : 0);
}

bool IsNetworkSocket(pid_t thread, int descriptor) {
  const std::string path = "/proc/" + std::to_string(thread) + "/fd/" + std::to_string(descriptor);
  std::array<char, 32> protocol{};
  return getxattr(path.c_str(), "system.sockprotoname", protocol.data(), protocol.size() - 1) > 0 &&
         !std::string_view(protocol.data()).starts_with("UNIX");
}

// An id that names no thread, or a whole group of processes, stands for itself.
int ProcessOf(int id) {
  const std::optional<TProcessStatus> status = id > 0 ? ReadProcessStatus(id) : std::nullopt;
  return status ? status->ProcessId : id;
}

}  // namespace

std::optional<TStoppedCall> TStoppedCall::Of(pid_t thread) {
  TStoppedCall call(thread);
  if (ptrace(PTRACE_GETREGS, thread, nullptr, &call.Registers) != 0) return std::nullopt;
  // The kernel too reads only the lower half of the register.
  const auto* row = std::ranges::find(CallTable, static_cast<int>(call.Registers.orig_rax), &TCallRow::Number);
  if (row != std::end(CallTable)) call.Row = row;
  return call;
}

uint64_t TStoppedCall::RequestedMemory() const {
  if (Registers.orig_rax == SYS_mremap) return Argument(2);
  if (Registers.orig_rax != SYS_mmap) return 0;
  // Virtual machines reserve their heaps, and then open them up piece by piece at fixed addresses. A thread's stack
  // too is only room to grow into, charged as far as it is used.
  constexpr uint64_t ReservingFlags = MAP_NORESERVE | MAP_FIXED | MAP_STACK;
  const bool reservation = (Argument(2) & PROT_WRITE) == 0 || (Argument(3) & ReservingFlags) != 0;
  return reservation ? 0 : Argument(1);
}

TKernelBuffer TStoppedCall::MadeBuffer() const {
  switch (Registers.orig_rax) {
    case SYS_pipe:
    case SYS_pipe2: return TKernelBuffer::Pipe;
    case SYS_socketpair: return TKernelBuffer::SocketPair;
    default: return TKernelBuffer::None;
  }
}

std::optional<TProgramCall> TStoppedCall::Translate() const {
  if (Row == nullptr || IsLocalSocketCall()) return std::nullopt;
  TProgramCall call{.Function = Function(), .Paths = {ReadPath(Row->Path), ReadPath(Row->SecondPath)}};
  if (call.Function == TWatchedFunction::CreateFile) call.OpenMode = ToOpenMode(OpenFlags());
  if (call.Function == TWatchedFunction::OpenProcess) {
    call.TargetProcessId = ProcessOf(IntArgument(0));
    if (call.TargetProcessId == ProcessOf(Thread)) return std::nullopt;
  }
  return call;
}

void TStoppedCall::SetOpenMode(const TOpenMode& mode) {
  const int flags = (OpenFlags() & ~OpenModeFlags) | ToFlags(mode);
  if (Row->Number == SYS_creat) {
    // It has no flags to change, so it becomes the open that it abbreviates.
    Registers.orig_rax = SYS_open;
    Registers.*ArgumentRegisters[2] = Argument(1);
  }
  Registers.*ArgumentRegisters[Row->Flags.value_or(1)] = flags;
  StoreRegisters();
}

void TStoppedCall::SpareFiles(const std::function<bool(const struct stat&)>& isKept) {
  if (Row == nullptr || Function() != TWatchedFunction::CreateFile) return;
  const int flags = OpenFlags();
  const bool changes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC) != 0;
  if (!changes) return;
  const std::optional<struct stat> file = Examine(Row->Path, (flags & O_NOFOLLOW) == 0);
  if (file && isKept(*file)) SetOpenMode({.Read = true});
}

void TStoppedCall::ChangeMode(dev_t device, const std::function<bool(const struct stat&)>& isKept) {
  if (Row == nullptr || Row->Function != TWatchedFunction::SetFileAttributes) return;
  const bool named = Row->Path.has_value();
  const std::string path = named ? Locate(Row->Path) : ProcessFile("fd/" + std::to_string(IntArgument(0)));
  // The supervisor follows the name with rights of its own, but to the program's descriptors.
  const TDescriptor file(open(path.c_str(), O_PATH | O_CLOEXEC));
  if (!file) return Refuse(errno);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0 || status.st_dev != device || isKept(status)) return Refuse(EPERM);
  const auto mode = static_cast<mode_t>(Argument(named ? *Row->Path + 1 : 1) & 07777);
  Skip(chmod(("/proc/self/fd/" + std::to_string(file.Get())).c_str(), mode) == 0 ? 0 : -errno);
}

// Copies that keep all they can of the original, as FileUtils and tar do, give the copy the owner of the original. They
// forgive a refusal, but not a call that the system lacks.
void TStoppedCall::AnswerChangeOfOwner() {
  std::optional<struct stat> file;
  unsigned owner = 1;  // the position of the user id, followed by the group's
  switch (Registers.orig_rax) {
    case SYS_chown: file = Examine(Locate(0, std::nullopt), true); break;
    case SYS_lchown: file = Examine(Locate(0, std::nullopt), false); break;
    case SYS_fchown: file = ExamineDescriptor(IntArgument(0)); break;
    case SYS_fchownat: {
      owner = 2;
      const auto flags = Argument(4);
      if ((flags & AT_EMPTY_PATH) != 0 && ReadPath(1).empty()) {
        file = IntArgument(0) == AT_FDCWD ? Examine(ProcessFile("cwd"), true) : ExamineDescriptor(IntArgument(0));
      } else {
        file = Examine(Locate(1, 0), (flags & AT_SYMLINK_NOFOLLOW) == 0);
      }
      break;
    }
    default: return;
  }
  if (!file) return Refuse(errno);
  const auto user = static_cast<uid_t>(Argument(owner));
  const auto group = static_cast<gid_t>(Argument(owner + 1));
  const bool same = (user == static_cast<uid_t>(-1) || user == file->st_uid) &&
                    (group == static_cast<gid_t>(-1) || group == file->st_gid);
  // The supervisor is the program's user, and nothing is changed.
  Skip(same && file->st_uid == geteuid() ? 0 : -EPERM);
}

// A copy between two regular files of one file system holds no pipe, and the kernel refuses copy_file_range any other
// pair, even one that another thread has put in place since this look. Where sendfile can do no such copy it fails as
// it does with descriptors that it cannot use, and run-times then copy by hand.
void TStoppedCall::CopyInsteadOfSendfile() {
  if (Registers.orig_rax != SYS_sendfile) return;
  const int output = IntArgument(0);
  const int input = IntArgument(1);
  const std::optional<struct stat> from = ExamineDescriptor(input);
  const std::optional<struct stat> to = ExamineDescriptor(output);
  if (!from || !to || !S_ISREG(from->st_mode) || !S_ISREG(to->st_mode) || from->st_dev != to->st_dev ||
      Appends(output)) {
    return Refuse(EINVAL);
  }
  const uint64_t offset = Argument(2);
  const uint64_t count = Argument(3);
  Registers.orig_rax = SYS_copy_file_range;
  const uint64_t arguments[] = {static_cast<uint64_t>(input), offset, static_cast<uint64_t>(output), 0, count, 0};
  for (size_t position = 0; position < ArgumentRegisters.size(); ++position) {
    Registers.*ArgumentRegisters[position] = arguments[position];
  }
  StoreRegisters();
}

void TStoppedCall::RefuseIfUnsafe() {
  if (Row == nullptr) return;
  // Internet sockets lead nowhere in an empty network namespace; some other families know no namespaces.
  const int family = IntArgument(0);
  const bool strangeSocket = Row->Number == SYS_socket && family != AF_UNIX && family != AF_INET && family != AF_INET6;
  if (Row->Refused || strangeSocket) Refuse(EPERM);
}

uint64_t TStoppedCall::Argument(unsigned position) const { return Registers.*ArgumentRegisters.at(position); }

int TStoppedCall::OpenFlags() const { return Row->Flags ? IntArgument(*Row->Flags) : O_WRONLY | O_CREAT | O_TRUNC; }

TWatchedFunction TStoppedCall::Function() const {
  if (Row->Number == SYS_unlinkat && (Argument(2) & AT_REMOVEDIR) != 0) return TWatchedFunction::RemoveDirectory;
  // The C library's send and recv are these two without an address.
  if (Row->Number == SYS_sendto && Argument(4) == 0) return TWatchedFunction::Send;
  if (Row->Number == SYS_recvfrom && Argument(4) == 0) return TWatchedFunction::Recv;
  return Row->Function;
}

// Run-times use Unix sockets among their own threads and to look for the name service.
bool TStoppedCall::IsLocalSocketCall() const {
  using enum TWatchedFunction;
  switch (Row->Function) {
    case Socket: return IntArgument(0) == AF_UNIX;
    case Connect:
    case Bind:
    case Listen:
    case Accept:
    case Send:
    case SendTo:
    case Recv:
    case RecvFrom: return !IsNetworkSocket(Thread, IntArgument(0));
    default: return false;
  }
}

std::string TStoppedCall::ReadPath(std::optional<unsigned> position) const {
  if (!position) return {};
  std::array<char, PATH_MAX + 1> text{};
  const iovec local{text.data(), PATH_MAX};
  const iovec remote{reinterpret_cast<void*>(Argument(*position)), PATH_MAX};
  // Stops at the first page that is not mapped; what is not read stays zero.
  process_vm_readv(Thread, &local, 1, &remote, 1, 0);
  return text.data();
}

std::string TStoppedCall::Locate(std::optional<unsigned> position) const {
  if (!position) return {};
  return Locate(*position, Row->At ? std::optional(*position - 1) : std::nullopt);
}

// The supervisor shares the program's root, but not its current directory or its descriptors.
std::string TStoppedCall::Locate(unsigned position, std::optional<unsigned> directory) const {
  std::string name = AsTheProgramSees(ReadPath(position));
  if (name.empty() || name.starts_with('/')) return name;
  const int descriptor = directory ? IntArgument(*directory) : AT_FDCWD;
  return ProcessFile(descriptor == AT_FDCWD ? "cwd/" : "fd/" + std::to_string(descriptor) + "/") + name;
}

// /dev/fd and the standard streams of /dev are links through /proc/self, which the kernel follows to the process that
// looks. C libraries change the mode of a file that they hold by such a name. A name that reaches them through a link
// of the program's own still leads to the supervisor's descriptors, which hold only files that keep their modes.
std::string TStoppedCall::AsTheProgramSees(const std::string& path) const {
  if (!path.starts_with('/')) return path;
  std::string_view rest = path;
  const auto component = [&rest] {
    for (;;) {
      rest.remove_prefix(std::min(rest.find_first_not_of('/'), rest.size()));
      const std::string_view part = rest.substr(0, rest.find('/'));
      rest.remove_prefix(part.size());
      if (part != ".") return part;
    }
  };
  const std::string_view first = component();
  const std::string_view second = component();
  const std::string process = ProcessFile("");
  if (first == "proc" && (second == "self" || second == "thread-self")) return process + std::string(rest);
  if (first != "dev") return path;
  if (second == "fd") return process + "fd" + std::string(rest);
  constexpr std::string_view StreamNames[] = {"stdin", "stdout", "stderr"};
  const auto* stream = std::ranges::find(StreamNames, second);
  if (stream == std::end(StreamNames)) return path;
  return process + "fd/" + std::to_string(stream - std::begin(StreamNames)) + std::string(rest);
}

std::optional<struct stat> TStoppedCall::Examine(std::optional<unsigned> position, bool followLink) const {
  return Examine(Locate(position), followLink);
}

std::optional<struct stat> TStoppedCall::Examine(const std::string& path, bool followLink) {
  struct stat status {};
  if (path.empty()) {
    errno = ENOENT;
    return std::nullopt;
  }
  if (fstatat(AT_FDCWD, path.c_str(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return status;
}

std::optional<struct stat> TStoppedCall::ExamineDescriptor(int descriptor) const {
  const std::string path = ProcessFile("fd/" + std::to_string(descriptor));
  struct stat status {};
  if (descriptor < 0 || stat(path.c_str(), &status) != 0) {
    errno = EBADF;
    return std::nullopt;
  }
  return status;
}

// sendfile cannot append either, but copy_file_range fails then with an error that run-times take for a real one.
bool TStoppedCall::Appends(int descriptor) const {
  const TDescriptor file(open(ProcessFile("fdinfo/" + std::to_string(descriptor)).c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  if (!file || !file.ReadAll(text)) return false;
  constexpr std::string_view Label = "\nflags:";
  const size_t found = text.find(Label);
  return found != std::string::npos && (std::strtol(text.c_str() + found + Label.size(), nullptr, 8) & O_APPEND) != 0;
}

std::string TStoppedCall::ProcessFile(const std::string& name) const {
  return "/proc/" + std::to_string(Thread) + "/" + name;
}

void TStoppedCall::Skip(int64_t result) {
  Registers.orig_rax = -1;  // no such call: the kernel skips it and returns rax
  Registers.rax = result;
  StoreRegisters();
}

// Fails only for a thread that has been killed, which makes no further call.
void TStoppedCall::StoreRegisters() { ptrace(PTRACE_SETREGS, Thread, nullptr, &Registers); }

}  // namespace velmarion
