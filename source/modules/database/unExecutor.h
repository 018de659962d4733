#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "modules/core/entities/unEntity.h"
#include "modules/core/unStatus.h"
#include "platform/unDateTime.h"

namespace velmarion {

class TDirective;
class TEngine;
class TNumber;

// The part of a list that a paged read returns.
struct TRows {
  int Count = 0;
  int Skip = 0;
};

constexpr TRows AllRows{0xFFFFFF, 0};

// Pages count from 1, and a lower number gives the first.
constexpr TRows PageRows(int page, int rowsPerPage) {
  const int64_t skip = int64_t{std::max(page, 1) - 1} * rowsPerPage;
  return {rowsPerPage, static_cast<int>(std::min<int64_t>(skip, AllRows.Count))};
}

// Every read and write of the database. An executor is cheap and belongs to one thread; each method holds the engine's
// lock while it runs and returns its first failure. By the method's name:
//   GetByKey   fills the entity from the row with that key and marks it loaded. Without such a row it gives
//              ISC_STREAM_EOF and changes nothing. With a string it reads only that blob, empty if it was never
//              written.
//   _NX        does so for each item of a pack; an item without a row stays unloaded and is no failure.
//   Select     appends one loaded entity per row to the pack, made in the pack's arena.
//   Create     gives the entity a new FID, stores it with its content, and marks it loaded once that is committed.
//   the rest   write the row FID in one transaction, and succeed when there is no such row.
class TExecutor : public TRecycleObject {
 public:
  TExecutor(TEngine& engine, TRecycle& recycle) : TRecycleObject(recycle), Engine(engine) {}

  // Unloaded entities in the executor's arena, for links to rows that are known only by id.
  TContest& NewContest(int id);
  TSection& NewSection(int id);
  TVolume& NewVolume(int id);
  TProblem& NewProblem(int id);
  TProblemWatch& NewProblemWatch(int id);
  TForum& NewForum(int id);

  // Each copies a loaded source that has the key of `dest`, and gives ISC_STREAM_EOF for any other, or for none.
  static TStatus UserCopyByID(const TUser* source, TUser& dest);
  static TStatus TopicCopyByID(const TTopic* source, TTopic& dest);
  static TStatus TopicWatchCopyByTIDAID(const TTopicWatch* source, TTopicWatch& dest);
  static TStatus TopicReplyCopyByID(const TTopicReply* source, TTopicReply& dest);

  // Users

  TStatus UserGetCount(int& count);
  TStatus UserSelectSortACC_R(TRows rows, TUsersPack& users);  // most problems solved first
  TStatus UserSelectSortRGD_R(TRows rows, TUsersPack& users);  // newest first
  TStatus UserSelectSortNMQ_R(TRows rows, TUsersPack& users);  // by name
  TStatus UserGetByID(TUser& user);
  TStatus UserGetByID_NX(const TUsersPack& users);
  TStatus UserGetByNMH(TUser& user);  // by FNAMEHSH
  TStatus UserCreate(TUser& user);
  TStatus UserProps(const TUser& user);       // all but FREGISTERED, the counters, FSESSION and FANCHOR
  TStatus UserSetSession(const TUser& user);  // FIPADDRESS, FSESSION, FANCHOR
  // FPASSCRYPT, only while the row still holds `old`: a password set meanwhile stays.
  TStatus UserReplacePassCrypt(const TUser& user, std::string_view old);
  // The user's posts pass to the ancestor and take the two texts.
  TStatus UserDelete(const TUser& user, int ancestorId, std::string_view textRu, std::string_view textEn);

  // Contests, sections and volumes. NMR is FNAMERU, NME is FNAMEEN; row 0 holds the problems outside any other.

  TStatus ContestSelect(TContestsPack& contests, bool withRowZero);
  TStatus ContestGetByID(TContest& contest);
  TStatus ContestGetByNMR(TContest& contest);
  TStatus ContestGetByNME(TContest& contest);
  TStatus ContestGetActualDataByID(TContest& contest, std::string& snapshot);
  TStatus ContestGetFrozenDataByID(TContest& contest, std::string& snapshot);
  TStatus ContestCreate(TContest& contest);
  TStatus ContestProps(const TContest& contest);  // FDISCUSSID too
  TStatus ContestSetDiscussID(const TContest& contest);
  TStatus ContestSetActualData(const TContest& contest, std::string_view snapshot);
  TStatus ContestSetFrozenData(const TContest& contest, std::string_view snapshot);
  TStatus ContestRemark(const TContest& contest, int remarkerDelta);
  TStatus ContestDelete(const TContest& contest);

  TStatus SectionSelect(TSectionsPack& sections, bool withRowZero);
  TStatus SectionGetByID(TSection& section);
  TStatus SectionGetByNMR(TSection& section);
  TStatus SectionGetByNME(TSection& section);
  TStatus SectionCreate(TSection& section);
  TStatus SectionProps(const TSection& section);  // FDISCUSSID too
  TStatus SectionSetDiscussID(const TSection& section);
  TStatus SectionDelete(const TSection& section);

  TStatus VolumeSelect(TVolumesPack& volumes, bool withRowZero);
  TStatus VolumeGetByID(TVolume& volume);
  TStatus VolumeGetByNMR(TVolume& volume);
  TStatus VolumeGetByNME(TVolume& volume);
  TStatus VolumeCreate(TVolume& volume);
  TStatus VolumeProps(const TVolume& volume);  // FDISCUSSID too
  TStatus VolumeSetDiscussID(const TVolume& volume);
  TStatus VolumeDelete(const TVolume& volume);

  // Problems. The lists go by the Russian prefix of that place, then the Russian name; DSA and DVA by difficulty first.

  TStatus ProblemSelectByCIDSortPCA_R(const TContest& contest, TRows rows, TProblemsPack& problems);
  TStatus ProblemSelectBySIDSortPSA_R(const TSection& section, TRows rows, TProblemsPack& problems);
  TStatus ProblemSelectBySIDSortDSA_R(const TSection& section, TRows rows, TProblemsPack& problems);
  TStatus ProblemSelectByVIDSortPVA_R(const TVolume& volume, TRows rows, TProblemsPack& problems);
  TStatus ProblemSelectByVIDSortDVA_R(const TVolume& volume, TRows rows, TProblemsPack& problems);
  TStatus ProblemGetByID(TProblem& problem);
  TStatus ProblemGetStatementRuByID(TProblem& problem, std::string& statement);
  TStatus ProblemGetStatementEnByID(TProblem& problem, std::string& statement);
  TStatus ProblemCreate(TProblem& problem);
  TStatus ProblemProps(const TProblem& problem);  // all but FCREATED and the counters
  TStatus ProblemSetDiscussID(const TProblem& problem);
  TStatus ProblemSetLimits(const TProblem& problem);  // FAUTOLIMITS and the eight limits
  TStatus ProblemSetStatements(const TProblem& problem, std::string_view statementRu, std::string_view statementEn);
  // These three act on all of the problem's submissions, and need FCONTESTID.
  TStatus ProblemClear(const TProblem& problem);
  TStatus ProblemRejudge(const TProblem& problem);
  TStatus ProblemSuspend(const TProblem& problem);
  TStatus ProblemDelete(const TProblem& problem);  // needs FCONTESTID, FSECTIONID, FVOLUMEID

  // Problem watches. PIDAID is FPROBLEMID with FAUTHORID.

  // Those whose FREMARKER is not 0, the largest first.
  TStatus ProblemWatchSelectSortRMK_R(TRows rows, TProblemWatchesPack& watches);
  TStatus ProblemWatchSelectByPID(const TProblem& problem, TProblemWatchesPack& watches);
  TStatus ProblemWatchGetByID(TProblemWatch& watch);
  TStatus ProblemWatchGetByPIDAID(TProblemWatch& watch);
  TStatus ProblemWatchGetByPIDAID_NX(const TProblemWatchesPack& watches);
  TStatus ProblemWatchCreate(TProblemWatch& watch);
  // These three act on all of the watch's submissions, and need FPROBLEMID.
  TStatus ProblemWatchClear(const TProblemWatch& watch);
  TStatus ProblemWatchRejudge(const TProblemWatch& watch);
  TStatus ProblemWatchSuspend(const TProblemWatch& watch);
  // Moves the counters of the watch, of its problem and of its author; needs FPROBLEMID and FAUTHORID.
  TStatus ProblemWatchRemark(const TProblemWatch& watch, int attemptsDelta, int acceptsDelta, int rejectsDelta,
                             int remarkerDelta);

  // Submissions. SortIDD is newest first, no order is oldest first; Pending are those waiting or being checked.

  TStatus AttemptSelectSortIDD_R(TRows rows, TAttemptsPack& attempts);
  TStatus AttemptSelectPendingSortIDD_R(TRows rows, TAttemptsPack& attempts);
  TStatus AttemptSelectByPID_R(const TProblem& problem, TRows rows, TAttemptsPack& attempts);
  TStatus AttemptSelectByPIDSortIDD_R(const TProblem& problem, TRows rows, TAttemptsPack& attempts);
  TStatus AttemptSelectByAIDSortIDD_R(const TUser& author, TRows rows, TAttemptsPack& attempts);
  TStatus AttemptSelectByPWIDSortIDD_R(const TProblemWatch& watch, TRows rows, TAttemptsPack& attempts);
  TStatus AttemptGetByID(TAttempt& attempt);
  TStatus AttemptGetSolverSrcByID(TAttempt& attempt, std::string& source);
  TStatus AttemptGetReportTxtByID(TAttempt& attempt, std::string& report);
  TStatus AttemptCreate(TAttempt& attempt, std::string_view source);  // stored as waiting
  // Stores FVERDICT and FMACHINE if the row is still waiting. Only reading it back tells who holds it.
  TStatus AttemptCatch(const TAttempt& attempt);
  TStatus AttemptSetReportTxt(const TAttempt& attempt, std::string_view report);
  // These four need FPROBLEMID and FPROBLEMWATCHID.
  TStatus AttemptProps(const TAttempt& attempt);  // FTESTID, FTIMEHIT, FMEMORYHIT, FVERDICT
  TStatus AttemptRejudge(const TAttempt& attempt);
  TStatus AttemptSuspend(const TAttempt& attempt);
  TStatus AttemptDelete(const TAttempt& attempt);

  // Checkers, listed and claimed like submissions

  TStatus JudgeSelectSortIDD_R(TRows rows, TJudgesPack& judges);
  TStatus JudgeSelectPendingSortIDD_R(TRows rows, TJudgesPack& judges);
  TStatus JudgeSelectByPID_R(const TProblem& problem, TRows rows, TJudgesPack& judges);
  TStatus JudgeSelectByPIDSortIDD_R(const TProblem& problem, TRows rows, TJudgesPack& judges);
  TStatus JudgeGetByID(TJudge& judge);
  TStatus JudgeGetCheckerSrcByID(TJudge& judge, std::string& source);
  TStatus JudgeGetCheckerTgtByID(TJudge& judge, std::string& program);
  TStatus JudgeGetReportTxtByID(TJudge& judge, std::string& report);
  TStatus JudgeCreate(TJudge& judge, std::string_view source);
  TStatus JudgeCatch(const TJudge& judge);
  TStatus JudgeProps(const TJudge& judge);  // FVERDICT
  TStatus JudgeSetCheckerTgt(const TJudge& judge, std::string_view program);
  TStatus JudgeSetReportTxt(const TJudge& judge, std::string_view report);
  TStatus JudgeDelete(const TJudge& judge);

  // Tests and figures. NUM is FNUMBER.

  TStatus TestSelectByPIDSortNUM_R(const TProblem& problem, TRows rows, TTestsPack& tests);
  TStatus TestGetByID(TTest& test);
  TStatus TestGetInputTxtByID(TTest& test, std::string& input);
  TStatus TestGetPatternTxtByID(TTest& test, std::string& pattern);
  TStatus TestCreate(TTest& test, std::string_view input, std::string_view pattern);
  TStatus TestDelete(const TTest& test);

  TStatus FigureSelectByPIDSortNUM_R(const TProblem& problem, TRows rows, TFiguresPack& figures);
  TStatus FigureGetByID(TFigure& figure);
  TStatus FigureGetByPIDNUM(TFigure& figure);
  TStatus FigureGetImageRuByID(TFigure& figure, std::string& image);
  TStatus FigureGetImageEnByID(TFigure& figure, std::string& image);
  TStatus FigureCreate(TFigure& figure, std::string_view imageRu, std::string_view imageEn);
  TStatus FigureDelete(const TFigure& figure);

  // Forums, topics, topic watches and posts. TIDAID is FTOPICID with FAUTHORID.

  TStatus ForumSelect(TForumsPack& forums);
  TStatus ForumGetByID(TForum& forum);

  TStatus TopicSelectByFIDSortFCD_R(int forumId, TRows rows, TTopicsPack& topics);  // newest topic first
  TStatus TopicSelectByFIDSortLCD_R(int forumId, TRows rows, TTopicsPack& topics);  // latest post first
  TStatus TopicGetByID(TTopic& topic);
  TStatus TopicGetByID_NX(const TTopicsPack& topics);
  TStatus TopicCreate(TTopic& topic);
  TStatus TopicProps(const TTopic& topic);   // FFORUMID and the names
  TStatus TopicDelete(const TTopic& topic);  // needs FFORUMID

  TStatus TopicWatchGetByTIDAID(TTopicWatch& watch);
  TStatus TopicWatchGetByTIDAID_NX(const TTopicWatchesPack& watches);
  TStatus TopicWatchCreate(TTopicWatch& watch);
  TStatus TopicWatchSetChecked(const TTopicWatch& watch);  // FCHECKED, FREPLIESCOUNT
  TStatus TopicWatchSetFlags(const TTopicWatch& watch);    // FINFAV, FINREC, FINSUB

  TStatus TopicReplySelectByTIDSortCRA_R(int topicId, TRows rows, TTopicRepliesPack& replies);  // oldest first
  TStatus TopicReplyGetByID(TTopicReply& reply);
  TStatus TopicReplyGetByID_NX(const TTopicRepliesPack& replies);
  TStatus TopicReplyCreate(TTopicReply& reply);
  TStatus TopicReplyDelete(const TTopicReply& reply);  // needs FTOPICID, FFORUMID, FAUTHORID

  // Sign-up numbers, directives and print jobs

  TStatus NumberGetByID(TNumber& number);
  // Also deletes the address's older numbers beyond the `keep` newest, in the same transaction.
  TStatus NumberCreate(TNumber& number, int keep);
  TStatus NumberSetTriesCount(const TNumber& number);
  // Puts `token` in the place of FIPADDRESS if that is still `address`. Only reading it back tells who was first.
  TStatus NumberCatch(const TNumber& number, std::string_view address, std::string_view token);
  TStatus NumberDelete(const TNumber& number);        // only while FIPADDRESS is still the entity's
  TStatus NumberDeleteCreatedBefore(TDateTime time);  // at most 10,000 at a time

  TStatus DirectiveGetByID(TDirective& directive);
  TStatus DirectiveProps(const TDirective& directive);  // FNAME too

  TStatus PrintSelectByAIDSortIDD(const TUser& author, TPrintsPack& prints);
  TStatus PrintGetByID(TPrint& print);
  TStatus PrintGetSolverSrcByID(TPrint& print, std::string& source);
  TStatus PrintCreate(TPrint& print, std::string_view source);

  TEngine& Engine;
};

}  // namespace velmarion
