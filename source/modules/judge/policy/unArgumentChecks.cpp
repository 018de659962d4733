// CheckApiArguments: one rule for each conditional function, shared by the runners, which differ in their file rights.
#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <utility>

#include "modules/core/text/unText.h"
#include "modules/judge/policy/unFileRights.h"
#include "modules/judge/policy/unPolicy.h"

namespace velmarion {
namespace {

constexpr uint32_t KeySetValue = 0x2;
constexpr uint32_t KeyCreateSubKey = 0x4;
constexpr uint32_t KeyCreateLink = 0x20;
// Together 0x26. A request for 0xF003F is narrowed to 0xF0019, which keeps the rights to query,
// enumerate and be notified.
constexpr uint32_t KeyWriteRights = KeySetValue | KeyCreateSubKey | KeyCreateLink;

constexpr uint32_t ServiceChangeConfig = 0x2;
constexpr uint32_t ServiceEnumerateDependents = 0x8;
constexpr uint32_t ServiceStop = 0x20;
constexpr uint32_t ReadControl = 0x20000;
constexpr uint32_t ServiceControlRights = ServiceChangeConfig | ServiceEnumerateDependents | ServiceStop | ReadControl;

// Clearing all bits turns an argument into 0, which is a null handle where a key is expected.
constexpr uint32_t AllBits = ~uint32_t{0};

TCheckResult Allow() { return {}; }
TCheckResult Refuse(std::string complaint = {}) { return {TPolicyCode::Forbidden, std::move(complaint)}; }

// Cut only once it is canonical, or padding could push a ".." out of sight.
std::string ReadName(const TWatchedCall& call, size_t number) {
  // TPlaces holds lower-case names and compares them exactly, so the name is lowered before any
  // lookup.
  return LowerCaseText(CanonicalFileName(call.Name(number)).substr(0, MaxWatchedNameLength));
}

// Arguments are numbered from 1: the access mask of RegOpenKeyEx is its fourth. The position and
// the bits are template parameters so that each instance is a plain function that fits
// TRule::Check. The call is not refused, only narrowed.
template <size_t Number, uint32_t Bits>
TCheckResult ClearBits(TWatchedCall& call, const TFileRights& /*rights*/) {
  call.SetArgument(Number, call.Argument(Number) & ~Bits);
  return Allow();
}

TCheckResult CheckOpenProcess(TWatchedCall& call, const TFileRights& /*rights*/) {
  const uint32_t processId = call.Argument(3);
  // A program may open itself by its own id. The policy tables allow CreateRemoteThread because
  // foreign processes cannot be opened, so loosening this check would loosen that one too.
  if (processId == call.ProcessId) return Allow();
  return Refuse(fmt::format("OpenProcess(..., ..., {}) must not open foreign processes", processId));
}

TCheckResult CheckOpenFile(TWatchedCall& call, const TFileRights& rights) {
  const std::string name = ReadName(call, 1);
  if (rights.OpenFile.Contains(name)) return Allow();
  // The third argument, the open mode, is only reported. A name outside the rights is refused even
  // when it is opened for reading.
  return Refuse(fmt::format("OpenFile({}, ..., {:08X}) bad file", name, call.Argument(3)));
}

// Never a violation: harmless programs ask for more access than they use. They get to read what already exists.
TCheckResult CheckCreateFile(TWatchedCall& call, const TFileRights& rights) {
  constexpr size_t Access = 2;
  constexpr size_t Disposition = 5;
  if (!rights.CreateFile.Contains(ReadName(call, 1))) {
    call.SetArgument(Access, call.Argument(Access) & ~GenericWrite);
    // Dropping write access is not enough: CREATE_ALWAYS empties an existing file whatever access
    // is asked for, and CREATE_NEW makes a new one. With OPEN_EXISTING, a missing file makes the
    // call fail as it would for any reader.
    call.SetArgument(Disposition, OpenExisting);
  }
  return Allow();
}

TCheckResult CheckDeleteFile(TWatchedCall& call, const TFileRights& rights) {
  const std::string name = ReadName(call, 1);
  return rights.DeleteFile.Contains(name) ? Allow() : Refuse(fmt::format("DeleteFile({}) bad file", name));
}

TCheckResult CheckMoveFile(TWatchedCall& call, const TFileRights& rights) {
  const std::string from = ReadName(call, 1);
  const std::string to = ReadName(call, 2);
  // A move takes away one name and makes the other, so both ends need the right.
  if (rights.MoveFile.Contains(from) && rights.MoveFile.Contains(to)) return Allow();
  return Refuse(fmt::format("MoveFile({}, {}) bad file", from, to));
}

TCheckResult CheckCreateDirectory(TWatchedCall& call, const TFileRights& rights) {
  const std::string name = ReadName(call, 1);
  if (rights.CreateDirectory.Contains(name)) return Allow();
  return Refuse(fmt::format("CreateDirectory({}) bad directory", name));
}

TCheckResult CheckRemoveDirectory(TWatchedCall& call, const TFileRights& rights) {
  const std::string name = ReadName(call, 1);
  if (rights.RemoveDirectory.Contains(name)) return Allow();
  return Refuse(fmt::format("RemoveDirectory({}) bad directory", name));
}

// Ties a check to the functions it settles. Names are spelled out with their A and W endings,
// because the '*' of the policy tables is not expanded here.
struct TRule {
  std::string_view ModuleName;
  std::string_view FunctionNames;  // separated by blanks
  TCheckResult (*Check)(TWatchedCall&, const TFileRights&);

  bool Covers(const TWatchedCall& call) const {
    if (call.ModuleName != ModuleName) return false;
    // Compared as whole words, so that a rule for OpenFile does not also take in a longer name
    // that begins with it.
    const auto names = Split(FunctionNames, ' ');
    return std::ranges::find(names, call.FunctionName) != names.end();
  }
};

// These apply to the Java and .NET runners as well. A function made Conditional in the policy
// tables needs a rule here or in the runner's own list, or ApplyRules refuses it.
constexpr TRule NativeRules[] = {
    // A registry key is opened without the rights to change it.
    {"ADVAPI32", "RegCreateKeyExA RegCreateKeyExW", ClearBits<6, KeyWriteRights>},
    {"ADVAPI32", "RegOpenKeyExA RegOpenKeyExW", ClearBits<4, KeyWriteRights>},
    {"ADVAPI32", "RegOpenCurrentUser", ClearBits<1, KeyWriteRights>},
    {"ADVAPI32", "RegOpenUserClassesRoot", ClearBits<3, KeyWriteRights>},
    // These have no access mask to narrow, so they are made to fail for want of a parent key.
    {"ADVAPI32", "RegOpenKeyA RegOpenKeyW", ClearBits<1, AllBits>},
    {"KERNEL32", "OpenProcess", CheckOpenProcess},
    {"KERNEL32", "OpenFile OpenFileA OpenFileW", CheckOpenFile},
    {"KERNEL32", "CreateFileA CreateFileW", CheckCreateFile},
};

constexpr TRule JavaVMRules[] = {
    {"KERNEL32", "CreateDirectoryA CreateDirectoryW", CheckCreateDirectory},
};

constexpr TRule DotNetRules[] = {
    {"ADVAPI32", "OpenServiceA OpenServiceW", ClearBits<3, ServiceControlRights>},
    {"KERNEL32", "CreateDirectoryA CreateDirectoryW", CheckCreateDirectory},
    {"KERNEL32", "RemoveDirectoryA RemoveDirectoryW", CheckRemoveDirectory},
    {"KERNEL32", "DeleteFileA DeleteFileW", CheckDeleteFile},
    {"KERNEL32", "MoveFileA MoveFileW MoveFileExA MoveFileExW", CheckMoveFile},
};

TCheckResult ApplyRules(TWatchedCall& call, std::span<const TRule> addedRules, const TFileRights& rights) {
  // The native rules come first and the first match settles the call, so an added rule can cover
  // further functions but cannot replace a native one. CreateDirectoryExA is Conditional for Java
  // and has no rule in either list, so it ends as Forbidden with an empty complaint.
  for (const std::span<const TRule> rules : {std::span<const TRule>(NativeRules), addedRules}) {
    for (const TRule& rule : rules) {
      if (rule.Covers(call)) return rule.Check(call, rights);
    }
  }
  // In the modules that have rules, a function without one cannot be told to be harmless.
  return call.ModuleName == "ADVAPI32" || call.ModuleName == "KERNEL32" ? Refuse() : Allow();
}

}  // namespace

// Picks the rules and file rights by runner. The rights are built anew on each call from
// `folders`, so nothing is kept between calls. The native runner adds no rules and needs no
// folders.
TCheckResult CheckApiArguments(TRuntimeClass runtime, TWatchedCall& call, const TProgramFolders& folders) {
  switch (runtime) {
    case TRuntimeClass::Native: return ApplyRules(call, {}, NativeFileRights());
    case TRuntimeClass::JavaVM: return ApplyRules(call, JavaVMRules, JavaVMFileRights(folders));
    case TRuntimeClass::DotNet: return ApplyRules(call, DotNetRules, DotNetFileRights(folders));
    case TRuntimeClass::Custom: break;
  }
  // The custom runner's tables hold nothing Conditional, so a call that does arrive here passes
  // with its arguments unchanged.
  return Allow();
}

}  // namespace velmarion
