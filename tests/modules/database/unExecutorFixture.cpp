/*
 * Supplies the database tests with a database of their own, with distinct field values and with
 * ready-made entities. Fill and ValuesOf go over the same column lists, so a test can fill an
 * entity, store it and compare it with what is read back. The Add methods build on each other: a
 * watch needs a problem and a user, and an attempt needs a watch.
 */
#include "modules/database/unExecutorFixture.h"

#include <fmt/core.h>

#include <cstring>

#include "support/unTestDatabase.h"

namespace velmarion {

// Day 0 has a time other than midnight, so a time of day that gets lost shows up.
TDateTime Day(int number) { return TDateTime::FromCalendar({2020, 1, 1, 13, 45, 30}) + std::chrono::days(number); }

void Fill(const TColumns& fields, int round) {
  // Round 0 starts at 101 and round 1 at 201, so values stay distinct between rounds for lists of
  // up to 100 fields.
  int value = 100 * (round + 1);
  for (const TColumn& field : fields) {
    ++value;
    if (const auto* integer = std::get_if<TIntegerColumn>(&field)) std::memcpy(integer->Field, &value, sizeof value);
    // The Cyrillic letter takes more than one byte in UTF-8, so a wrong character set shows as
    // well.
    if (const auto* text = std::get_if<std::string*>(&field)) **text = fmt::format("я{}", value);
    if (const auto* time = std::get_if<TDateTime*>(&field)) **time = Day(value);
  }
}

std::vector<std::string> ValuesOf(const TColumns& fields) {
  std::vector<std::string> values;
  for (const TColumn& field : fields) {
    if (const auto* integer = std::get_if<TIntegerColumn>(&field)) {
      int value = 0;
      std::memcpy(&value, integer->Field, sizeof value);
      values.push_back(std::to_string(value));
    }
    if (const auto* text = std::get_if<std::string*>(&field)) values.push_back(**text);
    if (const auto* time = std::get_if<TDateTime*>(&field)) values.push_back(std::to_string((*time)->ToDays()));
  }
  return values;
}

// Engine only refers to the engine inside Database, which therefore has to be declared before it
// and live longer.
TExecutorTest::TExecutorTest()
    : Database(std::make_unique<TTestDatabase>()), DatabaseFile(Database->File), Engine(Database->Engine) {}

// Defined here because the header only declares TTestDatabase, and its unique_ptr needs the
// complete type to delete it.
TExecutorTest::~TExecutorTest() = default;

std::unique_ptr<TEngine> TExecutorTest::OtherEngine() { return std::make_unique<TEngine>(DatabaseFile, "SYSDBA", ""); }

int TExecutorTest::Number(const std::string& select) {
  // Stays -1 when the read fails, which no count can equal.
  int number = -1;
  EXPECT_EQ(ReadOne(Engine, Sql(select), Columns(number)), Ok) << select;
  return number;
}

TContest& TExecutorTest::AddContest() {
  auto& contest = Recycle.New<TContest>();
  EXPECT_EQ(Executor.ContestCreate(contest), Ok);
  return contest;
}

TProblem& TExecutorTest::AddProblem(int contestId) {
  auto& problem = Recycle.New<TProblem>();
  problem.FCONTESTID = contestId;
  EXPECT_EQ(Executor.ProblemCreate(problem), Ok);
  return problem;
}

TUser& TExecutorTest::AddUser(const std::string& name) {
  auto& user = Recycle.New<TUser>();
  // The three forms of the name are set alike, without deriving the keys.
  user.FNAME = user.FNAMEHSH = user.FNAMEUNQ = name;
  EXPECT_EQ(Executor.UserCreate(user), Ok);
  return user;
}

TProblemWatch& TExecutorTest::AddWatch(const TProblem& problem, const TUser& author) {
  auto& watch = Recycle.New<TProblemWatch>();
  watch.FPROBLEMID = problem.FID;
  watch.FAUTHORID = author.FID;
  EXPECT_EQ(Executor.ProblemWatchCreate(watch), Ok);
  return watch;
}

TAttempt& TExecutorTest::AddAttempt(const TProblemWatch& watch, TVerdict verdict) {
  auto& attempt = Recycle.New<TAttempt>();
  // The ids are taken from the watch, so that attempt, watch, problem and author agree.
  attempt.FPROBLEMID = watch.FPROBLEMID;
  attempt.FAUTHORID = watch.FAUTHORID;
  attempt.FPROBLEMWATCHID = watch.FID;
  attempt.FVERDICT = verdict;
  EXPECT_EQ(Executor.AttemptCreate(attempt, "source"), Ok);
  EXPECT_EQ(Executor.AttemptProps(attempt), Ok);
  return attempt;
}

}  // namespace velmarion
