// The names under which Linux system calls are put to the policy: each is the function that does the same job.
#pragma once

#include <array>
#include <string_view>

namespace velmarion {

// Identifies a watched call on both sides of the channel: a run request lists the values to ask
// about, and each program call carries one back. It travels as its plain number, so server and
// helper must agree on the order here. A value-initialised one is Socket, the first, and so does
// not mean "none".
enum class TWatchedFunction {
  Socket,
  Connect,
  Bind,
  Listen,
  Accept,
  Send,
  SendTo,
  Recv,
  RecvFrom,
  CreateProcess,
  OpenProcess,
  DebugActiveProcess,
  WriteProcessMemory,
  CreateFile,
  CreateDirectory,
  RemoveDirectory,
  DeleteFile,
  MoveFile,
  CreateHardLink,
  SetFileAttributes,
  SetFileTime,
  SetSystemTime,
  SetComputerName,
  InitiateSystemShutdown,
};

// Ties a value to the module and function name that it goes by. The views own nothing, so a row
// must point at text that outlives it, as the literals below do.
struct TWatchedName {
  TWatchedFunction Function;
  std::string_view ModuleName;
  std::string_view FunctionName;
};

// Has one row for each enumerator, in the order of the enum. The array takes its size from the
// rows, so the compiler does not notice when a new enumerator gets none.
inline constexpr auto WatchedNames = std::to_array<TWatchedName>({
    {TWatchedFunction::Socket, "WS2_32", "socket"},
    {TWatchedFunction::Connect, "WS2_32", "connect"},
    {TWatchedFunction::Bind, "WS2_32", "bind"},
    {TWatchedFunction::Listen, "WS2_32", "listen"},
    {TWatchedFunction::Accept, "WS2_32", "accept"},
    {TWatchedFunction::Send, "WS2_32", "send"},
    {TWatchedFunction::SendTo, "WS2_32", "sendto"},
    {TWatchedFunction::Recv, "WS2_32", "recv"},
    {TWatchedFunction::RecvFrom, "WS2_32", "recvfrom"},
    {TWatchedFunction::CreateProcess, "KERNEL32", "CreateProcessA"},
    {TWatchedFunction::OpenProcess, "KERNEL32", "OpenProcess"},
    {TWatchedFunction::DebugActiveProcess, "KERNEL32", "DebugActiveProcess"},
    {TWatchedFunction::WriteProcessMemory, "KERNEL32", "WriteProcessMemory"},
    {TWatchedFunction::CreateFile, "KERNEL32", "CreateFileA"},
    {TWatchedFunction::CreateDirectory, "KERNEL32", "CreateDirectoryA"},
    {TWatchedFunction::RemoveDirectory, "KERNEL32", "RemoveDirectoryA"},
    {TWatchedFunction::DeleteFile, "KERNEL32", "DeleteFileA"},
    {TWatchedFunction::MoveFile, "KERNEL32", "MoveFileA"},
    {TWatchedFunction::CreateHardLink, "KERNEL32", "CreateHardLinkA"},
    {TWatchedFunction::SetFileAttributes, "KERNEL32", "SetFileAttributesA"},
    {TWatchedFunction::SetFileTime, "KERNEL32", "SetFileTime"},
    {TWatchedFunction::SetSystemTime, "KERNEL32", "SetSystemTime"},
    {TWatchedFunction::SetComputerName, "KERNEL32", "SetComputerNameA"},
    {TWatchedFunction::InitiateSystemShutdown, "ADVAPI32", "InitiateSystemShutdownA"},
});

}  // namespace velmarion
