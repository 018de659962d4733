// One call of a watched program, in the terms of the policy tables. A plain value: the runner fills it, the argument
// check may change `Arguments`, and the runner carries the change back into the program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmarion {

// The access mask and the creation disposition of CreateFile, its arguments 2 and 5.
constexpr uint32_t GenericRead = 0x80000000;
constexpr uint32_t GenericWrite = 0x40000000;
enum TCreationDisposition : uint32_t { CreateNew = 1, CreateAlways, OpenExisting, OpenAlways, TruncateExisting };

constexpr size_t MaxWatchedNameLength = 260;

struct TWatchedCall {
  std::string_view ModuleName;    // "KERNEL32"
  std::string_view FunctionName;  // "CreateFileA"
  // The program's own process id, as the program knows it.
  uint32_t ProcessId = 0;
  std::array<uint32_t, 6> Arguments{};
  // The texts that the first two arguments point to, as the program spelled them; empty when unreadable. A relative
  // name is meant from SandboxWorkDirectory. Paths only decide the verdict: it is the mounts that protect the server.
  std::array<std::string, 2> Names;

  // Arguments are numbered from 1, in the order of the watched function's own signature.
  uint32_t Argument(size_t number) const { return Arguments.at(number - 1); }
  void SetArgument(size_t number, uint32_t value) { Arguments.at(number - 1) = value; }
  const std::string& Name(size_t number) const { return Names.at(number - 1); }
};

}  // namespace velmarion
