#pragma once

#include <set>
#include <string>

#include "modules/web/producers/unPageProducer.h"
#include "pages/common/collections/unCollectionTable.h"

namespace velmarion {

// One contest, section or volume with one page of its problems and the reader's standing on each.
// As it stands it is the page of a section or a volume; the contest's overrides what differs.
class TCollectionProducer : public TPageProducer {
 public:
  TCollectionProducer(const TPageCall& call, const TCollectionTable& table);

 protected:
  void WriteSideBox() override;
  void WriteMainBox() override;
  // The administrator's box and the visitor's.
  void WriteCollectionBoxes();

  virtual void WriteOrders();

  // What a problem's link opens.
  virtual TSubView ProblemView() const { return TSubView::Own; }
  virtual std::string UntriedMark(const TProblem& problem) const;
  virtual TText SummaryTitle() const { return {"Вкратце", "In short"}; }
  virtual std::string Summary(const TProblem& problem) const;

  // A link that shows whether the reader has opened the problem before.
  std::string ProblemLink(const TProblem& problem, TSubView view, std::string_view html) const;

  const TCollectionTable& Table;
  TCollection& Collection;
  const TListContext ListContext;
  const int PageNumber;

 private:
  void Serve() final;
  bool LoadOwnWatches();
  bool FindFinishedContests();

  void WriteTitle() final;
  void WriteCapBox() final;
  void WriteNoProblems();
  void WriteProblems();
  std::string Mark(const TProblem& problem) const;
  std::string DiscussionLink(const TProblem& problem) const;

  std::set<int> FinishedContests;
};

}  // namespace velmarion
