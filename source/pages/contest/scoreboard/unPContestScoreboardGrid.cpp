/*
 * Answers a request for the grid with a freshly built fragment. Serve loads the contest, its
 * problems, the users and a snapshot of cells, RankContest turns them into Standings, and
 * WriteMainBox draws these for the screen or for paper. CreatedAt serves as the present moment
 * throughout, so the freeze, the phase, the clocks and the blinking agree within one answer.
 */
#include "modules/core/text/unDates.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unRecycleMemoryStream.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/contest/scoreboard/unScoreGrid.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

TCell PlainCell(std::string html) { return TCell(std::move(html)).Class("back").Center().Middle(); }

// A table of its own for each row, so that the column widths of one line do not bind those of the
// next.
std::string PlainRow(std::initializer_list<TCell> cells) {
  TTable table;
  table.Row(cells);
  return table.Html();
}

// The standings of a contest, ranked anew from its snapshot for every request. The fragment reloads itself.
class TContestScoreboardGridPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsContestScoreboardGridPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    // LoadSnapshot comes after ContestGetByID because it judges the freeze by the loaded contest.
    const bool loaded = ReadId("cid", Contest.FID) && Step(Executor.ContestGetByID(Contest)) &&
                        Step(Executor.ProblemSelectByCIDSortPCA_R(Contest, AllRows, *Contest.Problems)) &&
                        Step(Executor.UserSelectSortNMQ_R(AllRows, Users)) && LoadSnapshot();
    if (!loaded) {
      // The browser keeps the grid that it shows and asks again.
      Write("<nochange />");
      return Send(HtmlContentType);
    }
    Standings = RankContest(Contest, Users, Cells);
    Render(FragmentTemplate);
  }

  bool LoadSnapshot() {
    TRecycleMemoryStream snapshot(Recycle);
    // An admin gets the actual data even during the freeze; everybody else gets the frozen data.
    const bool frozen = !IsAdmin && IsScoreboardFrozen(Contest, CreatedAt);
    const TStatus status = frozen ? Executor.ContestGetFrozenDataByID(Contest, snapshot.Data)
                                  : Executor.ContestGetActualDataByID(Contest, snapshot.Data);
    snapshot.ReadPack(Cells);
    return Step(status);
  }

  void WriteMainBox() override { Param("p") == "1" ? WritePrintableGrid() : WriteGrid(); }

  void WriteGrid() {
    const std::string heading = Heading(Link(ContestKind.FirstPageUrl(Contest, Language), Contest.GetName(Language)));
    if (Contest.Problems->Empty()) {
      WriteLine(PlainRow({PlainCell(heading)}));
      return WriteLine(PlainRow({PlainCell(Text({"В турнир ещё не внесены задачи", "Contest has no problems yet"}))}));
    }

    const TScoreGrid grid(*this, Contest, Standings, /*printable=*/false);
    // The widths of 25, 40 and 35 percent fill the line.
    WriteLine(PlainRow({PlainCell("").Width(25), PlainCell(heading + Tag("nobr", FrozenNote() + TimeLine())).Width(40),
                        PlainCell(FreshAccept(grid)).Right().Width(35)}));
    WriteTable(grid);
    WriteLine(PlainRow({PlainCell(Link(ContestScoreboardUrl(Contest, true, Language), "Версия для печати")).Right()}));
    // Only a screen grid with problems gets this script: the printable grid and an empty contest
    // are written without it. The configured interval is taken as seconds.
    Write(ReloadScriptBlock(std::chrono::seconds(Configuration.ScoreboardRefresh)));
  }

  void WritePrintableGrid() {
    if (Contest.Problems->Empty()) return;
    WriteLine(PlainRow(
        {PlainCell("").Width(30), PlainCell(Heading(Contest.GetName(Language))).Width(40), PlainCell("").Width(30)}));
    WriteTable(TScoreGrid(*this, Contest, Standings, /*printable=*/true));
  }

  void WriteTable(const TScoreGrid& grid) {
    // Tested before the grid is drawn, so a contest without participants gets a sentence instead
    // of a header and totals of zeros.
    if (Standings.ParticipantCount == 0)
      return WriteParagraph(Text({"Нет задач / Нет участников", "No problems / No users"}));
    grid.AppendTo(Response.Content);
    WriteLine("");
  }

  static std::string Heading(std::string_view html) { return Tag("h1", html, R"( style="font-size: 150%;")"); }

  // An admin sees a different wording, since the grid below it then holds actual and not frozen
  // data.
  std::string FrozenNote() const {
    if (!IsScoreboardFrozen(Contest, CreatedAt)) return {};
    return Span(IsAdmin ? "Frozen Time Admin" : "Frozen Time", R"( style="color: blue;")") + " &bull; ";
  }

  // The ids change with every answer, which stops the clocks of the grid that this one replaces.
  std::string TimeLine() const {
    const std::string key = "_" + MakeTimeKey(CreatedAt);
    switch (Contest.GetPhase(CreatedAt)) {
      case TContestPhase::NotStarted: return "До начала: " + Countdown(Contest.FSTARTED - CreatedAt, "m_left", key);
      case TContestPhase::Finished:
        return Bold(Text({"Турнир завершён!", "The contest is finished!"})).append(LineBreak);
      default:
        // Both clocks start from the request's time. In a contest of five hours that began 1:30
        // ago, they start at 1:30 passed and 3:30 left.
        return "Прошло: " + TickingClock(CreatedAt - Contest.FSTARTED, 1, "m_passed", key) +
               " &bull; Осталось: " + Countdown(Contest.FFINISHED - CreatedAt, "m_left", key);
    }
  }

  std::string FreshAccept(const TScoreGrid& grid) const {
    const auto& [cell, problem, user] = Standings.FreshAccept;
    // A null cell means that there is no accepted submission to show; the problem and the user
    // must not be followed then.
    if (cell == nullptr) return {};

    // The id joins the time's span to the script that makes it blink, and differs from the id in
    // an earlier answer.
    const std::string id = "m_freshaccept_" + MakeTimeKey(CreatedAt);
    TTable box(R"( cellspacing="1" cellpadding="5" border="0")");
    box.Row({Span(FormatDurationHM(ContestTime(Contest, cell->ScoreAcceptTime)), Id(id)), grid.UserLink(*user),
             TCell(VerdictTexts[VAccept]).With(AcceptedStyle),
             grid.ProblemLink(*problem, problem->GetNameInContest(Language))});
    // The box stays after the accept has ceased to be fresh, but no longer blinks.
    return box.Html() + (grid.IsFresh(cell->ScoreAcceptTime) ? BlinkScriptBlock(id) : "");
  }

  TContest Contest{Recycle};
  TUsersPack Users{Recycle};
  TProblemWatchesPack Cells{Recycle};
  // Its rows and FreshAccept hold pointers to users, problems and cells, so what they point to
  // must outlive the drawing.
  TStandings Standings;
};

}  // namespace

const TProducerClassObject ContestScoreboardGridPage = PageClass<TContestScoreboardGridPR>;

}  // namespace velmarion
