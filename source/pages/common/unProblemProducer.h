#pragma once

#include <string>

#include "modules/web/producers/unPageProducer.h"

namespace velmarion {

// A page about one problem, reached from one of the lists that hold it.
class TProblemProducer : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;

 protected:
  // Also settles ListContext, since the problem may not be in the kind of list that the link names.
  [[nodiscard]] bool LoadProblem(int id);
  // The problem that "pid" names.
  [[nodiscard]] bool LoadProblem();
  // The same with its discussion, as the side column needs it.
  [[nodiscard]] bool LoadProblemWithDiscussion();
  void SettleListContext();

  const TCollectionKind& Kind() const { return CollectionKindOf(ListContext); }
  TTab Tab() const { return ProblemTabByContext(ListContext); }
  std::string_view ProblemName() const { return Problem.GetName(Language); }
  // The URL of one of the problem's other pages, or of the problem's own.
  std::string Url(const TContextUrl<TProblem>& page) const { return page(Problem, ListContext, Language); }
  std::string Url() const { return ProblemUrl(Problem, ListContext, Language); }

  // Why something is refused while the problem is Ready; `purpose` is "изменить условие задачи", "change statement".
  std::string UncheckReadyMessage(TText purpose) const;

  // For WriteCapBox: the heading under a link back to the problem.
  void WriteProblemHeading(TText heading);
  // The administrator's box and the visitor's.
  void WriteSideBox() override;

  TProblem Problem{Recycle};
  TListContext ListContext = ReadProblemContext();
};

}  // namespace velmarion
