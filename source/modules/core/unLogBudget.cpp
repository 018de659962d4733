/*
 * Decides for each log entry whether it fits the byte share of its machine and the share of all
 * machines together. Take first closes the minutes that are over, then finds or opens the sender's
 * minute, and either charges the entry to both shares or counts it as held back. Close turns those
 * counts into a line that goes back to the caller, since nothing is written here.
 */
#include "modules/core/unLogBudget.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/unAddress.h"

namespace velmarion {
namespace {

// Failures of a kind that is not among the first few are counted together.
constexpr std::size_t MaxKinds = 8;
constexpr std::string_view OtherKinds = "others";
constexpr std::string_view OtherMachines = "others";

}  // namespace

TLogBudget::TAdmission TLogBudget::Take(std::string_view address, std::size_t bytes, std::string_view kind,
                                        TDateTime now) {
  TAdmission admission;
  std::string machine = MachineOf(address);
  const std::scoped_lock lock(Mutex);

  // This comes before the lookup below, so that a machine whose minute is over starts a new one
  // with this entry.
  std::erase_if(Minutes, [&](const auto& entry) {
    const bool over = entry.second.Start + Minute <= now;
    if (over) Close(entry.first, entry.second, admission.Summaries);
    return over;
  });
  // The common minute starts at the entry that finds the former one over, so it need not coincide
  // with any machine's.
  if (AllStart + Minute <= now) {
    AllStart = now;
    AllWritten = 0;
  }
  // A machine that already has a minute keeps it when the map is full. The shared entry comes on
  // top of the limit, so the map holds at most 1025.
  if (!Minutes.contains(machine) && Minutes.size() >= MaxMachines) machine = OtherMachines;
  TMinute& minute = Minutes.try_emplace(machine, TMinute{.Start = now}).first->second;

  // Both limits are tested before either is charged, so a refused entry uses up nothing: with
  // 65000 of 65536 bytes written, 600 more are held back, yet 500 still pass.
  admission.Write = minute.Written + bytes <= BytesPerMinute && AllWritten + bytes <= AllBytesPerMinute;
  if (admission.Write) {
    minute.Written += bytes;
    AllWritten += bytes;
  } else {
    ++minute.HeldBack;
    minute.HeldBackBytes += bytes;
    // One place is kept for the common name: seven kinds are counted by their own names, and an
    // eighth goes under "others".
    const bool known = minute.HeldBackKinds.contains(kind) || minute.HeldBackKinds.size() < MaxKinds - 1;
    ++minute.HeldBackKinds[std::string(known ? kind : OtherKinds)];
  }
  return admission;
}

std::size_t TLogBudget::MachineCount() const {
  const std::scoped_lock lock(Mutex);
  return Minutes.size();
}

void TLogBudget::Close(const std::string& machine, const TMinute& minute, std::vector<std::string>& summaries) {
  if (minute.HeldBack == 0) return;
  std::string kinds;
  for (const auto& [kind, count] : minute.HeldBackKinds)
    kinds += fmt::format("{}{} {}", kinds.empty() ? "" : ", ", kind, count);
  const TCalendarTime start = minute.Start.ToCalendar();
  summaries.push_back(
      fmt::format("HELD BACK ip={}: beyond its share, not written in the minute from {:02}:{:02}:{:02}: "
                  "entries {}, bytes {} ({})",
                  machine, start.Hour, start.Minute, start.Second, minute.HeldBack, minute.HeldBackBytes, kinds));
}

TLogBudget& ProduceLogBudget() {
  static TLogBudget budget;
  return budget;
}

}  // namespace velmarion
