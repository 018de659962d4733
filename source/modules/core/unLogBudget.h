// How much visitors may make the request log grow by. Any visitor can make the site log a failure, and an entry holds
// the request, so without a bound one machine could fill the disk. Each machine (of IPv6, a network of 2^64 addresses)
// may write a number of bytes in the minute from its first entry on, and all of them together a few times as much in a
// minute; what they send beyond that is only counted, and one line for each machine sums it up with the first entry of
// anybody after the minute. Machines beyond the number that are kept apart share one share, so that many addresses
// gain nothing over a few. Every Apache child keeps its own, in memory. Any thread may call it.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unDateTime.h"

namespace velmarion {

class TLogBudget {
 public:
  static constexpr std::size_t BytesPerMinute = 64 * 1024;
  static constexpr std::size_t AllBytesPerMinute = 16 * BytesPerMinute;
  static constexpr TTimeSpan Minute = std::chrono::minutes(1);
  // Machines that fail in the same minute are kept apart up to this many; the others share one minute, "others".
  static constexpr std::size_t MaxMachines = 1024;

  struct TAdmission {
    bool Write = false;
    // Lines to write first: each sums up what a machine was held back by in a minute that is over.
    std::vector<std::string> Summaries;
  };

  // For an entry of `bytes` about a failure called `kind` of a request from `address`.
  [[nodiscard]] TAdmission Take(std::string_view address, std::size_t bytes, std::string_view kind, TDateTime now);

  std::size_t MachineCount() const;

 private:
  struct TMinute {
    TDateTime Start;
    std::size_t Written = 0;
    std::size_t HeldBack = 0;
    std::size_t HeldBackBytes = 0;
    std::map<std::string, std::size_t, std::less<>> HeldBackKinds;
  };

  static void Close(const std::string& machine, const TMinute& minute, std::vector<std::string>& summaries);

  mutable std::mutex Mutex;
  std::map<std::string, TMinute, std::less<>> Minutes;
  TDateTime AllStart;
  std::size_t AllWritten = 0;
};

// The one that the report of a failed page asks.
TLogBudget& ProduceLogBudget();

}  // namespace velmarion
