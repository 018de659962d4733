/*
 * Runs one executor operation on a submission, a watch or a problem and redirects to a page that
 * shows the result. Each Serve first loads what the redirect address needs, then calls Apply. A
 * failure on the way there gives the error page, and the operation is not run unless every earlier
 * step succeeded.
 */
#include "pages/contest/actions/unJudgingActions.h"

namespace velmarion {

void TAttemptActionProducer::Serve() {
  if (!IsGet() || !RequireAdmin() || !ReadId("aid", Attempt.FID)) return;  // silent: Apache answers

  // LoadWayBack comes before Apply because the operation may delete the submission that leads to
  // the author and the contest.
  const bool done = RequireAnchor() && Step(Executor.AttemptGetByID(Attempt)) && LoadProblem(Attempt.FPROBLEMID) &&
                    LoadWayBack() && Apply(Attempt);
  if (!done) return ReportPageError(*this);
  if (const std::string url = WayBack(); !url.empty()) Redirect(url);
}

// The tables that offer the actions lead back to the author's page or the contest's, so both must still be there.
bool TAttemptActionProducer::LoadWayBack() {
  Attempt.Author->FID = Attempt.FAUTHORID;
  Problem.Contest->FID = Problem.FCONTESTID;
  return Step(Executor.UserGetByID(*Attempt.Author)) && Step(Executor.ContestGetByID(*Problem.Contest));
}

std::string TAttemptActionProducer::WayBack() const {
  const TSubView view = ReadSubView(TSubView::Own);
  switch (view) {
    case TSubView::Contest:
    case TSubView::ContestAccepted:
    case TSubView::ContestAll: return ContestUrl(ContestKind.Of(Problem), ListContext, 1, view, Language);
    // Own is the table of one participant, so this address carries the watch; the problem's other
    // views pass 0.
    case TSubView::Own: return ProblemUrl(Problem, ListContext, view, Attempt.FPROBLEMWATCHID, Language);
    case TSubView::Problem:
    case TSubView::ProblemAccepted:
    case TSubView::ProblemAll:
    case TSubView::ProblemParticipants: return ProblemUrl(Problem, ListContext, view, 0, Language);
    case TSubView::User:
    case TSubView::UserAccepted:
    case TSubView::UserAll:
      // A user's page takes its list context from "us", not from ListContext, which serves the
      // problem and contest pages.
      return UserUrl(*Attempt.Author, ReadContext("us", TListContext::UsersByAccepts), view, Language);
    default: return {};
  }
}

void TWatchActionProducer::Serve() {
  TProblemWatch watch(Recycle);
  if (!IsGet() || !RequireAdmin() || !ReadId("pwid", watch.FID)) return;

  const bool done =
      RequireAnchor() && Step(Executor.ProblemWatchGetByID(watch)) && LoadProblem(watch.FPROBLEMID) && Apply(watch);
  if (!done) return ReportPageError(*this);
  Redirect(ProblemUrl(Problem, ListContext, TSubView::Own, watch.FID, Language));
}

void TProblemActionProducer::Serve() {
  if (!IsGet() || !RequireAdmin() || !ReadId("pid", Problem.FID)) return;

  // Problem stays filled in memory after Apply, so WayBack can still use it when the operation has
  // removed the problem.
  if (!RequireAnchor() || !LoadProblem(Problem.FID) || !Apply(Problem)) return ReportPageError(*this);
  Redirect(WayBack());
}

std::string TProblemActionProducer::WayBack() const {
  return ProblemUrl(Problem, ListContext, TSubView::ProblemAll, 0, Language);
}

}  // namespace velmarion
