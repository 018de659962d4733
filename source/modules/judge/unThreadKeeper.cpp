/*
 * Brings derived data up to date in four tasks per cycle: the silence directive, the contests with
 * their snapshots and watches, a batch of other watches, and old numbers. Contests and watches
 * carry markers, which are read with the row and lowered by the same amount once the new data is
 * ready. A failed step ends its task early, and the markers not yet lowered bring the work back in
 * a later cycle.
 */
#include "modules/judge/unThreadKeeper.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "modules/core/entities/unServer.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unRecycleMemoryStream.h"
#include "modules/judge/keeping/unRecount.h"

namespace velmarion {
namespace {

constexpr TRows WatchesPerCycle{200, 0};

using TUserIds = std::set<int>;

// Sends differences, not totals: if the row says 5 attempts and 7 are counted, it sends 2, and a
// marker read as 3 goes as -3. The watch's submissions must be loaded before the call.
TStatus Recount(TExecutor& executor, const TProblemWatch& watch) {
  const TWatchCounts counts = CountAttempts(watch);
  return executor.ProblemWatchRemark(watch, counts.Attempts - watch.FATTEMPTSCOUNT,
                                     counts.Accepts - watch.FACCEPTSCOUNT, counts.Rejects - watch.FREJECTSCOUNT,
                                     -watch.FREMARKER);
}

std::optional<TUserIds> LoadParticipants(TBackgroundTask& task) {
  TUsersPack users(task.Recycle);
  if (!task.Step(task.Executor.UserSelectSortNMQ_R(AllRows, users),
                 "PerformProblemWatchesOfContest.UserSelectSortNMQ_R"))
    return {};
  // Administrators are left out, so LoadCells skips their watches and they do not appear in a
  // snapshot. An empty set is a valid result, unlike the nullopt of a failed load.
  TUserIds ids;
  for (const TUser& user : users) {
    if (!user.IsAdmin()) ids.insert(user.FID);
  }
  return ids;
}

// Adds the problem's watches that may have something to show, each with its submissions. The counters of a marked
// watch are out of date, so it is taken whatever they say.
bool LoadCells(TBackgroundTask& task, const TProblem& problem, const TUserIds& participants,
               TProblemWatchesPack& cells) {
  // Both packs use the arena of `cells`, which outlives this call, because the rows are scored and
  // recounted only after all problems are loaded.
  TProblemWatchesPack watches(cells.Recycle);
  TAttemptsPack attempts(cells.Recycle);
  const bool loaded = task.Step(task.Executor.ProblemWatchSelectByPID(problem, watches),
                                "PerformProblemWatchesOfContest.ProblemWatchSelectByPID") &&
                      task.Step(task.Executor.AttemptSelectByPID_R(problem, AllRows, attempts),
                                "PerformProblemWatchesOfContest.AttemptSelectByPID_R");
  if (!loaded) return false;

  // Lets each submission find its watch by id. Submissions of watches that were passed over find
  // none and are dropped.
  std::map<int, TProblemWatch*> taken;
  for (TProblemWatch& watch : watches) {
    const bool blank = watch.FACCEPTSCOUNT == 0 && watch.FREJECTSCOUNT == 0 && watch.FREMARKER == 0;
    if (blank || !participants.contains(watch.FAUTHORID)) continue;
    cells.Add(watch);
    taken[watch.FID] = &watch;
  }
  for (TAttempt& attempt : attempts) {
    if (const auto owner = taken.find(attempt.FPROBLEMWATCHID); owner != taken.end())
      owner->second->Attempts->Add(attempt);
  }
  return true;
}

std::string Snapshot(const TProblemWatchesPack& cells, TDateTime after, TDateTime before) {
  // The same cells are scored anew for each period, so a contest's two snapshots rest on one load
  // of submissions and differ only in their end.
  for (TProblemWatch& cell : cells) ScoreAttempts(cell, after, before);
  TRecycleMemoryStream stream(cells.Recycle);
  stream.WritePack(cells);
  return std::move(stream.Data);
}

// Each contest gets an arena of its own, since a task may go through very many submissions.
bool KeepContest(TBackgroundTask& task, const TContest& contest, const TUserIds& participants, TDateTime now) {
  TExecutor& executor = task.Executor;
  TRecycle recycle;
  TProblemsPack problems(recycle);
  TProblemWatchesPack cells(recycle);
  // The end is capped at the present: at 15:00, a contest that freezes at 16:00 and finishes at
  // 17:00 has both snapshots scored up to 15:00.
  const auto snapshot = [&](TDateTime end) { return Snapshot(cells, contest.FSTARTED, std::min(end, now)); };
  const auto load = [&](const TProblem& problem) { return LoadCells(task, problem, participants, cells); };
  // After a stop the remaining cells count as done without being touched, and their markers keep
  // them due for a later cycle.
  const auto recount = [&](const TProblemWatch& cell) {
    return cell.FREMARKER == 0 || task.Stop.stop_requested() ||
           task.Step(Recount(executor, cell), "PerformProblemWatchesOfContest.ProblemWatchRemark");
  };

  // The order matters, as the chain ends at the first failure. The contest's marker is lowered
  // only after both snapshots are stored; otherwise a failed store would leave an old scoreboard
  // that nothing marks as stale. The watches come last, each with its own marker.
  return task.Step(executor.ProblemSelectByCIDSortPCA_R(contest, AllRows, problems),
                   "PerformProblemWatchesOfContest.ProblemSelectByCIDSortPCA_R") &&
         std::ranges::all_of(problems, load) &&
         task.Step(executor.ContestSetActualData(contest, snapshot(contest.FFINISHED)),
                   "PerformProblemWatchesOfContest.ContestSetActualData") &&
         task.Step(executor.ContestSetFrozenData(contest, snapshot(contest.FFREEZED)),
                   "PerformProblemWatchesOfContest.ContestSetFrozenData") &&
         task.Step(executor.ContestRemark(contest, -contest.FREMARKER),
                   "PerformProblemWatchesOfContest.ContestRemark") &&
         std::ranges::all_of(cells, recount);
}

}  // namespace

void TThreadKeeper::Execute(const std::stop_token& stop) const {
  // The wait between cycles comes from the configuration, so it also bounds how fresh the
  // snapshots of a running contest can be.
  RepeatTasks(ClassName, Engine, Clock, std::chrono::seconds(Configuration.ScoreboardRefresh), stop,
              {[this](TBackgroundTask& task) { PerformSilence(task); },
               [this](TBackgroundTask& task) { PerformProblemWatchesOfContest(task); }, PerformProblemWatchesOther,
               [this](TBackgroundTask& task) { PerformNumbers(task); }});
}

void TThreadKeeper::PerformNumbers(TBackgroundTask& task) const {
  // The result is dropped because Step has already logged a failure, and the next cycle tries the
  // deletion again.
  static_cast<void>(task.Step(task.Executor.NumberDeleteCreatedBefore(Clock.Now() - NumberLifetime),
                              "PerformNumbers.NumberDeleteCreatedBefore"));
}

void TThreadKeeper::PerformSilence(TBackgroundTask& task) const {
  TDirective silence(task.Recycle, SILENCE);
  TContestsPack contests(task.Recycle);
  const bool loaded =
      task.Step(task.Executor.DirectiveGetByID(silence), "PerformSilence.DirectiveGetByID") &&
      task.Step(task.Executor.ContestSelect(contests, /*withRowZero=*/false), "PerformSilence.ContestSelect");
  if (!loaded) return;

  const TDateTime now = Clock.Now();
  // One demanding contest is enough, and with no contests silence is off. The directive is written
  // only when its value has to change, not in every cycle.
  const bool wanted =
      std::ranges::any_of(contests, [now](const TContest& contest) { return DemandsSilence(contest, now); });
  if (wanted == silence.IsOn()) return;
  silence.FVALUE = wanted ? "1" : "0";
  static_cast<void>(task.Step(task.Executor.DirectiveProps(silence), "PerformSilence.DirectiveProps"));
}

// The time is taken after the markers, so that every submission that they stand for lies before it.
void TThreadKeeper::PerformProblemWatchesOfContest(TBackgroundTask& task) const {
  TContestsPack contests(task.Recycle);
  if (!task.Step(task.Executor.ContestSelect(contests, /*withRowZero=*/false),
                 "PerformProblemWatchesOfContest.ContestSelect"))
    return;

  const TDateTime now = Clock.Now();
  std::optional<TUserIds> participants;
  for (int index = contests.Count() - 1; index >= 0 && !task.Stop.stop_requested(); --index) {
    const TContest& contest = contests.Items(index);
    // A running contest is rebuilt in every cycle, both bounds included, marked or not. Outside
    // its time only a marker brings it in: a finished contest with marker 2 is rebuilt, one with 0
    // is skipped.
    if (contest.FREMARKER == 0 && (now < contest.FSTARTED || now > contest.FFINISHED)) continue;
    // Loaded for the first contest that needs it and shared by the rest, so a cycle with nothing
    // to do reads no users.
    if (!participants) participants = LoadParticipants(task);
    if (!participants || !KeepContest(task, contest, *participants, now)) return;
  }
}

void TThreadKeeper::PerformProblemWatchesOther(TBackgroundTask& task) {
  TExecutor& executor = task.Executor;
  TProblemWatchesPack watches(task.Recycle);
  if (!task.Step(executor.ProblemWatchSelectSortRMK_R(WatchesPerCycle, watches),
                 "PerformProblemWatchesOther.ProblemWatchSelectSortRMK_R"))
    return;

  // Each watch is stored before the next is read, so a failure loses none of those already done.
  // No stop is looked for here, so one that arrives meanwhile takes effect after the batch.
  for (const TProblemWatch& watch : watches) {
    TAttemptsPack& attempts = *watch.Attempts;
    if (!task.Step(executor.AttemptSelectByPWIDSortIDD_R(watch, AllRows, attempts),
                   "PerformProblemWatchesOther.AttemptSelectByPWIDSortIDD_R"))
      return;
    // Puts the submissions in ascending order of id before they are counted, whatever order the
    // query gave: 7, 3, 5 becomes 3, 5, 7.
    attempts.Sort([](const TAttempt& left, const TAttempt& right) { return left.FID <=> right.FID; });
    if (!task.Step(Recount(executor, watch), "PerformProblemWatchesOther.ProblemWatchRemark")) return;
  }
}

}  // namespace velmarion
