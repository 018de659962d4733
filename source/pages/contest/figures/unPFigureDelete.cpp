#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Removes one figure and returns to the problem's page of figures.
class TFigureDeletePR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsFigureDeletePath;

 private:
  void Serve() override {
    if (!IsGet() || !RequireAdmin() || !ReadId("fid", Figure.FID)) return;  // silent: Apache answers

    const bool deleted = RequireAnchor() && Step(Executor.FigureGetByID(Figure)) && LoadProblem(Figure.FPROBLEMID) &&
                         Step(Executor.FigureDelete(Figure));
    if (!deleted) return ReportPageError(*this);
    Redirect(Url(FigureCreateUrl));
  }

  TFigure Figure{Recycle};
};

}  // namespace

const TProducerClassObject FigureDeletePage = PageClass<TFigureDeletePR>;

}  // namespace velmarion
