/*
 * Picks from the watched functions those that the policy forbids or allows conditionally for one
 * runtime and mode, and decides the calls of them. A conditional call is first put into the form
 * of Win32 arguments, which the argument check takes, and the open mode of the answer is then read
 * back from that form. The two conversions of the open mode must therefore stay in step.
 */
#include "modules/judge/runners/unSymbol.h"

#include <algorithm>

namespace velmarion {

namespace {

// Positions are counted from one, as the parameters stand in the Win32 signatures: CreateFile has
// its access second and its disposition fifth.
constexpr size_t CreateFileAccess = 2;
constexpr size_t CreateFileDisposition = 5;
constexpr size_t OpenProcessId = 3;

// Exclusive counts only together with Create, and then wins over Truncate: a file that must be new
// has nothing to cut.
TCreationDisposition DispositionOf(const TOpenMode& mode) {
  if (!mode.Create) return mode.Truncate ? TruncateExisting : OpenExisting;
  if (mode.Exclusive) return CreateNew;
  return mode.Truncate ? CreateAlways : OpenAlways;
}

TWatchedCall ToWatchedCall(const TWatchedName& name, const TProgramCall& call) {
  TWatchedCall watched{.ModuleName = name.ModuleName,
                       .FunctionName = name.FunctionName,
                       .ProcessId = static_cast<uint32_t>(call.ProcessId),
                       .Names = call.Paths};
  if (call.Function == TWatchedFunction::OpenProcess) watched.SetArgument(OpenProcessId, call.TargetProcessId);
  if (call.Function == TWatchedFunction::CreateFile) {
    const TOpenMode& mode = call.OpenMode;
    watched.SetArgument(CreateFileAccess, (mode.Read ? GenericRead : 0) | (mode.Write ? GenericWrite : 0));
    watched.SetArgument(CreateFileDisposition, DispositionOf(mode));
  }
  return watched;
}

TOpenMode OpenModeOf(const TWatchedCall& createFile) {
  const uint32_t access = createFile.Argument(CreateFileAccess);
  const uint32_t disposition = createFile.Argument(CreateFileDisposition);
  return {.Read = (access & GenericRead) != 0,
          .Write = (access & GenericWrite) != 0,
          .Create = disposition == CreateNew || disposition == CreateAlways || disposition == OpenAlways,
          .Exclusive = disposition == CreateNew,
          .Truncate = disposition == CreateAlways || disposition == TruncateExisting};
}

}  // namespace

TSymbolList::TSymbolList(TRuntimeClass runtime, TPolicyMode mode) : Runtime(runtime) {
  for (const TWatchedName& name : WatchedNames) {
    const TPolicyCode code = ApiPolicy(runtime, mode, name.ModuleName, name.FunctionName);
    if (code == TPolicyCode::Conditional || code == TPolicyCode::Forbidden) Entries.push_back({name, code});
  }
}

std::vector<TWatchedFunction> TSymbolList::Functions() const {
  std::vector<TWatchedFunction> functions;
  functions.reserve(Entries.size());
  for (const TSymbolEntry& entry : Entries) functions.push_back(entry.Name.Function);
  return functions;
}

TCallDecision TSymbolList::Decide(const TProgramCall& call) const {
  const auto entry = std::ranges::find(Entries, call.Function, [](const auto& each) { return each.Name.Function; });
  // A function outside the list is allowed, and the mode it asked for goes back unchanged.
  if (entry == Entries.end()) return {.Answer = {.Allowed = true, .OpenMode = call.OpenMode}};
  if (entry->Policy == TPolicyCode::Forbidden) return {.Name = entry->Name};

  TWatchedCall watched = ToWatchedCall(entry->Name, call);
  TCheckResult checked = CheckApiArguments(Runtime, watched);
  // The mode is read after the check, so a change that the check made to the arguments would reach
  // the answer. Any code but Allowed refuses the call.
  return {.Name = entry->Name,
          .Answer = {.Allowed = checked.Code == TPolicyCode::Allowed, .OpenMode = OpenModeOf(watched)},
          .Complaint = std::move(checked.Complaint)};
}

}  // namespace velmarion
