#include "modules/core/text/unText.h"
#include "modules/core/unFileNames.h"
#include "modules/web/urls/unRequestUrl.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The picture of a figure. A statement may name it by its number alone, and so survives being moved to another problem.
class TFigureImageRuPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsFigureImageRuPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    Figure.FNUMBER = TextToIntDef(Param("n"), 1);
    TStatus found = FindFigure();
    if (found == TStatus::ISC_STREAM_EOF) {
      SetPidFromReferer(Request);
      found = FindFigure();
    }
    std::string image;
    if (!Step(found) || !Step(Executor.FigureGetImageRuByID(Figure, image))) return ReportPageError(*this);

    Send(GetImageMimeType(image));
    Response.Expires = CreatedAt.PlusYears(1);
    Response.Content = std::move(image);
  }

  // A figure is as secret as its statement, so before the contest's start it is not there. Neither is one that a
  // deleted problem left behind: that may have been the draft of a problem still to come.
  TStatus FindFigure() {
    Figure.FPROBLEMID = Problem.FID = ReadHex("pid", 0);
    if (const TStatus status = Executor.ProblemGetByID(Problem); !Succeeded(status)) return status;
    TContest contest(Recycle, Problem.FCONTESTID);
    if (const TStatus status = Executor.ContestGetByID(contest); !Succeeded(status)) return status;
    return MayEnter(contest) ? Executor.FigureGetByPIDNUM(Figure) : TStatus::ISC_STREAM_EOF;
  }

  TFigure Figure{Recycle};
};

}  // namespace

const TProducerClassObject FigureImageRuPage = PageClass<TFigureImageRuPR>;

}  // namespace velmarion
