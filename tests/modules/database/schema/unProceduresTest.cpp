// What the stored procedures do to rows other than their own.
#include <fmt/core.h>

#include <random>

#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

// Adds direct procedure calls and consistency queries to the executor fixture. The queries return
// the ids of the rows that break a rule, so an empty list means the rule holds and a failing test
// names the rows.
class Procedures : public TExecutorTest {
 protected:
  void Call(std::string_view name, const auto&... values) {
    EXPECT_EQ(Write(Engine, Procedure(name, values...)), Ok) << name;
  }

  TIds Values(const std::string& select) {
    std::vector<int> values;
    // For every row the callback appends an element and binds the column to it, so the vector
    // grows with the result.
    EXPECT_EQ(ReadList(Engine, Sql(select), [&] { return Columns(values.emplace_back()); }), Ok) << select;
    return values;
  }

  // The rows whose stored count is not the number of rows in `counted`.
  TIds Miscounted(std::string_view table, std::string_view column, std::string_view counted) {
    // The last argument is an unfinished condition that the format completes. "DPROBLEM where
    // FCONTESTID" becomes a count of the problems whose FCONTESTID equals T.FID.
    return Values(
        fmt::format("select FID from {} T where {} <> (select count(*) from {} = T.FID)", table, column, counted));
  }

  // Reads the marks and clears them, so each call reports just the contests marked since the one
  // before.
  TIds TakeMarkedContests() {
    TIds marked = Values("select FID from DCONTEST where FREMARKER > 0 order by FID");
    EXPECT_EQ(Write(Engine, Sql("update DCONTEST set FREMARKER = 0")), Ok);
    return marked;
  }

  void ExpectProblemsCounted() {
    EXPECT_EQ(Miscounted("DCONTEST", "FPROBLEMSCOUNT", "DPROBLEM where FCONTESTID"), TIds{});
    EXPECT_EQ(Miscounted("DSECTION", "FPROBLEMSCOUNT", "DPROBLEM where FSECTIONID"), TIds{});
    EXPECT_EQ(Miscounted("DVOLUME", "FPROBLEMSCOUNT", "DPROBLEM where FVOLUMEID"), TIds{});
  }

  void ExpectForumsConsistent() {
    EXPECT_EQ(Miscounted("DFORUM", "FTOPICSCOUNT", "DTOPIC where FFORUMID"), TIds{});
    EXPECT_EQ(Miscounted("DFORUM", "FREPLIESCOUNT", "DTOPICREPLY where FFORUMID"), TIds{});
    EXPECT_EQ(Miscounted("DTOPIC", "FREPLIESCOUNT", "DTOPICREPLY where FTOPICID"), TIds{});
    // The left join keeps topics without replies, whose first and last ids must then be 0. Their
    // dates are not compared, because SINCE and TILL are null and a comparison with null is never
    // true.
    EXPECT_EQ(Values("select T.FID from DTOPIC T left join (select FTOPICID, min(FID) A, max(FID) Z, "
                     "min(FCREATED) SINCE, max(FCREATED) TILL from DTOPICREPLY group by FTOPICID) on FTOPICID = T.FID "
                     "where FFIRSTREPLYID <> coalesce(A, 0) or FLASTREPLYID <> coalesce(Z, 0) "
                     "or FFIRSTCREATED <> SINCE or FLASTCREATED <> TILL"),
              TIds{});
  }
};

TEST_F(Procedures, AProblemIsCountedWhereItIsAndMarksTheContestsItTouches) {
  const int first = AddContest().FID;
  const int second = AddContest().FID;
  // Drops the marks made so far, so the next call shows the effect of AddProblem alone.
  TakeMarkedContests();
  TProblem& problem = AddProblem(first);
  EXPECT_EQ(TakeMarkedContests(), TIds{first});

  // Each move names the contests it must mark. Staying in first marks first, moving from first to
  // second marks both, and a change of section and volume within second marks second alone.
  const struct {
    int Contest, Section, Volume;
    TIds Marked;
  } moves[] = {{first, 1, 0, {first}}, {second, 1, 0, {first, second}}, {second, 0, 1, {second}}};
  for (const auto& [contest, section, volume, marked] : moves) {
    std::tie(problem.FCONTESTID, problem.FSECTIONID, problem.FVOLUMEID) = std::tie(contest, section, volume);
    EXPECT_EQ(Executor.ProblemProps(problem), Ok);
    EXPECT_EQ(TakeMarkedContests(), marked);
    ExpectProblemsCounted();
  }

  EXPECT_EQ(Executor.ProblemDelete(problem), Ok);
  EXPECT_EQ(TakeMarkedContests(), TIds{second});
  ExpectProblemsCounted();
}

TEST_F(Procedures, AProblemAndAUserTakeOnlyTheirOwnRowsAlong) {
  const TProblem& seeded = Stored(Executor.NewProblem(30), &TExecutor::ProblemGetByID);
  const TProblem& other = AddProblem();
  const TUser& ann = AddUser("ANN");
  const TUser& bob = AddUser("BOB");
  // Three submissions separate the two deletions: this one goes with the problem, the next with
  // ann, and the third, bob's on the other problem, belongs to neither and stays.
  AddAttempt(AddWatch(seeded, bob));
  AddAttempt(AddWatch(other, ann));
  const TAttempt& survivor = AddAttempt(AddWatch(other, bob));
  Call("DTOPICWATCH_CREATE", 1, 1, ann.FID, Day(1), 0, 0, 0, 0);
  // The checker belongs to the problem that is kept, so it can disappear just through the deletion
  // of its author.
  Call("DJUDGE_CREATE", MissingId, other.FID, ann.FID, 0, Day(1), 0, 0, "checker.cpp");

  EXPECT_EQ(Executor.ProblemDelete(seeded), Ok);
  EXPECT_EQ(Executor.UserDelete(ann, 1, "", ""), Ok);

  EXPECT_EQ(Values("select FID from DATTEMPT"), TIds{survivor.FID});
  EXPECT_EQ(Values("select FID from DPROBLEMWATCH"), TIds{survivor.FPROBLEMWATCHID});
  // The union is empty only if all three tables are, which covers the sample problem's own tests
  // and checker too.
  EXPECT_EQ(Values("select FID from DTEST union select FID from DJUDGE union select FID from DTOPICWATCH"), TIds{});
}

// Ids come from small ranges, so what is gone already is often moved or deleted again.
TEST_F(Procedures, ForumCountsAndFirstAndLatestPostsSurviveRandomChanges) {
  // The fixed seed makes the run repeatable, so a failing step can be reached again.
  std::mt19937 random(1);
  const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(random); };
  int topics = 0;
  int posts = 0;
  // Stops at the first failure, since later steps would build on counts that are already wrong.
  for (int step = 0; step < 150 && !HasFailure(); ++step) {
    // Picks one of the three newest topic ids: with 5 topics, 3 to 5. While there are few topics
    // it can be 0 or less, an id that no topic has.
    const int topic = topics + 1 - upTo(3);
    const int forum = upTo(3);
    // Of the 12 outcomes, 2 create a topic, 1 deletes one, 1 moves one, 3 delete a post and the
    // remaining 5 create one, so posts tend to pile up.
    switch (upTo(12)) {
      case 1:
      case 2: Call("DTOPIC_CREATE", ++topics, forum, "", ""); break;
      case 3: Call("DTOPIC_DELETE", topic, forum); break;
      case 4: Call("DTOPIC_PROPS", topic, forum, "", ""); break;
      case 5:
      case 6:
      case 7: Call("DTOPICREPLY_DELETE", posts + 1 - upTo(5), topic, forum, 1); break;
      default:
        // The loop runs at most once and serves as a check that the topic still exists. It also
        // fetches the topic's present forum, which a move may have changed.
        for (const int itsForum : Values(fmt::format("select FFORUMID from DTOPIC where FID = {}", topic))) {
          // Dividing by 3 gives steps 0 to 2 the same day, so neighbouring posts often share a
          // creation time.
          Call("DTOPICREPLY_CREATE", ++posts, topic, itsForum, 1, Day(step / 3), "", "", 0);
        }
    }
    ExpectForumsConsistent();
  }
}

}  // namespace
}  // namespace velmarion
