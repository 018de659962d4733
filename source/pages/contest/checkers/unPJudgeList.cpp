#include <algorithm>

#include "modules/core/text/unDates.h"
#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"
#include "pages/common/attempts/unDetailRows.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// A problem's checkers; the table reloads itself until all are built.
class TJudgeListPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsJudgeListPath;

 private:
  static constexpr int Columns = 5;

  void Serve() override {
    if (!IsGet()) return;

    const bool loaded =
        RequireAdmin() && LoadProblem() && Step(Executor.JudgeSelectByPIDSortIDD_R(Problem, AllRows, Checkers));
    if (!loaded) return ReportPageError(*this);
    Render(FragmentTemplate);
  }

  void WriteMainBox() override {
    if (Checkers.Empty()) return;
    const bool awaitsVerdict = std::ranges::any_of(Checkers, IsPendingVerdict, &TJudge::FVERDICT);
    TTable table;
    table.Title(Text({"Чекеры", "Checkers"}), Columns);
    for (const TJudge& checker : Checkers) AddChecker(table, checker, awaitsVerdict);
    Write(table);
    if (awaitsVerdict) Write(ReloadScriptBlock(VerdictPollDelay));
  }

  void AddChecker(TTable& table, const TJudge& checker, bool awaitsVerdict) const {
    const auto place = [&](const TTextViewUrl<TJudge>& view) { return PlaceOf(view, checker, Language); };
    const TDetailRows details = {
        .Prefix = "m_judge",
        .Source = {"m_judgecheckersrc", checker.FID, place(JudgeCheckerSrcUrl), place(JudgeCheckerSrcLineNumsUrl)},
        .Report = {"m_judgereporttxt", checker.FID, place(JudgeReportTxtUrl), {}},
        .Actions = awaitsVerdict ? "" : DeleteLink(checker),
        .OffersSource = !awaitsVerdict,
        .OffersReport = !awaitsVerdict};

    const bool approved = IsAcceptVerdict(checker.FVERDICT);
    table.Row(
        {TCell(FormatMomentText(Language, checker.FCREATED, CreatedAt)).Right().Width(28),
         TCell(approved ? "Approved!" : VerdictTexts[checker.FVERDICT]).Width(20).With(TextIf(approved, AcceptedStyle)),
         TCell(SourceLabel(*this, checker, checker.FCHECKERSRCFN)).Width(36), details.InfoCell(*this)});
    details.AddTo(table, Columns, *this);
  }

  std::string DeleteLink(const TJudge& checker) const {
    return DeletePartLink({"чекер", "checker"}, fmt::format(R"("{}")", HtmlDecode(checker.FCHECKERSRCFN)),
                          JudgeDeleteUrl(User, checker, ListContext, Language));
  }

  TJudgesPack Checkers{Recycle};
};

}  // namespace

const TProducerClassObject JudgeListPage = PageClass<TJudgeListPR>;

}  // namespace velmarion
