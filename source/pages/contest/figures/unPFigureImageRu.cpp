#include "modules/core/text/unText.h"
#include "modules/core/unFileNames.h"
#include "modules/web/producers/unProducer.h"
#include "modules/web/urls/unRequestUrl.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The picture of a figure. A statement may name it by its number alone, and so survives being moved to another problem.
class TFigureImageRuPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsFigureImageRuPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    Figure.FNUMBER = TextToIntDef(Param("n"), 1);
    if (FindFigure() && !Figure.Loaded) SetPidFromReferer(Request);
    std::string image;
    const bool loaded = (Figure.Loaded || FindFigure()) && Step(Executor.FigureGetImageRuByID(Figure, image));
    if (!loaded) return ReportPageError(*this);

    Send(GetImageMimeType(image));
    Response.Expires = CreatedAt.PlusYears(1);
    Response.Content = std::move(image);
  }

  bool FindFigure() {
    Figure.FPROBLEMID = ReadHex("pid", 0);
    return Step(IgnoreStreamEof(Executor.FigureGetByPIDNUM(Figure)));
  }

  TFigure Figure{Recycle};
};

}  // namespace

const TProducerClassObject FigureImageRuPage = PageClass<TFigureImageRuPR>;

}  // namespace velmarion
