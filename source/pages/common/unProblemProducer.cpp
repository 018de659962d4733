#include "pages/common/unProblemProducer.h"

#include "modules/web/panels/unProblemPanels.h"

namespace velmarion {

bool TProblemProducer::LoadProblem(int id) {
  Problem.FID = id;
  if (!Step(Executor.ProblemGetByID(Problem))) return false;
  SettleListContext();
  return true;
}

bool TProblemProducer::LoadProblem() { return ReadId("pid", Problem.FID) && LoadProblem(Problem.FID); }

bool TProblemProducer::LoadProblemWithDiscussion() {
  return LoadProblem() && LoadTopic(*Problem.DiscussTopic, Problem.FDISCUSSID) && LoadOwnWatch(*Problem.DiscussTopic);
}

// Every problem is in a section.
void TProblemProducer::SettleListContext() {
  if (Kind().Group != TContextGroup::Sections && Kind().Of(Problem).FID == 0) ListContext = SectionKind.DefaultContext;
}

std::string TProblemProducer::UncheckReadyMessage(TText purpose) const {
  return Text({"Чтобы {0}, снимите отметку &quot;Готова&quot; в {1}.",
               "Uncheck &quot;Ready&quot; checkbox in {1} in order to {0}."},
              Text(purpose), Link(Url(ProblemProps1Url), Text({"настройках задачи", "problem properties"})));
}

void TProblemProducer::WriteProblemHeading(TText heading) { WriteHeading(Text(heading), {Link(Url(), ProblemName())}); }

void TProblemProducer::WriteSideBox() {
  if (IsAdmin) WriteProblemAdminBox(*this, Problem, ListContext);
  WriteProblemVisitorBox(*this, Problem);
}

}  // namespace velmarion
