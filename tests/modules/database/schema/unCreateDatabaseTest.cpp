/*
 * Checks what a newly created database contains and how its creation behaves when things go wrong.
 * The first two tests look at the accounts and the sample problem through the usual fixture. The
 * others call CreateDatabase themselves in a temporary directory and look at the files it leaves:
 * none after a failure, just the finished one after a success, and an existing file unchanged.
 */
#include "modules/core/unPassword.h"
#include "modules/database/schema/unCreateDatabase.h"
#include "modules/database/unExecutorFixture.h"
#include "modules/database/unFaults.h"
#include "platform/unClock.h"
#include "platform/unFiles.h"
#include "support/unTestDatabase.h"

namespace velmarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using NewDatabase = TExecutorTest;

TEST_F(NewDatabase, HasAnAdministratorAndAParticipant) {
  const TUser& admin = Stored(TUser(Recycle, 1), &TExecutor::UserGetByID);
  const TUser& user = Stored(TUser(Recycle, 2), &TExecutor::UserGetByID);

  EXPECT_EQ(std::tuple(admin.FNAME, admin.IsAdmin(), user.FNAME, user.IsAdmin()),
            std::tuple("Admin", true, "User01", false));
  EXPECT_TRUE(CheckPassword("quill", admin.FPASSCRYPT));
  EXPECT_TRUE(CheckPassword("47", user.FPASSCRYPT));
  // The stored value is the last id given to a user, 2, so the next user gets 3. It is read first
  // because AddUser moves it on.
  EXPECT_EQ(Number("select FVALUE from DZEED where FID = 0"), 2);
  EXPECT_EQ(AddUser("ANN").FID, 3);
}

TEST_F(NewDatabase, HasAProblemThatOnlyWaitsForItsChecker) {
  TProblem& problem = Stored(Executor.NewProblem(FirstProblemId), &TExecutor::ProblemGetByID);
  EXPECT_TRUE(problem.IsReady());
  EXPECT_LT(Stored(Executor.NewContest(problem.FCONTESTID), &TExecutor::ContestGetByID).FSTARTED, SystemClock().Now());
  EXPECT_EQ(Number("select FPROBLEMSCOUNT from DVOLUME where FID = 1"), 1);
  EXPECT_THAT(Blob(problem, &TExecutor::ProblemGetStatementRuByID), testing::HasSubstr("сумм"));

  // The list has to hold at least one test; at(0) throws when it is empty.
  TTest test(Recycle, Listed<TTestsPack>(&TExecutor::TestSelectByPIDSortNUM_R, problem, AllRows).at(0));
  EXPECT_EQ(Blob(test, &TExecutor::TestGetInputTxtByID), "2\r\n3\r\n");
  EXPECT_EQ(Blob(test, &TExecutor::TestGetPatternTxtByID), "5\r\n");
  EXPECT_THAT(Listed<TJudgesPack>(&TExecutor::JudgeSelectPendingSortIDD_R, AllRows), testing::SizeIs(1));
  // New problems continue directly after the sample's id.
  EXPECT_EQ(AddProblem().FID, FirstProblemId + 1);
}

class Creation : public testing::Test {
 protected:
  Creation() { PrepareFirebird(); }

  // Declared before Settings, whose file path is built from it.
  const TTemporaryDirectory Directory;
  const TConfiguration Settings{.DatabaseFile = Directory / "new.fdb", .InitialUserPassword = " "};
};

TEST_F(Creation, LeavesNothingWhenItFailsAndCanBeRepeated) {
  // With 0 the very first commit fails; with 5, some of the work is already committed. Either way
  // no file may remain.
  for (const int commitsBeforeFailure : {0, 5}) {
    // The tap lives for one round of the loop, so the creation after the loop commits normally.
    TCommitTap commits;
    commits.Fail(isc_io_error, commitsBeforeFailure);
    EXPECT_EQ(CreateDatabase(Settings), TStatus::ISC_IO_ERROR);
    EXPECT_THAT(ListDirectory(Directory.Path()), IsEmpty());
  }
  // A leftover of an earlier attempt must not block creation, and it has to be gone afterwards.
  WriteFile(Settings.DatabaseFile + ".new", "left by a crash");
  EXPECT_EQ(CreateDatabase(Settings), Ok);
  EXPECT_THAT(ListDirectory(Directory.Path()), ElementsAre("new.fdb"));
}

TEST_F(Creation, NeverTouchesAnExistingFile) {
  // The content is not a database at all, yet the call returns Ok: a file under that name is
  // enough for it to do nothing.
  WriteFile(Settings.DatabaseFile, "precious");
  EXPECT_EQ(CreateDatabase(Settings), Ok);
  EXPECT_EQ(ReadFile(Settings.DatabaseFile), "precious");
}

TEST_F(Creation, ClosesAnAccountWhosePasswordIsNotSet) {
  ASSERT_EQ(CreateDatabase(Settings), Ok);
  TEngine engine(Settings.DatabaseFile, "SYSDBA", "");
  for (const int id : {1, 2}) {
    std::string stored;
    // Whatever is stored for the two accounts, an empty password must not match it.
    ASSERT_EQ(ReadOne(engine, Sql("select FPASSCRYPT from DUSER where FID = ?", id), Columns(stored)), Ok);
    EXPECT_FALSE(CheckPassword("", stored));
  }
}

}  // namespace
}  // namespace velmarion
