/*
 * Writes a problem's test pairs as an HTML fragment. Serve loads the pairs, and WriteMainBox turns
 * each into a visible row and a hidden one with two empty boxes. The texts are not part of the
 * fragment: the scripts built by Toggle fetch them when a pair is opened, so the box ids in the
 * hidden row and in the scripts must agree.
 */
#include "modules/core/text/unEscape.h"
#include "modules/core/unFileNames.h"
#include "pages/common/attempts/unDetailRows.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// A problem's test pairs, each with a toggle that shows its two texts.
class TTestListPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsTestListPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    // The chain stops at the first failure, and its order matters: the selection needs the Problem
    // that LoadProblem fills.
    const bool loaded =
        RequireAdmin() && LoadProblem() && Step(Executor.TestSelectByPIDSortNUM_R(Problem, AllRows, Tests));
    if (!loaded) return ReportPageError(*this);
    Render(FragmentTemplate);
  }

  void WriteMainBox() override {
    // Without tests the fragment has no table at all, not even a heading.
    if (Tests.Empty()) return;
    TTable table;
    // The table has five columns, here 4 + 1. The widths of a test's row, 17 + 35 + 30 + 8 + 10,
    // add up to the same 100 as 90 + 10.
    table.Header({HeadingCell(Text({"Тестовые пары", "Test pairs"})).Center().Width(90).Columns(4),
                  TCell(OpenAllLinks()).Width(10)});
    for (const TTest& test : Tests) AddTest(table, test);
    Write(table);
  }

  // The script first hides its own link, then runs the opening script of each test, so one click
  // requests two texts per test.
  std::string OpenAllLinks() const {
    constexpr std::string_view LinksId = "m_testinputtxtoutputtxt_head_all";
    std::string script = HideScript(LinksId);
    for (const TTest& test : Tests) script.append(" ").append(Toggle(test).OpenScript());
    return Span(SwitchLinks("все", "drop.png", script), Id(LinksId));
  }

  void AddTest(TTable& table, const TTest& test) const {
    const TToggle toggle = Toggle(test);
    table.Row({TCell(std::to_string(test.FNUMBER)).Right().Width(17), TCell(FileLabel(test.FINPUTTXTFN)).Width(35),
               TCell(FileLabel(test.FPATTERNTXTFN)).Width(30), TCell(DeleteLink(test)).Width(8),
               TCell(ToggleLinks("текст", toggle)).Width(10)});
    // One empty cell, the input's box and the pattern's box over 3 columns make up the five.
    // PlaceOf gets the same arguments here as in Toggle, which is what makes a fetched text land
    // in its box.
    table.HiddenRow(toggle.BoxId(), {TCell(), CodeBox(PlaceOf(TestInputTxtUrl, test, Language).Id),
                                     TCell(CodeBox(PlaceOf(TestPatternTxtUrl, test, Language).Id)).Columns(3)});
  }

  TToggle Toggle(const TTest& test) const {
    const TTextPlace input = PlaceOf(TestInputTxtUrl, test, Language);
    const TTextPlace pattern = PlaceOf(TestPatternTxtUrl, test, Language);
    return {.Prefix = "m_testinputtxtoutputtxt",
            .Id = test.FID,
            .OnOpen = Join(" ", {LoadScript(input.Url, input.Id), LoadScript(pattern.Url, pattern.Id)})};
  }

  // The stored name is decoded before the path is cut off, so that the cut sees the real
  // characters, and encoded again for the page. An empty name gives an empty cell without an icon.
  std::string FileLabel(std::string_view storedName) const {
    if (storedName.empty()) return {};
    return Join(" ", {Icon("txt.png", WideIcon), HtmlEncode(ExtractFileName(HtmlDecode(storedName)))});
  }

  std::string DeleteLink(const TTest& test) const {
    return DeletePartLink({"тест", "test"}, std::to_string(test.FNUMBER),
                          TestDeleteUrl(User, test, ListContext, Language));
  }

  TTestsPack Tests{Recycle};
};

}  // namespace

const TProducerClassObject TestListPage = PageClass<TTestListPR>;

}  // namespace velmarion
