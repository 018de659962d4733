/*
 * Gathers the submissions of a contest problem by problem, since they are selected by problem, and
 * shows them to administrators as one table.
 */
#include "pages/contest/attempts/unContestAttemptsProducer.h"

namespace velmarion {

void TContestAttemptsProducer::Serve() {
  if (!IsGet()) return;

  const bool loaded = RequireAdmin() && ReadId("cid", Contest.FID) && Step(Executor.ContestGetByID(Contest)) &&
                      SelectAttempts() && Table.LoadLinks();
  if (!loaded) return ReportPageError(*this);
  Table.ListContext = ContestKind.DefaultContext;
  Render(FragmentTemplate);
}

bool TContestAttemptsProducer::SelectAttempts() {
  if (!Step(Executor.ProblemSelectByCIDSortPCA_R(Contest, AllRows, *Contest.Problems))) return false;
  for (const TProblem& problem : *Contest.Problems) {
    if (!Step(Executor.AttemptSelectByPIDSortIDD_R(problem, AllRows, Table.Attempts))) return false;
  }
  // Each selection is ordered only within its own problem, so the combined rows need sorting
  // again.
  SortAttemptsByIDDesc(Table.Attempts);
  return true;
}

}  // namespace velmarion
