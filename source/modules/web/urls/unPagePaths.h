// Every path that the site serves, each as the test that its page answers requests with.
#pragma once

#include <string_view>

#include "modules/web/http/unRequest.h"

namespace velmarion {

// Matches a request whose language and parameters have been taken off its path.
struct TPagePath {
  // Without a language prefix or parameters, as ParseRequestUrl leaves the Document. It is a view,
  // so it must point at text that outlives the object, such as a literal.
  std::string_view Path;
  // A second spelling of the same page; links are built from Path, so this one only has to be
  // recognised. Empty when the page has none.
  std::string_view Alias;

  // Looks at the path alone: neither the command nor the parameters count, so a page that treats
  // GET and POST differently has to tell them apart itself.
  bool operator()(const TIdHTTPRequestInfoFromApache& request) const {
    // Whole paths are compared, case included, so "/contest" does not take "/contestlist". Without
    // the check for an empty alias, an empty Document would match each page that has no alias.
    return request.Document == Path || (!Alias.empty() && request.Document == Alias);
  }
};

// Matches a plain GET of anything below a directory.
struct TDirectoryPath {
  // Has to end in a slash, because it is matched as a prefix: "/images/" does not take
  // "/imagesold/a.png", which "/images" would.
  std::string_view Path;

  bool operator()(const TIdHTTPRequestInfoFromApache& request) const {
    // Parameters cut from the path count too. Outside "/distros/", "/images/a-b.png" becomes
    // "/images/a.png" with the parameter "b" and no longer matches, so files served this way need
    // names without a dash before the last dot.
    return request.Command == "GET" && request.Params.Empty() && request.Document.starts_with(Path);
  }
};

// The builders in unUrls.cpp take their paths from these same constants, so changing one there
// moves the link and the test together. A path must hold no dash, since ParseRequestUrl would cut
// it off as the start of the parameters.
inline constexpr TPagePath IsAboutPath{"/about"};
inline constexpr TPagePath IsAttemptCreatePath{"/attemptcreate"};
inline constexpr TPagePath IsAttemptDeletePath{"/attemptdelete"};
inline constexpr TPagePath IsAttemptListPath{"/attemptlist"};
inline constexpr TPagePath IsAttemptRejudgePath{"/attemptrejudge"};
inline constexpr TPagePath IsAttemptReportTxtPath{"/attemptreporttxt"};
inline constexpr TPagePath IsAttemptSolverSrcPath{"/attemptsolversrc"};
inline constexpr TPagePath IsAttemptSolverSrcLineNumsPath{"/attemptsolversrclinenums"};
inline constexpr TPagePath IsAttemptSuspendPath{"/attemptsuspend"};
inline constexpr TPagePath IsContestPath{"/contest"};
inline constexpr TPagePath IsContestAcceptListPath{"/contestacceptlist"};
inline constexpr TPagePath IsContestAttemptListPath{"/contestattemptlist"};
inline constexpr TPagePath IsContestCreatePath{"/contestcreate"};
inline constexpr TPagePath IsContestDeletePath{"/contestdelete"};
inline constexpr TPagePath IsContestDiscussPath{"/contestdiscuss"};
inline constexpr TPagePath IsContestListPath{"/contestlist"};
inline constexpr TPagePath IsContestPropsPath{"/contestprops"};
inline constexpr TPagePath IsContestScoreboardPath{"/contestscoreboard"};
inline constexpr TPagePath IsContestScoreboardGridPath{"/contestscoreboardgrid"};
inline constexpr TPagePath IsDirectivePath{"/directive"};
// ErrorUrl links here with the low half of a status as "err".
inline constexpr TPagePath IsErrorPath{"/error"};
inline constexpr TPagePath IsFigureCreatePath{"/figurecreate"};
inline constexpr TPagePath IsFigureDeletePath{"/figuredelete"};
// FigureImageRuUrl writes the first form into statements that are kept, so it has to go on being
// answered along with the alias.
inline constexpr TPagePath IsFigureImageRuPath{"/figureimageru", "/figureimage"};
inline constexpr TPagePath IsFigureListPath{"/figurelist"};
inline constexpr TPagePath IsForumPath{"/forum"};
inline constexpr TPagePath IsForumListPath{"/forumlist"};
inline constexpr TPagePath IsGuidePath{"/guide"};
// HelpUrl adds the question as "q" and repeats its number after "#".
inline constexpr TPagePath IsHelpPath{"/help"};
// What remains of "/ru/" or "/en/" once the language is taken off, because the slash after the
// prefix is kept.
inline constexpr TPagePath IsIndexPath{"/"};
inline constexpr TPagePath IsJudgeCheckerSrcPath{"/judgecheckersrc"};
inline constexpr TPagePath IsJudgeCheckerSrcLineNumsPath{"/judgecheckersrclinenums"};
inline constexpr TPagePath IsJudgeCreatePath{"/judgecreate"};
inline constexpr TPagePath IsJudgeDeletePath{"/judgedelete"};
inline constexpr TPagePath IsJudgeListPath{"/judgelist"};
inline constexpr TPagePath IsJudgeReportTxtPath{"/judgereporttxt"};
// NumberContentUrl links here with the Russian prefix whatever language the page is in.
inline constexpr TPagePath IsNumberContentPath{"/numbercontent"};
inline constexpr TPagePath IsPrintCreatePath{"/printcreate"};
inline constexpr TPagePath IsPrintListPath{"/printlist"};
inline constexpr TPagePath IsPrintSolverSrcPath{"/printsolversrc"};
inline constexpr TPagePath IsPrintSolverSrcLineNumsPath{"/printsolversrclinenums"};
inline constexpr TPagePath IsProblemPath{"/problem"};
inline constexpr TPagePath IsProblemAcceptListPath{"/problemacceptlist"};
inline constexpr TPagePath IsProblemAttemptListPath{"/problemattemptlist"};
inline constexpr TPagePath IsProblemClearPath{"/problemclear"};
// Reached with the three collection ids in the path from ProblemCreateUrl, and without them from
// ProblemCreateFormUrl.
inline constexpr TPagePath IsProblemCreatePath{"/problemcreate"};
inline constexpr TPagePath IsProblemDeletePath{"/problemdelete"};
inline constexpr TPagePath IsProblemDiscussPath{"/problemdiscuss"};
inline constexpr TPagePath IsProblemParticipantListPath{"/problemparticipantlist"};
inline constexpr TPagePath IsProblemProps1Path{"/problemprops1"};
inline constexpr TPagePath IsProblemProps2Path{"/problemprops2"};
inline constexpr TPagePath IsProblemRejudgePath{"/problemrejudge"};
inline constexpr TPagePath IsProblemStatementEnPath{"/problemstatementen"};
inline constexpr TPagePath IsProblemStatementRuPath{"/problemstatementru"};
inline constexpr TPagePath IsProblemSuspendPath{"/problemsuspend"};
inline constexpr TPagePath IsProblemWatchClearPath{"/problemwatchclear"};
inline constexpr TPagePath IsProblemWatchRejudgePath{"/problemwatchrejudge"};
inline constexpr TPagePath IsProblemWatchSuspendPath{"/problemwatchsuspend"};
// The alias answers links that end in a file name. "/problemzipdownload-pid-10-sum.zip" loses all
// between its first dash and its last dot, which leaves "/problemzipdownload.zip", the parameter
// pid=10 and a bare "sum".
inline constexpr TPagePath IsProblemZipDownloadPath{"/problemzipdownload", "/problemzipdownload.zip"};
inline constexpr TPagePath IsProblemZipUploadPath{"/problemzipupload"};
inline constexpr TPagePath IsSectionPath{"/section"};
inline constexpr TPagePath IsSectionCreatePath{"/sectioncreate"};
inline constexpr TPagePath IsSectionDeletePath{"/sectiondelete"};
inline constexpr TPagePath IsSectionDiscussPath{"/sectiondiscuss"};
inline constexpr TPagePath IsSectionListPath{"/sectionlist"};
inline constexpr TPagePath IsSectionPropsPath{"/sectionprops"};
inline constexpr TPagePath IsSignInPath{"/signin"};
inline constexpr TPagePath IsSignOutPath{"/signout"};
inline constexpr TPagePath IsSignUpPath{"/signup"};
inline constexpr TPagePath IsTestCreatePath{"/testcreate"};
inline constexpr TPagePath IsTestDeletePath{"/testdelete"};
inline constexpr TPagePath IsTestInputTxtPath{"/testinputtxt"};
inline constexpr TPagePath IsTestListPath{"/testlist"};
inline constexpr TPagePath IsTestPatternTxtPath{"/testpatterntxt"};
inline constexpr TPagePath IsTopicPath{"/topic"};
inline constexpr TPagePath IsTopicCreatePath{"/topiccreate"};
inline constexpr TPagePath IsTopicDeletePath{"/topicdelete"};
inline constexpr TPagePath IsTopicPropsPath{"/topicprops"};
inline constexpr TPagePath IsTopicStuffCreatePath{"/topicstuffcreate"};
inline constexpr TPagePath IsTopicStuffDelete1Path{"/topicstuffdelete1"};
inline constexpr TPagePath IsUserPath{"/user"};
inline constexpr TPagePath IsUserAcceptListPath{"/useracceptlist"};
inline constexpr TPagePath IsUserAttemptListPath{"/userattemptlist"};
inline constexpr TPagePath IsUserCreatePath{"/usercreate"};
inline constexpr TPagePath IsUserDeletePath{"/userdelete"};
inline constexpr TPagePath IsUserListPath{"/userlist"};
inline constexpr TPagePath IsUserListCsvUploadPath{"/userlistcsvupload"};
inline constexpr TPagePath IsUserProps1Path{"/userprops1"};
inline constexpr TPagePath IsUserProps2Path{"/userprops2"};
inline constexpr TPagePath IsUserProps3Path{"/userprops3"};
inline constexpr TPagePath IsUserProps4Path{"/userprops4"};
inline constexpr TPagePath IsVolumePath{"/volume"};
inline constexpr TPagePath IsVolumeCreatePath{"/volumecreate"};
inline constexpr TPagePath IsVolumeDeletePath{"/volumedelete"};
inline constexpr TPagePath IsVolumeDiscussPath{"/volumediscuss"};
inline constexpr TPagePath IsVolumeListPath{"/volumelist"};
inline constexpr TPagePath IsVolumePropsPath{"/volumeprops"};

// TakePathParams tests for this very prefix to leave names of downloads whole, so
// "/distros/a-1.zip" arrives here unchanged and without parameters.
inline constexpr TDirectoryPath IsDistroPath{"/distros/"};
// Links to images, scripts and styles have StaticVersion as their first directory; the prefix test
// lets it through as part of the rest of the path.
inline constexpr TDirectoryPath IsImagePath{"/images/"};
inline constexpr TDirectoryPath IsScriptPath{"/scripts/"};
inline constexpr TDirectoryPath IsStylePath{"/styles/"};

}  // namespace velmarion
