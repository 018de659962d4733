// What ranking and drawing add to the reading of a very large scoreboard.
#include <malloc.h>
#include <unistd.h>

#include "pages/contest/unContestPages.h"
#include "platform/unFiles.h"
#include "site/unBareReads.h"
#include "site/unLocalPage.h"
#include "unBench.h"

namespace velmarion {
namespace {

// How far the action raises this process's resident memory, in megabytes.
double PeakMemoryOf(const std::function<void()>& action) {
  malloc_trim(0);
  AppendToFile("/proc/self/clear_refs", "5");  // forgets the peak so far
  const double before = ProcessMegabytes(getpid(), "VmRSS");
  action();
  return ProcessMegabytes(getpid(), "VmHWM") - before;
}

void MeasureScoreboard() {
  TContestDatabase database(1000, TContestDatabase::NoArchive);
  const TVisit visit = database.Participants.front().Grid();
  const auto serve = [&] { ServeLocally(database.Engine, ContestScoreboardGridPage, visit); };
  TBareReads reads(database.Engine, serve);

  Report("grid of 1,000 x 12, against its bare reads", TimeInTurns(100, serve, [&] { reads.Repeat(); }), "ms",
         {TTarget::AtMost, 4});
  Report("its memory, against the limit", {PeakMemoryOf(serve), 20}, "MB", {TTarget::AtMost, 1});
}

const TBenchmark Benchmark("scoreboard", MeasureScoreboard);

}  // namespace
}  // namespace velmarion
