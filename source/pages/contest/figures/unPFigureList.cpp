#include "modules/core/text/unEscape.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// A problem's figures, each with the tag that shows it in a statement.
class TFigureListPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsFigureListPath;

 private:
  static constexpr int Columns = 4;

  void Serve() override {
    if (!IsGet()) return;

    const bool loaded =
        RequireAdmin() && LoadProblem() && Step(Executor.FigureSelectByPIDSortNUM_R(Problem, AllRows, Figures));
    if (!loaded) return ReportPageError(*this);
    Render(FragmentTemplate);
  }

  void WriteMainBox() override {
    if (Figures.Empty()) return;
    TTable table;
    table.Title(Text({"Рисунки", "Figures"}), Columns);
    for (const TFigure& figure : Figures) AddFigure(table, figure);
    Write(table);
  }

  void AddFigure(TTable& table, const TFigure& figure) const {
    const std::string url = FigureImageRuUrl(figure, Problem, Language);
    const std::string deleteLink = DeletePartLink({"рисунок", "figure"}, fmt::format(R"("{}")", figure.FNUMBER),
                                                  FigureDeleteUrl(User, figure, ListContext, Language));
    table.Row({TCell(std::to_string(figure.FNUMBER)).Right().Width(17),
               TCell(HtmlEncode(fmt::format(R"(<img src="{}" border="0" />)", url))).Width(65),
               TCell(deleteLink).Width(8), TCell().Width(10)});
    table.Row(
        {TCell(), TCell(fmt::format(R"(<img src="{}" alt="" border="0" />)", url)).Class("back").Columns(Columns - 1)});
  }

  TFiguresPack Figures{Recycle};
};

}  // namespace

const TProducerClassObject FigureListPage = PageClass<TFigureListPR>;

}  // namespace velmarion
