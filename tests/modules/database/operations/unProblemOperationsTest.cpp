/*
 * Checks how problems are written, listed and counted. One test sends a problem through each of
 * its write operations and compares the whole row after each stage, so a write that disturbs
 * fields outside its own shows up. Another puts three problems in the same contest, section and
 * volume and compares the order of five listings. The last follows the problem count that is kept
 * in the contest row.
 */
#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

using Problems = TExecutorTest;

// Kept apart from Properties because ProblemSetLimits writes the limits on their own, while
// creation and ProblemProps store both groups.
TColumns Limits(TProblem& row) {
  return Columns(row.FAUTOLIMITS, row.FTIMELIMITNATIVE, row.FTIMELIMITJAVAVM, row.FTIMELIMITDOTNET,
                 row.FTIMELIMITCUSTOM, row.FMEMORYLIMITNATIVE, row.FMEMORYLIMITJAVAVM, row.FMEMORYLIMITDOTNET,
                 row.FMEMORYLIMITCUSTOM);
}

TColumns Properties(TProblem& row) {
  return Columns(row.FCONTESTID, row.FSECTIONID, row.FVOLUMEID, row.FDISCUSSID, row.FSTYLE, row.FDIFFICULTY,
                 row.FREADINESS, row.FPRECONTESTRU, row.FPRECONTESTEN, row.FPRESECTIONRU, row.FPRESECTIONEN,
                 row.FPREVOLUMERU, row.FPREVOLUMEEN, row.FNAMERU, row.FNAMEEN, row.FHINTRU, row.FHINTEN, row.FNOTERU,
                 row.FNOTEEN);
}

TEST_F(Problems, KeepWhatEachWriteStores) {
  TProblem problem(Recycle);
  // Also checks that the creation time is still Day(1), so no later write may replace it.
  const auto expectStored = [&] {
    ExpectStored(problem, &TExecutor::ProblemGetByID, Properties);
    ExpectStored(problem, &TExecutor::ProblemGetByID, Limits);
    EXPECT_EQ(Stored(problem, &TExecutor::ProblemGetByID).FCREATED, Day(1));
  };
  Fill(Properties(problem), 0);
  Fill(Limits(problem), 1);
  problem.FDISCUSSID = 0;
  problem.FCREATED = Day(1);
  ASSERT_EQ(Executor.ProblemCreate(problem), Ok);
  expectStored();

  Fill(Properties(problem), 2);
  Fill(Limits(problem), 3);
  EXPECT_EQ(Executor.ProblemProps(problem), Ok);
  expectStored();

  // Two narrow writes follow each other, and the full comparison afterwards shows that each stored
  // its own fields and left the others' alone.
  Fill(Limits(problem), 4);
  ++problem.FDISCUSSID;
  EXPECT_EQ(Executor.ProblemSetLimits(problem), Ok);
  EXPECT_EQ(Executor.ProblemSetDiscussID(problem), Ok);
  expectStored();

  EXPECT_EQ(Executor.ProblemSetStatements(problem, "условие", "statement"), Ok);
  EXPECT_EQ(Blob(problem, &TExecutor::ProblemGetStatementRuByID), "условие");
  EXPECT_EQ(Blob(problem, &TExecutor::ProblemGetStatementEnByID), "statement");
}

TEST_F(Problems, AreListedInTheOrderOfEachPlace) {
  const TContest& contest = Executor.NewContest(101);
  const TSection& section = Executor.NewSection(102);
  const TVolume& volume = Executor.NewVolume(103);
  const auto add = [&](int difficulty, const char* inContest, const char* inSection, const char* inVolume,
                       const char* name) {
    TProblem problem(Recycle);
    // Assigning just the TProblemRow part resets the fields that are not named here to their
    // defaults and leaves the rest of the TProblem object alone.
    static_cast<TProblemRow&>(problem) = {.FCONTESTID = contest.FID,
                                          .FSECTIONID = section.FID,
                                          .FVOLUMEID = volume.FID,
                                          .FDIFFICULTY = difficulty,
                                          .FPRECONTESTRU = inContest,
                                          .FPRESECTIONRU = inSection,
                                          .FPREVOLUMERU = inVolume,
                                          .FNAMERU = name};
    EXPECT_EQ(Executor.ProblemCreate(problem), Ok);
    return problem.FID;
  };
  // The values are chosen so that the orders differ. In the contest, second leads with prefix A,
  // and the two with B follow as first, then hard.
  const int hard = add(3, "B", "2", "1", "в");
  const int first = add(1, "B", "10", "3", "б");
  const int second = add(1, "A", "A", "2", "г");
  const auto listed = [&](auto select, const auto& place) { return Listed<TProblemsPack>(select, place, AllRows); };
  EXPECT_EQ(listed(&TExecutor::ProblemSelectByCIDSortPCA_R, contest), (TIds{second, first, hard}));
  // Prefixes are compared as text, so "10" comes before "2" and both come before "A".
  EXPECT_EQ(listed(&TExecutor::ProblemSelectBySIDSortPSA_R, section), (TIds{first, hard, second}));
  // Difficulty decides first and the prefix breaks ties: first and second both have 1, and "10"
  // precedes "A". In the volume the same rule puts second ahead of first, because "2" precedes
  // "3".
  EXPECT_EQ(listed(&TExecutor::ProblemSelectBySIDSortDSA_R, section), (TIds{first, second, hard}));
  EXPECT_EQ(listed(&TExecutor::ProblemSelectByVIDSortPVA_R, volume), (TIds{hard, second, first}));
  EXPECT_EQ(listed(&TExecutor::ProblemSelectByVIDSortDVA_R, volume), (TIds{second, first, hard}));
}

TEST_F(Problems, AreCountedInTheirContestUntilDeleted) {
  const TContest& contest = AddContest();
  TProblem& problem = AddProblem(contest.FID);
  // The count is a stored column of the contest row, not a field the local object keeps up to
  // date, so it is read from the database before and after the deletion.
  EXPECT_EQ(Stored(contest, &TExecutor::ContestGetByID).FPROBLEMSCOUNT, 1);
  EXPECT_EQ(Executor.ProblemDelete(problem), Ok);
  EXPECT_EQ(Executor.ProblemGetByID(problem), NoRow);
  EXPECT_EQ(Stored(contest, &TExecutor::ContestGetByID).FPROBLEMSCOUNT, 0);
}

}  // namespace
}  // namespace velmarion
