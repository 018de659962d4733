#pragma once

#include "modules/judge/unBackgroundTask.h"

namespace velmarion {

// Keeps what is derived from submissions current: silence mode, the contests' scoreboard snapshots and the counters of
// watches, problems and users; and deletes the pictures of digits that nobody may answer any more. It recounts what is
// marked and lowers each marker by what it read, so that a change made meanwhile stays marked. A database must have
// only one keeper, on one thread.
class TThreadKeeper {
 public:
  static constexpr std::string_view ClassName = "TThreadKeeper";

  TThreadKeeper(TEngine& engine, TClock& clock) : Engine(engine), Clock(clock) {}

  // The thread's body.
  void Execute(const std::stop_token& stop) const;

  void PerformSilence(TBackgroundTask& task) const;
  void PerformProblemWatchesOfContest(TBackgroundTask& task) const;
  static void PerformProblemWatchesOther(TBackgroundTask& task);
  // Deletes the sign-up pictures that are too old to be answered.
  void PerformNumbers(TBackgroundTask& task) const;

 private:
  TEngine& Engine;
  TClock& Clock;
};

}  // namespace velmarion
