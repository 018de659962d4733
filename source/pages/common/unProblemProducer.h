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
  // Its contest, section and volume.
  [[nodiscard]] bool LoadCollections(const TProblem& problem);
  // Into Problem.Watch; the reader has one from the first visit to the problem on.
  TStatus ReadOwnProblemWatch();
  void SettleListContext();
  // Until a contest starts, its problems are for administrators alone.
  bool MayEnter(const TContest& contest) const;

  const TCollectionKind& Kind() const { return CollectionKindOf(ListContext); }
  TTab Tab() const { return ProblemTabByContext(ListContext); }
  std::string_view ProblemName() const { return Problem.GetName(Language); }
  // The URL of one of the problem's other pages, or of the problem's own.
  std::string Url(const TContextUrl<TProblem>& page) const { return page(Problem, ListContext, Language); }
  std::string Url(const TActionUrl<TContextUrl<TProblem>>& action) const {
    return action(User, Problem, ListContext, Language);
  }
  std::string Url() const { return ProblemUrl(Problem, ListContext, Language); }
  // The first page of the list that the problem was reached from.
  std::string ListUrl() const { return Kind().FirstPageUrl(Kind().Of(Problem), ListContext, Language); }

  // Says why something is refused while the problem is Ready; `purpose` is "изменить условие задачи", "change
  // statement".
  void RenderUncheckReady(TText purpose);
  // The link that deletes a test, a figure or a checker called `name` (plain text), unless the problem is Ready.
  std::string DeletePartLink(TText noun, std::string_view name, std::string_view url) const;

  // For WriteCapBox: the heading under a link back to the problem.
  void WriteProblemHeading(TText heading);
  // The same under links to that list, which must be loaded, and to all of its kind.
  void WriteListHeading(std::string_view heading, TText kind = {});
  // The administrator's box and the visitor's.
  void WriteSideBox() override;

  TProblem Problem{Recycle};
  TListContext ListContext = ReadProblemContext();
};

}  // namespace velmarion
