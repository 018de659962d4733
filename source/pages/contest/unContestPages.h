// The pages of contests, problems, submissions, checkers and the print queue.
// Each is defined by the source named after it: AttemptCreatePage in unPAttemptCreate.cpp.
#pragma once

#include "modules/web/producers/unProducerClassObject.h"

namespace velmarion {

// A const object at namespace scope has internal linkage unless it is declared extern. The source
// that defines a page must therefore see this declaration before the definition, or repeat extern
// there; otherwise the object stays private to that source and its users fail to link.
extern const TProducerClassObject AttemptCreatePage;
extern const TProducerClassObject AttemptDeletePage;
extern const TProducerClassObject AttemptListPage;
extern const TProducerClassObject AttemptRejudgePage;
extern const TProducerClassObject AttemptReportTxtPage;
extern const TProducerClassObject AttemptSolverSrcPage;
// ServeText and ServeLineNumbers each take their own loader argument, so a listing and its column
// of numbers must be given the same one, or the column would count the lines of another text.
extern const TProducerClassObject AttemptSolverSrcLineNumsPage;
extern const TProducerClassObject AttemptSuspendPage;
// The list is sorted by name without the final Page, so the bare name comes first in its group. By
// the naming rule above, this one is defined in unPContest.cpp.
extern const TProducerClassObject ContestPage;
extern const TProducerClassObject ContestAcceptListPage;
extern const TProducerClassObject ContestAttemptListPage;
extern const TProducerClassObject ContestCreatePage;
extern const TProducerClassObject ContestDeletePage;
extern const TProducerClassObject ContestDiscussPage;
extern const TProducerClassObject ContestListPage;
extern const TProducerClassObject ContestPropsPage;
extern const TProducerClassObject ContestScoreboardPage;
extern const TProducerClassObject ContestScoreboardGridPage;
extern const TProducerClassObject FigureCreatePage;
extern const TProducerClassObject FigureDeletePage;
extern const TProducerClassObject FigureImageRuPage;
extern const TProducerClassObject FigureListPage;
extern const TProducerClassObject JudgeCheckerSrcPage;
extern const TProducerClassObject JudgeCheckerSrcLineNumsPage;
extern const TProducerClassObject JudgeCreatePage;
extern const TProducerClassObject JudgeDeletePage;
extern const TProducerClassObject JudgeListPage;
extern const TProducerClassObject JudgeReportTxtPage;
extern const TProducerClassObject PrintCreatePage;
extern const TProducerClassObject PrintListPage;
extern const TProducerClassObject PrintSolverSrcPage;
extern const TProducerClassObject PrintSolverSrcLineNumsPage;
// Dynamic initialization has no set order between sources. The initializer of another global may
// take the address of a page, but must not count on the page being constructed already.
extern const TProducerClassObject ProblemPage;
extern const TProducerClassObject ProblemAcceptListPage;
extern const TProducerClassObject ProblemAttemptListPage;
extern const TProducerClassObject ProblemClearPage;
extern const TProducerClassObject ProblemCreatePage;
extern const TProducerClassObject ProblemDeletePage;
extern const TProducerClassObject ProblemDiscussPage;
extern const TProducerClassObject ProblemParticipantListPage;
extern const TProducerClassObject ProblemProps1Page;
extern const TProducerClassObject ProblemProps2Page;
extern const TProducerClassObject ProblemRejudgePage;
extern const TProducerClassObject ProblemStatementEnPage;
extern const TProducerClassObject ProblemStatementRuPage;
extern const TProducerClassObject ProblemSuspendPage;
extern const TProducerClassObject ProblemWatchClearPage;
extern const TProducerClassObject ProblemWatchRejudgePage;
extern const TProducerClassObject ProblemWatchSuspendPage;
extern const TProducerClassObject ProblemZipDownloadPage;
extern const TProducerClassObject ProblemZipUploadPage;
extern const TProducerClassObject TestCreatePage;
extern const TProducerClassObject TestDeletePage;
extern const TProducerClassObject TestInputTxtPage;
extern const TProducerClassObject TestListPage;
// A declaration without a definition still compiles; the linker reports it only when something
// uses the name.
extern const TProducerClassObject TestPatternTxtPage;

}  // namespace velmarion
