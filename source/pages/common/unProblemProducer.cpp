/*
 * Gives the pages about one problem their common ground: loading it with its discussion and
 * collections, and writing the headings, links and side boxes around it. Problem and ListContext
 * are the shared state from which the tab, the list's kind and the URLs are worked out, so a page
 * loads the problem before it uses them.
 */
#include "pages/common/unProblemProducer.h"

#include "modules/web/panels/unProblemPanels.h"

namespace velmarion {

bool TProblemProducer::LoadProblem(int id) {
  Problem.FID = id;
  if (!Step(Executor.ProblemGetByID(Problem))) return false;
  // Has to follow the fetch, since it looks at which collections the loaded problem is in.
  SettleListContext();
  return true;
}

bool TProblemProducer::LoadProblem() { return ReadId("pid", Problem.FID) && LoadProblem(Problem.FID); }

bool TProblemProducer::LoadProblemWithDiscussion() {
  return LoadProblem() && LoadTopic(*Problem.DiscussTopic, Problem.FDISCUSSID) && LoadOwnWatch(*Problem.DiscussTopic);
}

bool TProblemProducer::LoadCollections(const TProblem& problem) {
  // The fetches below find their rows by these ids, so the ids are set first.
  problem.Contest->FID = problem.FCONTESTID;
  problem.Section->FID = problem.FSECTIONID;
  problem.Volume->FID = problem.FVOLUMEID;
  return Step(Executor.ContestGetByID(*problem.Contest)) && Step(Executor.SectionGetByID(*problem.Section)) &&
         Step(Executor.VolumeGetByID(*problem.Volume));
}

TStatus TProblemProducer::ReadOwnProblemWatch() {
  Problem.Watch->FPROBLEMID = Problem.FID;
  Problem.Watch->FAUTHORID = User.FID;
  // Hands back the raw status instead of passing it through Step, so the caller decides what a
  // missing watch means.
  return Executor.ProblemWatchGetByPIDAID(*Problem.Watch);
}

// Every problem is in a section.
void TProblemProducer::SettleListContext() {
  // If the link names a volume order but the problem's volume id is 0, the context becomes the
  // default one of sections. A section context is left as it is.
  if (Kind().Group != TContextGroup::Sections && Kind().Of(Problem).FID == 0) ListContext = SectionKind.DefaultContext;
}

bool TProblemProducer::MayEnter(const TContest& contest) const {
  return IsAdmin || contest.GetPhase(CreatedAt) != TContestPhase::NotStarted;
}

void TProblemProducer::RenderUncheckReady(TText purpose) {
  // The placeholders below are numbered because the languages differ in order: Russian puts the
  // purpose before the link, English the link before the purpose.
  const std::string properties = Link(Url(ProblemProps1Url), Text({"настройках задачи", "problem properties"}));
  RenderMessage(PageTemplate, Tab(),
                Text({"Чтобы {0}, снимите отметку &quot;Готова&quot; в {1}.",
                      "Uncheck &quot;Ready&quot; checkbox in {1} in order to {0}."},
                     Text(purpose), properties));
}

std::string TProblemProducer::DeletePartLink(TText noun, std::string_view name, std::string_view url) const {
  const std::string caption = Text({"удалить", "delete"});
  // Only a problem that is not ready gets a link that carries the url, after a confirmation; a
  // ready one gets an alert that says what to do first.
  if (!Problem.IsReady())
    return ConfirmLink(caption, Text({"Удалить {} {}?", "Sure to delete {} {}?"}, Text(noun), name), url);
  return AlertLink(caption, Text({R"(Чтобы удалить {}, снимите отметку "Готова" в настройках задачи!)",
                                  R"(Uncheck "Ready" checkbox in problem properties in order to delete the {}!)"},
                                 Text(noun)));
}

void TProblemProducer::WriteProblemHeading(TText heading) { WriteHeading(Text(heading), {Link(Url(), ProblemName())}); }

void TProblemProducer::WriteListHeading(std::string_view heading, TText kind) {
  WriteHeading(
      heading,
      {Link(Kind().ListUrl(Language), Text(Kind().ListTitle)), Link(ListUrl(), Kind().Of(Problem).GetName(Language))},
      Text(kind));
}

void TProblemProducer::WriteSideBox() {
  if (IsAdmin) WriteProblemAdminBox(*this, Problem, ListContext);
  WriteProblemVisitorBox(*this, Problem);
}

}  // namespace velmarion
