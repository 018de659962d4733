// Every link that the site writes. The results are ready for an attribute: query pairs are joined by "&amp;".
// A page's form posts to the page's own URL unless there is a FormUrl for it. For a pager, pass AnyPage as the page.
// The link of an action, a page that changes data when it is opened, is written for the signed-in user given first.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unStatus.h"
#include "modules/web/urls/unHelpQuestion.h"
#include "modules/web/urls/unPagePaths.h"
#include "modules/web/urls/unUrlForms.h"

namespace velmarion {

// Pages without parameters.
inline constexpr TPlainUrl AboutUrl{IsAboutPath.Path};
// No path is spelled out in these constants: each takes the Path member of a constant declared
// elsewhere, so a page that moves keeps its links after a rebuild. `inline` makes every source
// that includes the header share one object, and `constexpr` has it built at compile time.
inline constexpr TPlainUrl ContestCreateUrl{IsContestCreatePath.Path};
inline constexpr TPlainUrl ContestListUrl{IsContestListPath.Path};
inline constexpr TPlainUrl DirectiveUrl{IsDirectivePath.Path};
inline constexpr TPlainUrl ForumListUrl{IsForumListPath.Path};
inline constexpr TPlainUrl IndexUrl{IsIndexPath.Path};
inline constexpr TPlainUrl PrintCreateUrl{IsPrintCreatePath.Path};
inline constexpr TPlainUrl PrintListUrl{IsPrintListPath.Path};
inline constexpr TPlainUrl SectionCreateUrl{IsSectionCreatePath.Path};
inline constexpr TPlainUrl SectionListUrl{IsSectionListPath.Path};
inline constexpr TPlainUrl UserCreateUrl{IsUserCreatePath.Path};
inline constexpr TPlainUrl UserListCsvUploadUrl{IsUserListCsvUploadPath.Path};
inline constexpr TPlainUrl VolumeCreateUrl{IsVolumeCreatePath.Path};
inline constexpr TPlainUrl VolumeListUrl{IsVolumeListPath.Path};
inline constexpr TSignUrl SignInUrl{IsSignInPath.Path};
// The outer braces build the action wrapper and the inner ones the link form inside it. SignInUrl
// has no wrapper and so one pair of braces; signing out is an action, so the same form sits inside
// TActionUrl. The other actions below are nested in the same way.
inline constexpr TActionUrl<TSignUrl> SignOutUrl{{IsSignOutPath.Path}};
inline constexpr TSignUrl SignUpUrl{IsSignUpPath.Path};

// Contests, sections and volumes.
inline constexpr TCollectionUrl ContestUrl{IsContestPath.Path, "cid"};
// The second value names the query parameter that carries the id. Contests, sections and volumes
// are all passed as TCollection, so the type cannot tell them apart: the caller has to pick the
// constant that suits the collection, or a section's id would go out as "cid".
inline constexpr TIdUrl<TCollection> ContestAcceptListUrl{IsContestAcceptListPath.Path, "cid"};
inline constexpr TIdUrl<TCollection> ContestAttemptListUrl{IsContestAttemptListPath.Path, "cid"};
// Opening such a link does the work at once: TCollectionDeleteProducer deletes on a GET. That is
// why TAttemptTable puts its own action links behind a question with ConfirmLink.
inline constexpr TActionUrl<TIdUrl<TCollection>> ContestDeleteUrl{{IsContestDeletePath.Path, "cid"}};
inline constexpr TActionUrl<TIdUrl<TCollection>> ContestDiscussUrl{{IsContestDiscussPath.Path, "cid"}};
inline constexpr TIdUrl<TCollection> ContestPropsUrl{IsContestPropsPath.Path, "cid"};
// The two scoreboards give their form a path and no parameter name, unlike the links around them,
// and differ only in that path.
inline constexpr TScoreboardUrl ContestScoreboardUrl{IsContestScoreboardPath.Path};
inline constexpr TScoreboardUrl ContestScoreboardGridUrl{IsContestScoreboardGridPath.Path};
inline constexpr TCollectionUrl SectionUrl{IsSectionPath.Path, "sid"};
inline constexpr TActionUrl<TIdUrl<TCollection>> SectionDeleteUrl{{IsSectionDeletePath.Path, "sid"}};
inline constexpr TActionUrl<TIdUrl<TCollection>> SectionDiscussUrl{{IsSectionDiscussPath.Path, "sid"}};
inline constexpr TIdUrl<TCollection> SectionPropsUrl{IsSectionPropsPath.Path, "sid"};
inline constexpr TCollectionUrl VolumeUrl{IsVolumePath.Path, "vid"};
inline constexpr TActionUrl<TIdUrl<TCollection>> VolumeDeleteUrl{{IsVolumeDeletePath.Path, "vid"}};
inline constexpr TActionUrl<TIdUrl<TCollection>> VolumeDiscussUrl{{IsVolumeDiscussPath.Path, "vid"}};
inline constexpr TIdUrl<TCollection> VolumePropsUrl{IsVolumePropsPath.Path, "vid"};

// Problems and what belongs to them.
inline constexpr TActionUrl<TIdUrl<TProblem>> ProblemDiscussUrl{{IsProblemDiscussPath.Path, "pid"}};
// Pages that create or list figures, judges and tests take the problem and "pid", because a new
// entity has no id yet and a list has many. The deletes below take the entity itself and a
// parameter of its own.
inline constexpr TContextUrl<TProblem> FigureCreateUrl{IsFigureCreatePath.Path, "pid"};
inline constexpr TContextUrl<TProblem> FigureListUrl{IsFigureListPath.Path, "pid"};
inline constexpr TContextUrl<TProblem> JudgeCreateUrl{IsJudgeCreatePath.Path, "pid"};
inline constexpr TContextUrl<TProblem> JudgeListUrl{IsJudgeListPath.Path, "pid"};
inline constexpr TContextUrl<TProblem> ProblemAcceptListUrl{IsProblemAcceptListPath.Path, "pid"};
inline constexpr TContextUrl<TProblem> ProblemAttemptListUrl{IsProblemAttemptListPath.Path, "pid"};
inline constexpr TActionUrl<TContextUrl<TProblem>> ProblemClearUrl{{IsProblemClearPath.Path, "pid"}};
inline constexpr TActionUrl<TContextUrl<TProblem>> ProblemDeleteUrl{{IsProblemDeletePath.Path, "pid"}};
inline constexpr TContextUrl<TProblem> ProblemParticipantListUrl{IsProblemParticipantListPath.Path, "pid"};
inline constexpr TContextUrl<TProblem> ProblemProps1Url{IsProblemProps1Path.Path, "pid"};
inline constexpr TContextUrl<TProblem> ProblemProps2Url{IsProblemProps2Path.Path, "pid"};
inline constexpr TActionUrl<TContextUrl<TProblem>> ProblemRejudgeUrl{{IsProblemRejudgePath.Path, "pid"}};
inline constexpr TContextUrl<TProblem> ProblemStatementEnUrl{IsProblemStatementEnPath.Path, "pid"};
inline constexpr TContextUrl<TProblem> ProblemStatementRuUrl{IsProblemStatementRuPath.Path, "pid"};
inline constexpr TActionUrl<TContextUrl<TProblem>> ProblemSuspendUrl{{IsProblemSuspendPath.Path, "pid"}};
inline constexpr TContextUrl<TProblem> ProblemZipDownloadUrl{IsProblemZipDownloadPath.Path, "pid"};
inline constexpr TContextUrl<TProblem> ProblemZipUploadUrl{IsProblemZipUploadPath.Path, "pid"};
inline constexpr TContextUrl<TProblem> TestCreateUrl{IsTestCreatePath.Path, "pid"};
inline constexpr TContextUrl<TProblem> TestListUrl{IsTestListPath.Path, "pid"};
// From here the key is a TProblemWatch, not the problem. A submission carries both FPROBLEMID and
// FPROBLEMWATCHID, and "pwid" wants the second.
inline constexpr TContextUrl<TProblemWatch> AttemptCreateUrl{IsAttemptCreatePath.Path, "pwid"};
inline constexpr TContextUrl<TProblemWatch> AttemptListUrl{IsAttemptListPath.Path, "pwid"};
inline constexpr TActionUrl<TContextUrl<TProblemWatch>> ProblemWatchClearUrl{{IsProblemWatchClearPath.Path, "pwid"}};
inline constexpr TActionUrl<TContextUrl<TProblemWatch>> ProblemWatchRejudgeUrl{
    {IsProblemWatchRejudgePath.Path, "pwid"}};
inline constexpr TActionUrl<TContextUrl<TProblemWatch>> ProblemWatchSuspendUrl{
    {IsProblemWatchSuspendPath.Path, "pwid"}};
inline constexpr TActionUrl<TContextUrl<TFigure>> FigureDeleteUrl{{IsFigureDeletePath.Path, "fid"}};
inline constexpr TActionUrl<TContextUrl<TJudge>> JudgeDeleteUrl{{IsJudgeDeletePath.Path, "jid"}};
// "tid" is a test here and a topic among the forum links, just as "fid" is a figure above and a
// forum there. The name has a meaning only together with the path, so the two cannot be read by
// shared code that looks at the parameter alone.
inline constexpr TActionUrl<TContextUrl<TTest>> TestDeleteUrl{{IsTestDeletePath.Path, "tid"}};
// These three share one type so that a single lambda in TAttemptTable::Actions can call each of
// them, with the signed-in user, the submission, the list context, the order of users, the view to
// return to and the language.
inline constexpr TActionUrl<TAttemptActionUrl> AttemptDeleteUrl{{IsAttemptDeletePath.Path}};
inline constexpr TActionUrl<TAttemptActionUrl> AttemptRejudgeUrl{{IsAttemptRejudgePath.Path}};
inline constexpr TActionUrl<TAttemptActionUrl> AttemptSuspendUrl{{IsAttemptSuspendPath.Path}};

// Stored texts.
inline constexpr TTextViewUrl<TAttempt> AttemptReportTxtUrl{IsAttemptReportTxtPath.Path, "aid"};
// PlaceOf() uses the path as well: it drops the first character and puts the rest into the id of
// the element that the text is loaded into. Two views of one entity therefore need different
// paths, and an empty path would make substr(1) throw.
inline constexpr TTextViewUrl<TAttempt> AttemptSolverSrcUrl{IsAttemptSolverSrcPath.Path, "aid"};
// A source and its line numbers are two views, loaded into two elements side by side, hence a pair
// of links for each kind of source. Reports and test files have one view each.
inline constexpr TTextViewUrl<TAttempt> AttemptSolverSrcLineNumsUrl{IsAttemptSolverSrcLineNumsPath.Path, "aid"};
// A print's id travels as "aid", the same name as a submission's; here only the entity type keeps
// the two apart.
inline constexpr TTextViewUrl<TPrint> PrintSolverSrcUrl{IsPrintSolverSrcPath.Path, "aid"};
inline constexpr TTextViewUrl<TPrint> PrintSolverSrcLineNumsUrl{IsPrintSolverSrcLineNumsPath.Path, "aid"};
inline constexpr TTextViewUrl<TJudge> JudgeCheckerSrcUrl{IsJudgeCheckerSrcPath.Path, "jid"};
inline constexpr TTextViewUrl<TJudge> JudgeCheckerSrcLineNumsUrl{IsJudgeCheckerSrcLineNumsPath.Path, "jid"};
inline constexpr TTextViewUrl<TJudge> JudgeReportTxtUrl{IsJudgeReportTxtPath.Path, "jid"};
inline constexpr TTextViewUrl<TTest> TestInputTxtUrl{IsTestInputTxtPath.Path, "tid"};
inline constexpr TTextViewUrl<TTest> TestPatternTxtUrl{IsTestPatternTxtPath.Path, "tid"};

// Forums.
inline constexpr TDiscussionUrl<TForum> ForumUrl{IsForumPath.Path, "fid"};
inline constexpr TDiscussionUrl<TTopic> TopicUrl{IsTopicPath.Path, "tid"};
// A topic still to be created has no id, so this link names the forum that will hold it. In the
// same way TopicStuffCreateUrl names the topic, while TopicStuffDelete1Url names the reply itself,
// by "trid".
inline constexpr TIdUrl<TForum> TopicCreateUrl{IsTopicCreatePath.Path, "fid"};
inline constexpr TActionUrl<TIdUrl<TTopic>> TopicDeleteUrl{{IsTopicDeletePath.Path, "tid"}};
inline constexpr TIdUrl<TTopic> TopicPropsUrl{IsTopicPropsPath.Path, "tid"};
inline constexpr TIdUrl<TTopic> TopicStuffCreateUrl{IsTopicStuffCreatePath.Path, "tid"};
inline constexpr TActionUrl<TIdUrl<TTopicReply>> TopicStuffDelete1Url{{IsTopicStuffDelete1Path.Path, "trid"}};

// Users.
inline constexpr TActionUrl<TIdUrl<TUser>> UserDeleteUrl{{IsUserDeletePath.Path, "uid"}};
inline constexpr TIdUrl<TUser> UserProps1Url{IsUserProps1Path.Path, "uid"};
inline constexpr TIdUrl<TUser> UserProps2Url{IsUserProps2Path.Path, "uid"};
inline constexpr TIdUrl<TUser> UserProps3Url{IsUserProps3Path.Path, "uid"};
inline constexpr TIdUrl<TUser> UserProps4Url{IsUserProps4Path.Path, "uid"};
inline constexpr TUserAttemptsUrl UserAcceptListUrl{IsUserAcceptListPath.Path};
inline constexpr TUserAttemptsUrl UserAttemptListUrl{IsUserAttemptListPath.Path};

// Only the problem's id may be relied on: TAttemptTable::WatchLink passes a TProblem made from an
// id and never loaded. It gives TSubView::Own with the submission's FPROBLEMWATCHID as `watchId`,
// which opens the submissions of that row's author and not the reader's.
std::string ProblemUrl(const TProblem& problem, TListContext context, TSubView view, int watchId, TLanguage language);
// The problem as its forms and actions return to it: with the reader's own submissions.
std::string ProblemUrl(const TProblem& problem, TListContext context, TLanguage language);
// The three ids are plain ints in the order contest, section, volume, so a swapped pair still
// compiles.
std::string ProblemCreateUrl(int contestId, int sectionId, int volumeId, TListContext context, TLanguage language);
// Takes no collection ids, unlike the link to the page, so the address that the form posts to
// cannot carry them.
std::string ProblemCreateFormUrl(TListContext context, TLanguage language);
std::string ProblemZipDownloadFormUrl(const TProblem& problem, std::string_view fileName, TLanguage language);
std::string FigureImageRuUrl(const TFigure& figure, const TProblem& problem, TLanguage language);

// An order of users is a TListContext too, such as UsersByAccepts, the same type as a context of
// problems such as SectionByPrefix. The compiler will not notice one passed for the other.
std::string UserListUrl(TListContext order, int page, TLanguage language);
std::string UserListPagerUrl(TListContext order, TLanguage language);
std::string UserUrl(const TUser& user, TListContext order, TSubView view, TLanguage language);
// `mustHaveCookies` is "yes" or empty.
std::string GuideUrl(const TUser& user, TListContext order, std::string_view mustHaveCookies, TLanguage language);
// Alone among these functions it is not told the language, so a caller cannot make the link depend
// on it.
std::string NumberContentUrl(const TNumber& number);

std::string HelpUrl(THelpQuestion question, TLanguage language);
std::string ErrorUrl(TStatus status, TLanguage language);

std::string DistroUrl(std::string_view fileName, TLanguage language);
std::string ImageDirUrl(TLanguage language);
std::string ImageUrl(std::string_view fileName, TLanguage language);
std::string ScriptDirUrl(TLanguage language);
std::string StyleDirUrl(TLanguage language);

}  // namespace velmarion
