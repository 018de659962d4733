/*
 * Builds a version 2 database in a temporary directory, opens an engine on it, and checks what the
 * engine's constructor has made of it: the upgrade runs there, so a test starts it simply by
 * calling Start. MakeVersion2 takes extra statements that bring the old database into the state a
 * test wants to see handled. The result is compared with a newly created database for the schema
 * and with fixed rows for the data, and the stages that failed are read from the log. A test that
 * starts twice puts the first engine in a block of its own, so that it is closed before the second
 * one opens.
 */
#include <fmt/core.h>

#include <array>
#include <deque>
#include <thread>

#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/database/client/unConnection.h"
#include "modules/database/schema/unSchemaScript.h"
#include "modules/database/unExecutorFixture.h"
#include "modules/database/unFaults.h"
#include "platform/unFiles.h"
#include "support/unTestDatabase.h"

namespace velmarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using TTexts = std::vector<std::string>;

constexpr std::string_view Version2 =
#include "version2.sql.inc"
    ;

// One text for each row of `source`: its values with "|" between them.
TTexts Rows(TEngine& engine, std::string_view values, std::string_view source) {
  // The list "FID; FNAME" from DFORUM becomes "select '' || FID || '|' || FNAME from DFORUM". The
  // leading '' turns even a single number into text, which the string columns need. One null value
  // would make the whole text null, hence the coalesce around nullable columns in the callers'
  // lists.
  const std::string select = fmt::format("select '' || {} from {}", ReplaceAll(values, "; ", " || '|' || "), source);
  // A deque leaves its elements in place when it grows, so the string bound for an earlier row
  // stays valid while rows are added. A vector could move them.
  std::deque<std::string> rows;
  EXPECT_EQ(ReadList(engine, Sql(select), [&] { return Columns(rows.emplace_back()); }), Ok) << select;
  return {rows.begin(), rows.end()};
}

// Compares the catalogues as sets of texts, because an upgraded database lists its objects in
// another order than a new one. Column positions, the columns of an index and the values of
// sequences are not compared. The last two entries compare rows of data that a new database
// already holds.
void ExpectSchemaOfNewDatabase(TEngine& engine) {
  // Column types are joined in through RDB$FIELD_SOURCE, because the name of that source may
  // differ between two databases with equal columns. The null flag is itself null for nullable
  // columns, so it is read as 0, and of a default only its presence counts.
  const std::pair<std::string_view, std::string_view> catalogues[] = {
      {"trim(RDB$RELATION_NAME); trim(RDB$FIELD_NAME); RDB$FIELD_TYPE; RDB$FIELD_LENGTH; "
       "coalesce(R.RDB$NULL_FLAG, 0); iif(R.RDB$DEFAULT_VALUE is null, 0, 1)",
       "(select RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_SOURCE, RDB$NULL_FLAG, RDB$DEFAULT_VALUE "
       "from RDB$RELATION_FIELDS where RDB$SYSTEM_FLAG = 0) R join "
       "(select RDB$FIELD_NAME NAME, RDB$FIELD_TYPE, RDB$FIELD_LENGTH from RDB$FIELDS) on NAME = RDB$FIELD_SOURCE"},
      {"trim(RDB$PROCEDURE_NAME); RDB$PROCEDURE_SOURCE", "RDB$PROCEDURES"},
      {"trim(RDB$PROCEDURE_NAME); RDB$PARAMETER_NUMBER; trim(RDB$PARAMETER_NAME)", "RDB$PROCEDURE_PARAMETERS"},
      {"trim(RDB$INDEX_NAME)", "RDB$INDICES where RDB$SYSTEM_FLAG = 0"},
      {"trim(RDB$GENERATOR_NAME)", "RDB$GENERATORS where RDB$SYSTEM_FLAG = 0"},
      {"FID; FNAME; FVALUE", "DDIRECTIVE"},
      {"FID; FNAMEEN", "DFORUM"}};
  TTestDatabase created;
  for (const auto& [values, source] : catalogues) {
    EXPECT_THAT(Rows(engine, values, source), UnorderedElementsAreArray(Rows(created.Engine, values, source)));
  }
}

// The expected values also show a step that ran twice. The upgrade exchanges the verdicts 1 and 2,
// for example, so a second exchange would turn the 2 and 1 of the first two attempts back into 1
// and 2. The old problem belongs to contest 9 and volume 7, and the ids drawn next have to be 10
// and 8.
void ExpectDataMovedOnce(TEngine& engine) {
  // FNAMEHSH is a key in which characters that look alike become one: the name BOB0 with a zero
  // gets the key BOBO with a letter, while FNAMEUNQ keeps the zero.
  const struct {
    std::string_view Table, Values;
    TTexts Expected;
  } tables[] = {
      {"DUSER",
       "FNAMEHSH; FNAMEUNQ; FMODERATED; FPASSCRYPT; FATTEMPTSCOUNT; FACCEPTSCOUNT; FREJECTSCOUNT",
       {"ANN|ANN|0|digest|4|1|2", "BOB|BOB|1|digest|0|0|0", "ИBAH|ИВАН|0|digest|0|0|0", "BOBO|BOB0|0|digest|0|0|0"}},
      {"DZEED", "FVALUE", {"4"}},
      {"DCONTEST",
       "FNAMEEN; FPROBLEMSCOUNT; coalesce(FFROZENDATA, '')",
       {"outside any contest|0|", "Final|1|snapshot"}},
      {"DVOLUME", "FID; FNAMEEN; FPROBLEMSCOUNT", {"0|outside any volume|0", "7|Olympiads|1"}},
      {"DPROBLEM", "FCONTESTID; FVOLUMEID; FPRECONTESTRU; FPRECONTESTEN; FPREVOLUMERU; FPREVOLUMEEN", {"9|7|A|B|C|D"}},
      {"DPROBLEM", "FDIFFICULTY; FSTATEMENTEN; FATTEMPTSCOUNT; FACCEPTSCOUNT; FREJECTSCOUNT", {"3|Add them|5|3|1"}},
      {"DPROBLEMWATCH", "FATTEMPTSCOUNT; FACCEPTSCOUNT; FREJECTSCOUNT; FREMARKER", {"6|1|4|0"}},
      {"DATTEMPT", "FSYNTAX; FCOMPILER; FVERDICT; FSOLVERSRC", {"0|0|2|source", "1|0|1|source", "2|0|12|source"}},
      {"DJUDGE", "FSYNTAX; FCOMPILER; FVERDICT", {"1|0|2"}},
      {"GCONTEST_GENID", "FID", {"10"}},
      {"GVOLUME_GENID", "FID", {"8"}}};
  for (const auto& [table, values, expected] : tables) {
    // The order clause travels inside the source text. Plain equality then checks the order and
    // the number of rows too, so a lost or doubled row fails.
    EXPECT_EQ(Rows(engine, values, fmt::format("{} order by FID", table)), expected) << table;
  }
}

// Points the global Configuration at the temporary directory, where the log is then written, and
// resets it afterwards. Since that state is shared by the process, two of these tests cannot run
// at the same time in it.
class Upgrader : public testing::Test {
 protected:
  // The members below are initialized before this body runs, so Directory already exists here.
  Upgrader() {
    PrepareFirebird();
    Configuration.RootDirectory = Directory.Path();
  }
  ~Upgrader() override { Configuration = {}; }

  TEngine Start() const { return {File, "SYSDBA", ""}; }

  static void Run(TEngine& engine, std::string_view script) {
    // A failed ASSERT leaves only this function: the remaining statements are skipped, but the
    // calling test goes on with the failure recorded.
    for (const TSql& statement : ExpandScript(script)) ASSERT_EQ(Write(engine, statement), Ok) << statement.Text;
  }

  // The engine is opened while the database is still empty, so there is nothing to upgrade yet;
  // only then do the old schema, its rows and the changes go in. The engine closes on return, and
  // the next Start is the first to meet version 2.
  void MakeVersion2(std::string_view changes = {}) const {
    ASSERT_EQ(TFirebirdConnection(File, "SYSDBA", "").Create(), Ok);
    TEngine engine = Start();  // finds no stamp
    Run(engine, Version2);
    Run(engine, changes);
  }

  // The texts logged since the last call, those of the upgrade's stages by their versions and part.
  TTexts TakeFailures() const {
    // A line that contains "ERROR Upgrader.DatabaseUpgradeFrom22To23.Part1" gives the label
    // "22To23.Part1".
    constexpr std::string_view Prefix = "ERROR Upgrader.";
    constexpr std::string_view Stage = "DatabaseUpgradeFrom";
    const std::string log = ReadFile(Directory / ProduceLogName).value_or("");
    // Deleting the log is what limits the next call to later failures. A test that wants the raw
    // log has to read it before calling this method.
    DeleteFile(Directory / ProduceLogName);
    TTexts labels;
    for (const std::string_view line : Split(log, '\n')) {
      if (line.find("ERROR") == std::string_view::npos) continue;
      // When the prefix is missing, find gives npos, which min cuts to the end of the line. The
      // label is then empty but still added, so an error from elsewhere also makes an expected
      // empty list fail.
      std::string_view label = line.substr(std::min(line.find(Prefix), line.size()));
      label.remove_prefix(std::min(Prefix.size(), label.size()));
      if (label.starts_with(Stage)) label.remove_prefix(Stage.size());
      labels.push_back(Trim(label));
    }
    return labels;
  }

  // Must stay declared before File, whose initializer uses it.
  const TTemporaryDirectory Directory;
  const std::string File = Directory / "old.fdb";
};

TEST_F(Upgrader, ClimbsFromVersion2InOneStart) {
  MakeVersion2();
  TEngine engine = Start();

  EXPECT_THAT(TakeFailures(), IsEmpty());
  ExpectSchemaOfNewDatabase(engine);
  ExpectDataMovedOnce(engine);
  // The schema comparison only shows that the procedures have the right text. These calls show
  // that they also run on the converted tables.
  EXPECT_EQ(Write(engine, Procedure("DTOPIC_CREATE", 2, 1, std::string(100, 'x'), "")), Ok);
  EXPECT_EQ(Write(engine, Procedure("DPROBLEM_REJUDGE", 30, 9)), Ok);
}

TEST_F(Upgrader, OldTopicsFollowTheirDeletedPosts) {
  MakeVersion2();
  TEngine engine = Start();

  // Post 3 goes first, which leaves two posts and moves the topic's end back to post 2. Deleting
  // post 1 then moves its beginning to post 2 as well, and the topic and its forum both count 1.
  ASSERT_EQ(Write(engine, Procedure("DTOPICREPLY_DELETE", 3, 1, 1, 4)), Ok);
  EXPECT_THAT(Rows(engine, "FREPLIESCOUNT; FFIRSTREPLYID; FLASTREPLYID; FLASTCREATED", "DTOPIC"),
              ElementsAre("2|1|2|2008-03-03 11:00:00.0000"));
  ASSERT_EQ(Write(engine, Procedure("DTOPICREPLY_DELETE", 1, 1, 1, 1)), Ok);
  EXPECT_THAT(Rows(engine, "FREPLIESCOUNT; FFIRSTREPLYID; FFIRSTCREATED; FLASTREPLYID", "DTOPIC"),
              ElementsAre("1|2|2008-03-03 11:00:00.0000|2"));
  EXPECT_THAT(Rows(engine, "FREPLIESCOUNT", "DFORUM where FID = 1"), ElementsAre("1"));
}

TEST_F(Upgrader, ReadsAnOldStampOfSeveralRows) {
  // Here the version stands in the second row, so a reader that looks only at the first would miss
  // it. After the upgrade the procedure gives one row, with 2.3.
  MakeVersion2(
      "create or alter procedure GDATABASE_INFO returns (OUT_FIELD varchar(80), OUT_VALUE varchar(80)) as\n"
      "begin\n"
      "  OUT_FIELD = 'DATABASE_NAME'; OUT_VALUE = 'Olympiads'; suspend;\n"
      "  OUT_FIELD = 'DATAABASE_VERSION'; OUT_VALUE = '2'; suspend;\n"
      "end");
  TEngine engine = Start();

  EXPECT_THAT(TakeFailures(), IsEmpty());
  EXPECT_THAT(Rows(engine, "OUT_FIELD; OUT_VALUE", "GDATABASE_INFO"), ElementsAre("DATABASE_VERSION|2.3"));
  ExpectDataMovedOnce(engine);
}

TEST_F(Upgrader, ResumesTheNameKeysAtTheNextStart) {
  // The trigger refuses just the update that changes a key to BOBO, which is the one for user 4.
  // Other updates of users still pass, so the upgrade stops partway through the name keys.
  MakeVersion2(
      "create exception REFUSED 'not now'^"
      "create trigger DUSER_REFUSE for DUSER before update as begin\n"
      "  if (new.FNAMEHSH <> old.FNAMEHSH and new.FNAMEHSH = 'BOBO') then exception REFUSED;\n"
      "end");
  {
    TEngine engine = Start();
    EXPECT_THAT(TakeFailures(),
                ElementsAre("22To23.Part1", "22To23.Part2", "22To23Unbreak.Part1", "22To23Unbreak.Part2"));
    // The trigger uses the exception, so it has to be dropped first.
    Run(engine, "drop trigger DUSER_REFUSE^drop exception REFUSED");
  }
  TEngine engine = Start();

  EXPECT_THAT(TakeFailures(), ElementsAre("22To23Unbreak.Part2"));  // most old columns went at the first start
  ExpectSchemaOfNewDatabase(engine);
  ExpectDataMovedOnce(engine);
}

TEST_F(Upgrader, MachinesThatStartTogetherUpgradeOnce) {
  MakeVersion2("drop procedure ZUTIL_CLEARBASE");
  {
    // The threads are joined at the end of this block, so their engines are closed before the log
    // is checked. Whichever of them does the upgrade, each must find directive 13 as soon as its
    // constructor returns, so the others have to wait for the work to finish.
    std::array<std::jthread, 3> machines;
    for (std::jthread& machine : machines) {
      machine = std::jthread([&] {
        TEngine engine = Start();
        EXPECT_THAT(Rows(engine, "FNAME", "DDIRECTIVE where FID = 13"), ElementsAre("PRINTALLOW"));
      });
    }
  }
  TEngine engine = Start();

  EXPECT_THAT(TakeFailures(), IsEmpty());
  ExpectDataMovedOnce(engine);
}

TEST_F(Upgrader, OnlyLooksAtACurrentDatabase) {
  const TTestDatabase database;
  // The taps start after the test database has been made, so its own attachments and commits are
  // not counted.
  const TAttachTap attaches;
  const TPrepareTap statements;
  const TCommitTap commits;
  const TEngine engine(database.File, "SYSDBA", "");

  EXPECT_EQ(attaches.Calls, 1);
  EXPECT_EQ(statements.Calls, 2);
  EXPECT_EQ(commits.Calls, 0);
  EXPECT_THAT(TakeFailures(), IsEmpty());
}

TEST_F(Upgrader, LeavesAnUnknownStampAlone) {
  // Gives the current one-row stamp the value 2, a form that the upgrader does not recognise
  // although it does upgrade the older stamp with that number. It must change nothing and log
  // nothing.
  MakeVersion2(ReplaceAll(CurrentDefinition("GDATABASE_INFO").Text, "2.3", "2"));
  TEngine engine = Start();

  EXPECT_THAT(Rows(engine, "OUT_VALUE", "GDATABASE_INFO"), ElementsAre("2"));
  EXPECT_THAT(TakeFailures(), IsEmpty());
}

TEST_F(Upgrader, KeepsTheOldCountersUntilTheyAreCopied) {
  // The table exists before the upgrade wants to create it, so the first start fails partway.
  MakeVersion2("current DPRINT");
  {
    TEngine engine = Start();
    EXPECT_THAT(TakeFailures(),
                ElementsAre("22To23.Part1", "22To23.Part2", "22To23Unbreak.Part1", "22To23Unbreak.Part2"));
    // Without the procedures that use them, nothing but the upgrader's own care protects the columns.
    for (const std::string& name : Rows(engine, "trim(RDB$PROCEDURE_NAME)", "RDB$PROCEDURES")) {
      // GDATABASE_INFO has to stay, since the next start reads the version from it.
      if (name != "GDATABASE_INFO") Run(engine, "drop procedure " + name);
    }
  }
  TEngine engine = Start();

  // These are the same counts that a complete upgrade would have moved to the new columns, as in
  // ExpectDataMovedOnce.
  EXPECT_THAT(Rows(engine, "FATTEMPTSEVER; FACCEPTSEVER; FREJECTSEVER", "DPROBLEM"), ElementsAre("5|3|1"));
}

TEST_F(Upgrader, RepairsAnUpgradeThatStoppedNearItsEnd) {
  // With the sequence already there, the upgrade cannot create it and stops. Both the sequence and
  // its procedure are dropped afterwards, so that the second start has to make them itself.
  MakeVersion2("current GPRINT_ID");
  {
    TEngine engine = Start();
    EXPECT_THAT(TakeFailures(),
                ElementsAre("22To23.Part1", "22To23.Part2", "22To23Unbreak.Part1", "22To23Unbreak.Part2"));
    Run(engine, "drop procedure GPRINT_GENID^drop sequence GPRINT_ID");  // the renewal made the procedure
  }
  TEngine engine = Start();

  EXPECT_THAT(TakeFailures(), ElementsAre("22To23Unbreak.Part2"));  // most old columns went at the first start
  ExpectSchemaOfNewDatabase(engine);
  ExpectDataMovedOnce(engine);
}

// Brings a database of the current version back to where some sites stopped, at the rewrite of DPROBLEMWATCH_CREATE:
// before the print queue's sequence, the new indexes and the exchange of verdicts, with the old columns and name keys,
// and without the helpers that raise the change markers, which the submission procedures did by themselves then.
std::string StoppedWhereTheRepairStarts() {
  // 3 - 1 is 2 and 3 - 2 is 1, so one update exchanges the two verdicts back; others, such as 12,
  // are left out by the condition.
  std::string script =
      "delete from DDIRECTIVE where FID = 13^"
      "update DATTEMPT set FVERDICT = 3 - FVERDICT where FVERDICT in (1, 2)^"
      "drop procedure GPRINT_GENID^drop sequence GPRINT_ID^"
      "alter table DVOLUME drop constraint PK_DVOLUME^drop index DPROBLEMWATCH_RMK_D^drop index DUSER_ACC_D^"
      "alter table DPROBLEM add FATTEMPTSEVER integer, add FACCEPTSEVER integer, add FREJECTSEVER integer,"
      "    add FLASTATTEMPTID integer, add FLASTATTEMPTED timestamp^"
      "alter table DPROBLEMWATCH add FATTEMPTSEVER integer, add FACCEPTSEVER integer, add FREJECTSEVER integer,"
      "    add FLASTATTEMPTID integer, add FLASTATTEMPTED timestamp, add FFIRSTACCEPTID integer,"
      "    add FFIRSTACCEPTED timestamp, add FLASTREJECTID integer, add FLASTREJECTED timestamp^"
      "alter table DUSER add FATTEMPTSEVER integer, add FACCEPTSEVER integer, add FREJECTSEVER integer,"
      "    add FLASTATTEMPTID integer, add FLASTATTEMPTED timestamp^"
      "create descending index DUSER_ACE_D on DUSER (FACCEPTSEVER, FPERCENTAGE)^"
      "update DUSER set FNAMEHSH = upper(FNAME), FNAMEUNQ = upper(FNAME)^";
  // Only a finished upgrade makes these.
  for (const std::string_view index :
       {"DPROBLEM_SID_A", "DTEST_PID_NUM_A", "DFIGURE_PID_NUM_A", "DPROBLEMWATCH_PID_AID_A", "DATTEMPT_PID_A",
        "DATTEMPT_PWID_A", "DATTEMPT_VRD_A", "DJUDGE_PID_A", "DJUDGE_VRD_A", "DTOPIC_FID_FCR_D", "DTOPIC_FID_LCR_D",
        "DTOPICREPLY_TID_CRE_A", "DTOPICWATCH_TID_AID_A"}) {
    script += fmt::format("drop index {}^", index);
  }
  for (const TSql& procedure : CurrentProcedures()) {
    // Procedures that do not call a helper keep their present form.
    if (procedure.Text.find("_MARK(") == std::string::npos) continue;
    for (const std::string_view line : Split(procedure.Text, '\n')) {
      // Drops whole lines, so this relies on a helper's call standing on a line of its own in the
      // procedure's text.
      if (line.find("_MARK(") == std::string_view::npos) script += fmt::format("{}\n", line);
    }
    script += '^';
  }
  // The helpers go last, when the rewritten procedures above no longer call them. Firebird refuses
  // to drop a procedure that another one uses.
  return script + "drop procedure DPROBLEMWATCH_MARK^drop procedure DPROBLEM_MARK";
}

TEST_F(Upgrader, RepairsAnUpgradeThatStoppedBeforeTheMarkHelpers) {
  MakeVersion2();
  {
    TEngine engine = Start();
    ASSERT_THAT(TakeFailures(), IsEmpty());
    Run(engine, StoppedWhereTheRepairStarts());
  }
  {
    TEngine engine = Start();
    EXPECT_THAT(TakeFailures(), IsEmpty());
    ExpectSchemaOfNewDatabase(engine);
    ExpectDataMovedOnce(engine);
  }
  // The third start must find nothing left to do. A repair that was repeated at each start would
  // show up here as commits.
  const TCommitTap commits;
  const TEngine engine = Start();
  EXPECT_EQ(commits.Calls, 0);
}

TEST_F(Upgrader, LogsOldUsersWhoseNamesNowShareAKey) {
  // User 5, BobO, gets the key BOBO, which user 4, BOB0, has too.
  MakeVersion2(
      "insert into DUSER values (5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, '2008-03-02', '', '', 'BobO', '', 'digest', '', '', "
      "'', '', '', '', '', '', '', '', '', '', '', '', 0, 0, 0, 0, '2008-03-02')");
  TEngine engine = Start();

  // Read before TakeFailures, which deletes the log. The message is no error line, so the list of
  // failures stays empty and the upgrade runs to its end.
  EXPECT_THAT(ReadFile(Directory / ProduceLogName).value_or(""),
              HasSubstr("Upgrader.RecountNameKeys: users 4, 5 share the name key \"BOBO\"; rename all but one"));
  EXPECT_THAT(TakeFailures(), IsEmpty());
  EXPECT_THAT(Rows(engine, "FNAME", "DDIRECTIVE where FID = 13"), ElementsAre("PRINTALLOW"));
}

TEST_F(Upgrader, OldDuplicateWatchesCostOnlyTheirUniqueIndex) {
  // Watch 2 repeats problem 30 and author 1 of watch 1, so a unique index on that pair cannot be
  // made. Both rows must survive, and an index on another table must still be created.
  MakeVersion2(
      "insert into DPROBLEMWATCH values (2, 30, 1, 'now', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'now', 0, 'now', 0, 'now')");
  TEngine engine = Start();

  EXPECT_THAT(TakeFailures(), ElementsAre("22To23.Part3"));
  EXPECT_THAT(Rows(engine, "FID", "DPROBLEMWATCH order by FID"), ElementsAre("1", "2"));
  EXPECT_THAT(Rows(engine, "1", "RDB$INDICES where RDB$INDEX_NAME = 'DATTEMPT_VRD_A'"), ElementsAre("1"));
}

}  // namespace
}  // namespace velmarion
