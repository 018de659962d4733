/*
 * Loads a problem's submissions for an administrator and renders them as a table.
 */
#include "pages/contest/attempts/unProblemAttemptsProducer.h"

namespace velmarion {

void TProblemAttemptsProducer::Serve() {
  if (!IsGet()) return;

  const bool loaded = RequireAdmin() && LoadProblem() &&
                      Step(Executor.AttemptSelectByPIDSortIDD_R(Problem, AllRows, Table.Attempts)) && Table.LoadLinks();
  if (!loaded) return ReportPageError(*this);
  Table.ListContext = ListContext;
  // The bulk actions touch all submissions of the problem, so they are not offered above a table
  // that shows only the accepted ones.
  if (!Table.IsAcceptedOnly()) {
    Table.OfferBulkActions(QuestionAbout({"все попытки задачи ", "all submissions of problem "}, ProblemName()),
                           {Url(ProblemRejudgeUrl), Url(ProblemSuspendUrl), Url(ProblemClearUrl)});
  }
  Render(FragmentTemplate);
}

}  // namespace velmarion
