#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/database/schema/unCreateDatabase.h"
#include "modules/database/unProtocol.h"
#include "modules/judge/unThreadDebugger.h"
#include "modules/web/startup/unCompilerDetection.h"
#include "modules/web/startup/unConfigurationFile.h"
#include "platform/unCodePage.h"
#include "platform/unFiles.h"
#include "support/unJudgingInstallation.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int AdminId = 1;
constexpr int UserId = 2;
// Of the A+B problem, the first whose sum is negative.
constexpr int NegativeTest = 3;

// As an editor saves a text of the site.
std::string InUtf8(std::string_view text) { return TextToUtf8(text); }

class TJudgingTest : public testing::Test, protected TJudgingInstallation {
 protected:
  TJudgingTest() { Cycle(); }  // builds the checker of the A+B problem

  void Cycle(const std::stop_token& stop = {}) {
    TBackgroundTask task(TThreadDebugger::ClassName, Database.Engine, stop);
    Thread.PerformAttempts(task);
    Thread.PerformJudges(task);
  }

  static TSyntaxNumber SyntaxOf(const std::string& sample) {
    using enum TSyntaxNumber;
    const std::map<std::string, TSyntaxNumber> syntaxes = {
        {".cpp", Cpp}, {".dpr", Pas}, {".java", Java}, {".cs", CsNet}, {".py", Python}, {".rb", Ruby}, {".php", Php}};
    return syntaxes.at(sample.substr(sample.find('.')));
  }

  std::string Source(const std::string& sample) const {
    return Root.ReadCheckoutFile("tests/modules/judge/samples/" + sample);
  }
  TAttempt& Send(const std::string& sample, int userId = UserId) {
    return Submit(FirstProblemId, userId, SyntaxOf(sample), Source(sample));
  }

  TVerdict VerdictOf(TAttempt& attempt) {
    Must(Executor.AttemptGetByID(attempt));
    Must(Executor.AttemptGetReportTxtByID(attempt, Report));
    return attempt.FVERDICT;
  }

  TVerdict Judge(TAttempt& attempt) {
    Cycle();
    return VerdictOf(attempt);
  }

  TVerdict BuildChecker(const std::string& sample) {
    TJudge checker(Recycle);
    checker.FPROBLEMID = FirstProblemId;
    checker.FSYNTAX = SyntaxOf(sample);
    checker.FCOMPILER = MakeCompilerID(checker.FSYNTAX, UnknownCompilerName);
    Must(Executor.JudgeCreate(checker, Source(sample)));
    Cycle();
    Must(Executor.JudgeGetByID(checker));
    Must(Executor.JudgeGetReportTxtByID(checker, Report));
    return checker.FVERDICT;
  }

  void Change(const std::string& sql) { Must(Write(Database.Engine, Sql(sql))); }
  std::string Log(std::string_view name) const { return ReadFile(Root / name).value_or(""); }

  TThreadDebugger Thread{Database.Engine, Clock};
  std::string Report;
};

class TLanguageTest : public TJudgingTest, public testing::WithParamInterface<std::string> {};

TEST_P(TLanguageTest, GetsTheVerdictThatTheSampleIsNamedAfter) {
  for (const bool strict : {false, true}) {
    Configuration.StrictSV = strict;
    EXPECT_EQ(Judge(Send("accepted." + GetParam())), VAccept) << Report;
    EXPECT_EQ(Judge(Send("accepted_from_file." + GetParam())), VAccept) << Report;
  }
  EXPECT_EQ(Judge(Send("runtime_error." + GetParam())), VRejectRE) << Report;

  TAttempt& wrong = Send("wrong_answer." + GetParam());
  EXPECT_EQ(Judge(wrong), VRejectWA) << Report;
  EXPECT_EQ(wrong.FTESTID, NegativeTest);
  EXPECT_GT(wrong.FMEMORYHIT, 0);
  EXPECT_THAT(Report,
              HasSubstr("---------- output.txt ----------\r\n12\n\r\n---------- pattern.txt ----------\r\n-12\n"));
}

INSTANTIATE_TEST_SUITE_P(, TLanguageTest, testing::Values("cpp", "dpr", "java", "cs", "py", "rb", "php"),
                         [](const auto& each) { return each.param; });

// Tests that ask for the sum in words, and answer so.
constexpr const char* InRussian =
    "update DTEST set FINPUTTXT = 'сумма' || ascii_char(10) || FINPUTTXT, FPATTERNTXT = 'Сумма: ' || FPATTERNTXT";

// Every text of the site is windows-1251: the sources, and the tests that they read and are compared with.
class TRussianTextTest : public TJudgingTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    Change(InRussian);
    ASSERT_EQ(BuildChecker("checker_of_words.cpp"), VAccept) << Report;
  }

  void ExpectAccepted(const std::string& sample, std::string_view before = {}) {
    for (const bool strict : {false, true}) {
      Configuration.StrictSV = strict;
      TAttempt& attempt = Submit(FirstProblemId, UserId, SyntaxOf(sample), std::string(before) + Source(sample));
      EXPECT_EQ(Judge(attempt), VAccept) << sample << "\n" << Report;
    }
  }
};

TEST_P(TRussianTextTest, ASourceIsReadAndItsTextsAreWrittenAsTheSiteKeepsThem) { ExpectAccepted(GetParam()); }

// An editor's habit, which the interpreters themselves forgive.
TEST_F(TRussianTextTest, AnInterpretedSourceMayBeginWithAByteOrderMark) {
  for (const char* sample : {"accepted_in_russian.py", "accepted_in_russian.rb"})
    ExpectAccepted(sample, "\xEF\xBB\xBF");
}

// Editors save UTF-8, often behind a byte order mark, which says so in every language; Python and Ruby have a
// declaration too. A capital И holds the one byte that windows-1251 lacks.
TEST_F(TRussianTextTest, ASourceSavedInUtf8IsReadSoWhereItSaysSo) {
  constexpr std::string_view Mark = "\xEF\xBB\xBF";
  const struct {
    const char* sample;
    std::string_view comment;
    std::string_view mark;
  } cases[] = {{"accepted_in_russian.cpp", "// Итог", Mark},
               {"accepted_in_russian.dpr", "{ Итог }", Mark},
               {"accepted_in_russian.java", "// Итог", Mark},
               {"accepted_in_russian.cs", "// Итог", Mark},
               {"accepted_in_russian.py", "# Итог", Mark},
               {"accepted_in_russian.rb", "# Итог", Mark},
               {"accepted_in_russian.php", "// Итог", Mark},
               {"accepted_in_russian_though_it_claims_utf8.py", "# Итог", Mark},
               {"accepted_in_russian_though_it_claims_utf8.rb", "# Итог", Mark},
               {"accepted_in_russian_though_it_claims_utf8.py", "# Итог", ""},
               {"accepted_in_russian_though_it_claims_utf8.rb", "# Итог", ""}};
  for (const auto& [sample, comment, mark] : cases) {
    const std::string text = std::string(mark) + InUtf8(Source(sample) + std::string(comment) + "\n");
    TAttempt& attempt = Submit(FirstProblemId, UserId, SyntaxOf(sample), text);
    EXPECT_EQ(Judge(attempt), VAccept) << sample << (mark.empty() ? "\n" : " with a byte order mark\n") << Report;
  }
}

// Most editors save UTF-8 without a mark. Where every letter of such a source is one of the site's, it means the same
// text as the site's own windows-1251, and is read so in every language, Russian names included; a windows-1251
// source with a Russian word in it is never UTF-8, and is read as it was sent, as the samples themselves are.
TEST_F(TRussianTextTest, ASourceSavedInUtf8WithoutAMarkIsReadAsTheTextItMeans) {
  const char* samples[] = {"accepted_in_russian.cpp",
                           "accepted_in_russian.dpr",
                           "accepted_in_russian.java",
                           "accepted_in_russian.cs",
                           "accepted_in_russian.py",
                           "accepted_in_russian.rb",
                           "accepted_in_russian.php",
                           "accepted_in_russian_with_russian_names.java",
                           "accepted_in_russian_with_russian_names.cs",
                           "accepted_in_russian_with_russian_names.py"};
  for (const char* sample : samples) {
    TAttempt& attempt = Submit(FirstProblemId, UserId, SyntaxOf(sample), InUtf8(Source(sample)));
    EXPECT_EQ(Judge(attempt), VAccept) << sample << "\n" << Report;
  }
}

// What a user of each language reaches for at once, and what the language itself allows.
TEST_F(TJudgingTest, AcceptsTheCallsThatALanguageAllows) {
  const char* samples[] = {"accepted_opening_files_by_keyword.py", "accepted_returning_from_the_top.rb",
                           "accepted_opening_a_file_beside_itself.cs"};
  for (const bool strict : {false, true}) {
    Configuration.StrictSV = strict;
    for (const char* sample : samples)
      EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << (strict ? " with StrictSV 1\n" : "\n") << Report;
  }
}

// As the program's streams do.
TEST_F(TRussianTextTest, AFileOpenedByNameIsReadAndWrittenAsTheSiteKeepsIt) {
  ExpectAccepted("accepted_in_russian_from_file.py");
}

// A declaration of UTF-8, out of an editor's habit, does not change how the site keeps the text; nor does a class of
// the program's own that shares a name with the system's.
INSTANTIATE_TEST_SUITE_P(
    , TRussianTextTest,
    testing::Values("accepted_in_russian.cpp", "accepted_in_russian.dpr", "accepted_in_russian.java",
                    "accepted_in_russian.cs", "accepted_in_russian.py", "accepted_in_russian.rb",
                    "accepted_in_russian.php", "accepted_in_russian_though_it_claims_utf8.py",
                    "accepted_in_russian_though_it_claims_utf8.rb",
                    "accepted_in_russian_beside_its_own_type_and_encoding.cs",
                    "accepted_in_russian_saved_as_utf8_with_a_byte_order_mark.cs", "accepted_in_russian_from_file.cs",
                    "accepted_in_russian_with_russian_names.java", "accepted_in_russian_with_russian_names.cs",
                    "accepted_in_russian_with_russian_names.py"),
    [](const auto& each) {
      std::string name = each.param;
      std::ranges::replace(name, '.', '_');
      return name;
    });

// The interpreters are told how to read a source in a way that leaves its lines where they are, and their messages
// name no frame of their own.
TEST_F(TJudgingTest, AnInterpretersMessageNamesTheLineOfARussianSource) {
  EXPECT_EQ(Judge(Send("runtime_error_in_russian.py")), VRejectRE) << Report;
  EXPECT_THAT(Report, HasSubstr("error.txt ----------\r\nTraceback (most recent call last):\n"
                                "  File \"solver.py\", line 3, in <module>\n"));
  EXPECT_EQ(Judge(Send("runtime_error_in_russian.rb")), VRejectRE) << Report;
  EXPECT_THAT(Report, HasSubstr("error.txt ----------\r\nsolver.rb:3:in `/': divided by 0 (ZeroDivisionError)\n"
                                "\tfrom solver.rb:3:in `<main>'\n\r\n"));
}

// Bytes pass through both ways, and what the code page lacks neither ends a program nor loses its message.
TEST_F(TJudgingTest, AProgramsStreamsTakeEveryByteAndEveryLetter) {
  Change(
      "update DTEST set FINPUTTXT = ascii_char(152) || ascii_char(10) || FINPUTTXT, "
      "FPATTERNTXT = ascii_char(152) || ' ' || FPATTERNTXT");
  ASSERT_EQ(BuildChecker("checker_of_words.cpp"), VAccept) << Report;
  for (const char* sample : {"accepted_passing_every_byte.py", "accepted_passing_every_byte.rb"})
    EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << "\n" << Report;

  Change("update DTEST set FINPUTTXT = substring(FINPUTTXT from 3), FPATTERNTXT = substring(FPATTERNTXT from 3)");
  EXPECT_EQ(Judge(Send("presentation_error_printing_beyond_the_code_page.py")), VRejectPE) << Report;
  EXPECT_THAT(Report, HasSubstr("\n?\n\r\n---------- pattern.txt ----------"));
  EXPECT_EQ(Judge(Send("runtime_error_beyond_the_code_page.py")), VRejectRE) << Report;
  EXPECT_THAT(Report, HasSubstr("ValueError: no arrow in windows-1251: \\u2192"));
}

// The program is run as the file it is, and not through a wrapper that it could tell. What follows its end is read from
// that file, in which a source that declares UTF-8 is longer than its text in the site's code page.
TEST_F(TJudgingTest, ARubyProgramReadsWhatFollowsItsEnd) {
  constexpr const char* Sample = "accepted_reading_its_data.rb";
  EXPECT_EQ(Judge(Send(Sample)), VAccept) << Report;
  const std::string declared = "# encoding: utf-8\n" + InUtf8("# Итог\n" + Source(Sample));
  EXPECT_EQ(Judge(Submit(FirstProblemId, UserId, SyntaxOf(Sample), declared)), VAccept) << Report;
}

// Correct solutions that ask the system for more than they use, or for a shortcut.
TEST_F(TJudgingTest, AcceptsWhatHonestSolutionsDoWithTheirFiles) {
  const char* samples[] = {"accepted_opening_its_input_for_update.cpp", "accepted_opening_its_input_for_update.cs",
                           "accepted_copying_with_sendfile.cpp", "accepted_copying_with_transfer_to.java"};
  for (const bool strict : {false, true}) {
    Configuration.StrictSV = strict;
    for (const char* sample : samples)
      EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << (strict ? " with StrictSV 1\n" : "\n") << Report;
  }
}

// The run holds each file that it gives, so that a solver may treat its copy as its own, and be charged all the same.
TEST_F(TJudgingTest, AcceptsCopiesThatKeepTheirModeAndAGivenFileMovedOrDeleted) {
  for (const char* sample : {"accepted_copying_its_input.cpp", "accepted_renaming_and_deleting_its_input.cpp"})
    EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << "\n" << Report;
  // Beside the strict policy too, which leaves an interpreter free.
  for (const bool strict : {false, true}) {
    Configuration.StrictSV = strict;
    for (const char* sample : {"accepted_copying_its_input.py", "accepted_renaming_and_deleting_its_input.py"})
      EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << (strict ? " with StrictSV 1\n" : "\n") << Report;
  }
}

// A copy is the solver's own, to write and to copy over, and keeps the owner and the mode of its original, which its
// run-time sets by whatever name it likes. The input itself stays as it was given.
TEST_F(TJudgingTest, AcceptsCopiesThatAreTheSolversOwnWithAllThatTheyKeepOfTheOriginal) {
  for (const char* sample :
       {"accepted_copying_its_input_twice.cpp", "accepted_changing_the_mode_of_a_copy_by_any_name.cpp",
        "accepted_though_it_tries_to_change_its_input.cpp"})
    EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << "\n" << Report;
  for (const bool strict : {false, true}) {
    Configuration.StrictSV = strict;
    for (const char* sample :
         {"accepted_copying_its_input_twice.py", "accepted_changing_the_mode_of_a_copy_by_any_name.py",
          "accepted_copying_its_input_with_its_owner.rb"})
      EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << (strict ? " with StrictSV 1\n" : "\n") << Report;
  }
}

// A solution costs the same on every judging machine: its run-time sizes its pools for the one processor that it has,
// and it cannot take more.
TEST_F(TJudgingTest, ASolverRunsOnOneProcessor) {
  for (const bool strict : {false, true}) {
    Configuration.StrictSV = strict;
    for (const char* sample : {"accepted_on_one_processor.cpp", "accepted_on_one_processor.java",
                               "accepted_on_one_processor.cs", "accepted_on_one_processor.py"})
      EXPECT_EQ(Judge(Send(sample)), VAccept) << sample << (strict ? " with StrictSV 1\n" : "\n") << Report;
  }
}

TEST_F(TJudgingTest, LimitsAndViolationsHaveTheirVerdicts) {
  EXPECT_EQ(Judge(Send("memory_limit.cpp")), VRejectML) << Report;
  EXPECT_EQ(Judge(Send("runtime_error_in_a_second_thread.java")), VRejectRE) << Report;
  EXPECT_EQ(Judge(Send("security_violation.cpp")), VRejectSV) << Report;
  EXPECT_EQ(Judge(Send("presentation_error.cpp")), VRejectPE);
  EXPECT_THAT(Report, HasSubstr("... cut after 64 KB"));
  EXPECT_LT(Report.size(), 70000);

  Configuration.MachineTimeLimitFix = 5;
  EXPECT_EQ(Judge(Send("time_limit.cpp")), VRejectTL) << Report;
  EXPECT_EQ(Judge(Send("time_limit_asleep.cpp")), VRejectTL) << Report;
  EXPECT_THAT(Report, HasSubstr("Attempt.Problem.TimeLimit = 100 (с учётом MachineTimeLimitFix)"));
  // It is charged the time of all its threads and processes, of which those that it started spin for 300 ms while the
  // first ones wait. Bound to one processor, they burn no more than that in all, and end before the run's 400 ms. On
  // two or more, they would burn that much on each, and be stopped when all together had burnt 400 ms.
  TAttempt& everywhere = Send("time_limit_on_every_core.cpp");
  EXPECT_EQ(Judge(everywhere), VRejectTL) << Report;
  EXPECT_GT(everywhere.FTIMEHIT, 100);
  EXPECT_LT(everywhere.FTIMEHIT, 400);

  // A percent that would leave no time is not used, and the report says what was.
  for (const int percent : {0, -5}) {
    Configuration.MachineTimeLimitFix = percent;
    EXPECT_EQ(Judge(Send("wrong_answer.cpp")), VRejectWA);
    EXPECT_THAT(Report, testing::AllOf(HasSubstr("Attempt.Problem.TimeLimit = 2000\r\n"),
                                       HasSubstr("MachineTimeLimitFix = 100\r\n")));
  }
}

// The run's files lie in memory, as its heap does.
TEST_F(TJudgingTest, WhatASolverKeepsInItsFilesCountsAsItsMemory) {
  Change("update DPROBLEM set FMEMORYLIMITNATIVE = 65000");
  TAttempt& attempt = Send("memory_limit_kept_in_a_file.cpp");
  EXPECT_EQ(Judge(attempt), VRejectML) << Report;
  EXPECT_GT(attempt.FMEMORYHIT, (60 + 55) * 1024);
  EXPECT_EQ(Judge(Send("accepted_from_file.cpp")), VAccept) << Report;
}

TEST_F(TJudgingTest, OfACompilationErrorAParticipantReadsOnlyTheCompilersWords) {
  EXPECT_EQ(Judge(Send("compilation_error.cpp")), VRejectCE);
  EXPECT_THAT(Report,
              testing::AllOf(HasSubstr("was not declared"), Not(HasSubstr("Attempt.")), Not(HasSubstr("input.txt"))));
  EXPECT_EQ(Judge(Send("compilation_error.cpp", AdminId)), VRejectCE);
  EXPECT_THAT(Report, HasSubstr("Attempt.Verdict = Compilation Error\r\n"));
}

// The site wraps a C# program in an entry of its own, which must change neither what compiles nor what runs.
TEST_F(TJudgingTest, ACSharpProgramCompilesExactlyAsTheCompilerAloneWouldHaveIt) {
  const std::pair<const char*, const char*> samples[] = {{"compilation_error_with_an_async_main.cs", "CS5001"},
                                                         {"compilation_error_with_two_mains.cs", "CS0017"}};
  for (const auto& [sample, error] : samples) {
    EXPECT_EQ(Judge(Send(sample)), VRejectCE) << sample << "\n" << Report;
    EXPECT_THAT(Report, HasSubstr(error)) << sample;
  }
  // A checker is the one file that it was built into, and answers through the exit code of its own Main.
  ASSERT_EQ(BuildChecker("checker_of_words.cs"), VAccept) << Report;
  EXPECT_EQ(Judge(Send("accepted.cs")), VAccept) << Report;
  EXPECT_EQ(Judge(Send("wrong_answer.cs")), VRejectWA) << Report;
}

// Mono's compiler does not pull in its Cyrillic code pages. Without them C# is judged as Mono does by itself, which is
// right for ASCII, and start-up says what is missing.
TEST_F(TJudgingTest, WithoutCodePage1251CSharpIsStillJudged) {
  const TTemporaryDirectory libraries;
  Compilers.clear();
  ReadConfigurationFile();
  DetectCompilers("/usr/bin", libraries / "lib");
  EXPECT_THAT(Log(ErrorLogName), HasSubstr("Mono lacks " + libraries / "lib/mono/4.5/I18N.Other.dll"));
  EXPECT_EQ(Judge(Send("accepted.cs")), VAccept) << Report;
}

TEST_F(TJudgingTest, NothingThatASolverWritesReachesTheCheckerOrALaterTest) {
  TAttempt& attempt = Send("wrong_answer_after_tampering.py");
  EXPECT_EQ(Judge(attempt), VRejectWA) << Report;
  EXPECT_EQ(attempt.FTESTID, NegativeTest);
  EXPECT_THAT(Report, testing::AllOf(HasSubstr("-17\n5\n"), Not(HasSubstr("root:"))));
}

TEST_F(TJudgingTest, ASolverIsConfinedOnEveryTestAndUnderEveryRunner) {
  EXPECT_EQ(Judge(Send("accepted_though_it_tries_the_network_later.cpp")), VAccept) << Report;
  EXPECT_EQ(Judge(Send("accepted_though_it_looks_for_the_answer.py")), VAccept) << Report;
  EXPECT_EQ(Judge(Send("runtime_error_after_flooding.py")), VRejectRE) << Report.substr(0, 200);
  EXPECT_LT(Report.size(), 70000);
}

TEST_F(TJudgingTest, OfWhatACheckerWritesOnlyItsCommentIsKept) {
  ASSERT_EQ(BuildChecker("checker_that_comments.py"), VAccept) << Report;
  EXPECT_EQ(Judge(Send("accepted.py")), VRejectWA);
  EXPECT_THAT(Report, testing::StartsWith("---------- report.txt ----------\r\nnot what the jury had in mind\n\r\n"));
  EXPECT_THAT(Report, Not(HasSubstr("scribbled")));
}

TEST_F(TJudgingTest, TheNewestApprovedCheckerJudges) {
  EXPECT_EQ(BuildChecker("compilation_error.cpp"), VRejectCE);
  EXPECT_EQ(BuildChecker("runtime_error.cpp"), VInternalCI);
  EXPECT_THAT(Report, HasSubstr("-ochecker.exe checker.cpp"));
  EXPECT_EQ(Judge(Send("wrong_answer.py")), VRejectWA);

  EXPECT_EQ(BuildChecker("checker_that_gives_up.py"), VAccept) << Report;
  EXPECT_EQ(Judge(Send("accepted.py")), VAccept) << Report;
  EXPECT_EQ(Judge(Send("wrong_answer.py")), VInternalCI);

  Change("delete from DTEST");
  EXPECT_EQ(Judge(Send("accepted.py")), VInternalCI);
}

TEST_F(TJudgingTest, WhatThisMachineCannotCompileIsLeftToOneThatCan) {
  const std::vector<TCompiler> all = Compilers;
  std::erase_if(Compilers, [](const TCompiler& each) { return each.Syntax != TSyntaxNumber::Python; });
  TAttempt& ruby = Send("accepted.rb");
  EXPECT_EQ(Judge(ruby), VWaitingC);
  EXPECT_EQ(Judge(Send("accepted.py")), VAccept) << "a native checker needs no compiler";

  Compilers = all;
  Configuration.Machine = 2;
  EXPECT_EQ(Judge(ruby), VAccept);
  EXPECT_EQ(ruby.FMACHINE, 2);
}

TEST_F(TJudgingTest, OneSubmissionACycleTheOldestFirstAndNoneOfAnotherMachine) {
  TAttempt& foreign = Send("accepted.py");
  TAttempt& unfinished = Send("accepted.py");
  TAttempt& waiting = Send("accepted.py");
  Change("update DATTEMPT set FVERDICT = 2, FMACHINE = 9 where FID = " + std::to_string(foreign.FID));
  Change("update DATTEMPT set FVERDICT = 2 where FID = " + std::to_string(unfinished.FID));
  EXPECT_EQ(Judge(unfinished), VAccept);
  EXPECT_EQ(VerdictOf(waiting), VWaiting);
  EXPECT_EQ(Judge(waiting), VAccept);
  EXPECT_EQ(Judge(foreign), VChecking);
}

TEST_F(TJudgingTest, AResultIsDroppedWhenTheRowChangedMeanwhile) {
  TAttempt& attempt = Send("accepted.cpp");
  Clock.DuringPause = [&] { Must(Executor.AttemptSuspend(attempt)); };
  EXPECT_EQ(Judge(attempt), VSuspended);
  EXPECT_EQ(Report, "");
}

TEST_F(TJudgingTest, NoOrphanAndNoExceptionBlocksTheQueue) {
  TAttempt& withoutProblem = Submit(FirstProblemId + 1, UserId, TSyntaxNumber::Python, "");
  TAttempt& withoutAuthor = Send("accepted.py", UserId + 1);
  Change("delete from DPROBLEMWATCH");
  EXPECT_EQ(Judge(withoutProblem), VInternalError);
  EXPECT_EQ(Judge(withoutAuthor), VAccept);

  std::filesystem::create_directory(Root / "workarea/solver.rb");
  EXPECT_EQ(Judge(Send("accepted.rb")), VInternalError);
  EXPECT_THAT(Log(ProduceLogName), HasSubstr("EXCEPTION in TThreadDebugger.PerformAttempt !"));

  Change("update DJUDGE set FVERDICT = 3");
  EXPECT_EQ(Judge(Send("accepted.py")), VWaiting) << "without an approved checker";
}

TEST_F(TJudgingTest, WithoutConfinementSubmissionsWaitAndTheLogSaysWhy) {
  std::filesystem::rename(Root / "bin", Root / "away");
  TThreadDebugger restarted(Database.Engine, Clock);
  TBackgroundTask task(TThreadDebugger::ClassName, Database.Engine);
  TAttempt& attempt = Send("accepted.py");
  restarted.PerformAttempts(task);
  EXPECT_EQ(VerdictOf(attempt), VWaiting);
  EXPECT_THAT(Log(ErrorLogName), HasSubstr("Nothing can be judged: "));

  std::filesystem::rename(Root / "away", Root / "bin");
  restarted.PerformAttempts(task);
  EXPECT_EQ(VerdictOf(attempt), VAccept);
}

TEST_F(TJudgingTest, WhatDoesNotFitOnTheDiskWaitsWithoutHoldingUpTheRest) {
  TAttempt& compiled = Send("accepted.dpr");
  TAttempt& next = Send("accepted.py");
  Clock.DuringPause = [&] { std::filesystem::create_symlink("/dev/full", Root / "workarea/input.txt"); };
  EXPECT_EQ(Judge(compiled), VWaiting);
  EXPECT_EQ(VerdictOf(next), VAccept);
  EXPECT_THAT(Log(ErrorLogName), HasSubstr("No space left on device"));

  Clock.DuringPause = [] {};
  EXPECT_EQ(Judge(compiled), VAccept);
}

TEST_F(TJudgingTest, AWorkAreaThatCannotBeWrittenCostsNobodyAVerdict) {
  TAttempt& attempt = Send("accepted.py");
  std::filesystem::rename(Root / "workarea", Root / "away");
  EXPECT_EQ(Judge(attempt), VWaiting);
  EXPECT_EQ(Judge(attempt), VWaiting);
  EXPECT_THAT(Log(ErrorLogName), HasSubstr("make the work area writable"));

  std::filesystem::rename(Root / "away", Root / "workarea");
  EXPECT_EQ(Judge(attempt), VAccept);
}

TEST_F(TJudgingTest, ADatabaseThatGoesAwayInMidJudgingCostsNobodyAVerdict) {
  TAttempt& attempt = Send("accepted.dpr");
  Clock.DuringPause = [&] {
    TEngine other(Database.File, "SYSDBA", "");
    Must(Write(other, Sql("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> current_connection")));
  };
  EXPECT_EQ(Judge(attempt), VWaiting) << Report;
  EXPECT_THAT(Log(ProduceLogName), HasSubstr("ERROR IN TThreadDebugger.PerformAttempt.JudgeGetCheckerTgtByID: "));

  Clock.DuringPause = [] {};
  EXPECT_EQ(Judge(attempt), VAccept);
}

TEST_F(TJudgingTest, AQueueThatCannotBeReadIsLoggedUnderTheNameOfItsRead) {
  const struct {
    void (TThreadDebugger::*perform)(TBackgroundTask&);
    std::string_view line;
  } cases[] = {{&TThreadDebugger::PerformAttempts, "ERROR IN TThreadDebugger.PerformAttempts.AttemptSelectSortIDD_R: "},
               {&TThreadDebugger::PerformJudges, "ERROR IN TThreadDebugger.PerformJudges.JudgeSelectSortIDD_R: "}};
  for (const auto& [perform, line] : cases) {
    TDirective anything(Recycle, SILENCE);
    Must(Executor.DirectiveGetByID(anything));  // attached again after the last case
    TEngine other(Database.File, "SYSDBA", "");
    Must(Write(other, Sql("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> current_connection")));
    TBackgroundTask task(TThreadDebugger::ClassName, Database.Engine);
    (Thread.*perform)(task);
    EXPECT_THAT(Log(ProduceLogName), HasSubstr(line));
  }
}

TEST_F(TJudgingTest, StoppingEndsTheRunningProgramAndStoresNoVerdict) {
  Change("update DPROBLEM set FTIMELIMITNATIVE = 2000000000");
  TAttempt& attempt = Send("time_limit_asleep.cpp");
  {
    const std::jthread judging([this](const std::stop_token& stop) { Thread.Execute(stop); });
    while (!FileExists(Root / "workarea/solver.exe") || !FileExists(Root / "workarea/input_stdin.txt"))
      std::this_thread::yield();
  }
  EXPECT_EQ(VerdictOf(attempt), VWaiting);
}

TEST_F(TJudgingTest, AnAdministratorsSolutionSetsAutomaticLimits) {
  TProblem problem(Recycle, FirstProblemId);
  Change("update DPROBLEM set FAUTOLIMITS = 1");
  EXPECT_EQ(Judge(Send("accepted.py")), VAccept);
  TAttempt& jury = Send("accepted.dpr", AdminId);
  EXPECT_EQ(Judge(jury), VAccept);

  Must(Executor.ProblemGetByID(problem));
  EXPECT_EQ(problem.FTIMELIMITNATIVE, std::max(3 * jury.FTIMEHIT, 100));
  EXPECT_EQ(problem.FMEMORYLIMITNATIVE, 5 * jury.FMEMORYHIT);
  EXPECT_EQ(problem.FTIMELIMITCUSTOM, 4000);

  Configuration.MachineTimeLimitFix = 300;
  EXPECT_EQ(Judge(Send("accepted.dpr", AdminId)), VAccept);
  Must(Executor.ProblemGetByID(problem));
  EXPECT_GE(problem.GetTimeLimit(TSyntaxNumber::Pas), 100);
}

}  // namespace
}  // namespace velmarion
