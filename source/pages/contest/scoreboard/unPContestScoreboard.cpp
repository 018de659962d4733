/*
 * Renders the page around a contest's scoreboard. It loads only the contest, for the title and the
 * address of the grid, and leaves the standings to the fragment.
 */
#include "modules/web/producers/unPageProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The frame into which the script loads the scoreboard's grid.
class TContestScoreboardPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsContestScoreboardPath;

 private:
  void Serve() override {
    if (!IsGet()) return;
    if (!ReadId("cid", Contest.FID) || !Step(Executor.ContestGetByID(Contest))) return ReportPageError(*this);
    Render(FrameTemplate);
  }

  void WriteTitle() override { WriteSiteTitle(Contest.GetName(Language)); }

  void WriteMainBox() override {
    // With p equal to 1 the grid's address asks for the printable version.
    Write(Fragment("ajax_contestscoreboardgrid", ContestScoreboardGridUrl(Contest, Param("p") == "1", Language)));
  }

  TContest Contest{Recycle};
};

}  // namespace

const TProducerClassObject ContestScoreboardPage = PageClass<TContestScoreboardPR>;

}  // namespace velmarion
