// The system calls that stop at the tracer, and the watched function that each of them counts as.
#pragma once

#include <sys/syscall.h>

#include <optional>

#include "platform/confinement/unWatchedFunction.h"

namespace velmarion {

struct TCallRow {
  int Number;
  TWatchedFunction Function;
  // Positions among the call's arguments, from 0. The paths are in the watched function's order.
  std::optional<unsigned> Path;
  std::optional<unsigned> SecondPath;
  std::optional<unsigned> Flags;  // of an open
  // Each path is relative to the directory descriptor just before it.
  bool At = false;
  // Stops only to be reported: it fails with EPERM whatever the policy says.
  bool Refused = false;
};

inline constexpr TCallRow CallTable[] = {
    {SYS_socket, TWatchedFunction::Socket},
    {SYS_connect, TWatchedFunction::Connect},
    // The backlog of a listening Unix socket could hold any amount of memory.
    {.Number = SYS_bind, .Function = TWatchedFunction::Bind, .Refused = true},
    {.Number = SYS_listen, .Function = TWatchedFunction::Listen, .Refused = true},
    {SYS_accept, TWatchedFunction::Accept},
    {SYS_accept4, TWatchedFunction::Accept},
    {SYS_sendto, TWatchedFunction::SendTo},
    {SYS_recvfrom, TWatchedFunction::RecvFrom},
    // These could pass descriptors, and so park any number of buffers beyond the limit on open files.
    {.Number = SYS_sendmsg, .Function = TWatchedFunction::Send, .Refused = true},
    {.Number = SYS_sendmmsg, .Function = TWatchedFunction::Send, .Refused = true},
    {SYS_recvmsg, TWatchedFunction::Recv},
    {SYS_recvmmsg, TWatchedFunction::Recv},

    {SYS_clone, TWatchedFunction::CreateProcess},
    {SYS_fork, TWatchedFunction::CreateProcess},
    {SYS_vfork, TWatchedFunction::CreateProcess},
    {SYS_execve, TWatchedFunction::CreateProcess},
    {SYS_execveat, TWatchedFunction::CreateProcess},
    {SYS_kill, TWatchedFunction::OpenProcess},
    {SYS_tkill, TWatchedFunction::OpenProcess},
    {SYS_tgkill, TWatchedFunction::OpenProcess},
    {SYS_rt_sigqueueinfo, TWatchedFunction::OpenProcess},
    {SYS_rt_tgsigqueueinfo, TWatchedFunction::OpenProcess},
    {.Number = SYS_pidfd_open, .Function = TWatchedFunction::OpenProcess, .Refused = true},
    {.Number = SYS_process_vm_readv, .Function = TWatchedFunction::OpenProcess, .Refused = true},
    {.Number = SYS_ptrace, .Function = TWatchedFunction::DebugActiveProcess, .Refused = true},
    {.Number = SYS_process_vm_writev, .Function = TWatchedFunction::WriteProcessMemory, .Refused = true},

    {.Number = SYS_open, .Function = TWatchedFunction::CreateFile, .Path = 0, .Flags = 1},
    {.Number = SYS_openat, .Function = TWatchedFunction::CreateFile, .Path = 1, .Flags = 2, .At = true},
    {SYS_creat, TWatchedFunction::CreateFile, 0},
    {SYS_mkdir, TWatchedFunction::CreateDirectory, 0},
    {SYS_mkdirat, TWatchedFunction::CreateDirectory, 1},
    {SYS_rmdir, TWatchedFunction::RemoveDirectory, 0},
    {SYS_unlink, TWatchedFunction::DeleteFile, 0},
    {.Number = SYS_unlinkat, .Function = TWatchedFunction::DeleteFile, .Path = 1, .At = true},
    {SYS_rename, TWatchedFunction::MoveFile, 0, 1},
    {.Number = SYS_renameat, .Function = TWatchedFunction::MoveFile, .Path = 1, .SecondPath = 3, .At = true},
    {.Number = SYS_renameat2, .Function = TWatchedFunction::MoveFile, .Path = 1, .SecondPath = 3, .At = true},
    {SYS_link, TWatchedFunction::CreateHardLink, 1, 0},
    {SYS_linkat, TWatchedFunction::CreateHardLink, 3, 1},
    {SYS_symlink, TWatchedFunction::CreateHardLink, 1, 0},
    {SYS_symlinkat, TWatchedFunction::CreateHardLink, 2, 0},
    // The program owns every file of its run, and only their modes keep it from writing over its standard input or
    // reading back its output: the supervisor changes the mode of the program's own files itself.
    {SYS_chmod, TWatchedFunction::SetFileAttributes, 0},
    {.Number = SYS_fchmodat, .Function = TWatchedFunction::SetFileAttributes, .Path = 1, .At = true},
    {SYS_fchmod, TWatchedFunction::SetFileAttributes},
    {SYS_utime, TWatchedFunction::SetFileTime},
    {SYS_utimes, TWatchedFunction::SetFileTime},
    {SYS_futimesat, TWatchedFunction::SetFileTime},
    {SYS_utimensat, TWatchedFunction::SetFileTime},

    {.Number = SYS_settimeofday, .Function = TWatchedFunction::SetSystemTime, .Refused = true},
    {.Number = SYS_clock_settime, .Function = TWatchedFunction::SetSystemTime, .Refused = true},
    {.Number = SYS_sethostname, .Function = TWatchedFunction::SetComputerName, .Refused = true},
    {.Number = SYS_setdomainname, .Function = TWatchedFunction::SetComputerName, .Refused = true},
    {.Number = SYS_reboot, .Function = TWatchedFunction::InitiateSystemShutdown, .Refused = true},
};

}  // namespace velmarion
