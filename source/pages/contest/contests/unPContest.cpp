#include "modules/web/panels/unCollectionPanels.h"
#include "pages/common/collections/unCollectionProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// A contest: its clock, its problems and, for administrators, its submissions.
class TContestPR final : public TCollectionProducer {
 public:
  explicit TContestPR(const TPageCall& call) : TCollectionProducer(call, ContestTable) {}
  static constexpr auto Accepts = IsContestPath;

 private:
  void WriteSideBox() override {
    WriteContestTimeBox(*this, static_cast<const TContest&>(Collection));
    WriteCollectionBoxes();
  }

  void WriteMainBox() override {
    TCollectionProducer::WriteMainBox();
    if (IsAdmin && !Collection.Problems->Empty()) WriteSubmissions();
  }

  void WriteSubmissions() {
    const auto view = [&](TSubView shown, TText caption) {
      return Link(ContestUrl(Collection, ListContext, PageNumber, shown, Language), Text(caption));
    };
    WriteParagraph(Join(" / ", {view(TSubView::ContestAccepted, {"Принятые попытки", "Accepted submissions"}),
                                view(TSubView::ContestAll, {"Все попытки", "All submissions"})}));

    switch (ReadSubView(TSubView::Contest)) {
      case TSubView::ContestAccepted:
        return Write(Fragment("ajax_contestacceptlist", ContestAcceptListUrl(Collection, Language)));
      case TSubView::ContestAll:
        return Write(Fragment("ajax_contestattemptlist", ContestAttemptListUrl(Collection, Language)));
      default: return;
    }
  }

  // A contest has one order, and keeps the difficulty of its problems to itself.
  void WriteOrders() override {}
  std::string UntriedMark(const TProblem& /*problem*/) const override { return {}; }

  TSubView ProblemView() const override { return TSubView::ProblemParticipants; }
  TText SummaryTitle() const override {
    return IsAdmin ? TText{"Администратор", "Administrator"} : TCollectionProducer::SummaryTitle();
  }

  std::string Summary(const TProblem& problem) const override {
    if (!IsAdmin) return TCollectionProducer::Summary(problem);
    return Join(" / ", {ProblemLink(problem, TSubView::ProblemParticipants, Text({"пытавшиеся", "participants"})),
                        ProblemLink(problem, TSubView::ProblemAccepted, Text({"принятые", "accepted"})),
                        ProblemLink(problem, TSubView::ProblemAll, Text({"все", "all"}))});
  }
};

}  // namespace

const TProducerClassObject ContestPage = PageClass<TContestPR>;

}  // namespace velmarion
