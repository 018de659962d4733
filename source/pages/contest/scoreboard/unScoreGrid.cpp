/*
 * Draws ranked standings as one HTML table. AppendTo writes a header, a row for each participant
 * and three rows of totals, and passes finished rows to the caller's string on the way. Nothing is
 * ranked or counted here: the order, the ranks and the scores come ready with the standings, the
 * users and the problems. Printable, fixed at construction, leaves out links, shades and blinking.
 */
#include "pages/contest/scoreboard/unScoreGrid.h"

#include "modules/core/text/unDates.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/text/unTextWidth.h"

namespace velmarion {
namespace {

// In percent of the table.
constexpr int AllProblemsWidth = 70;
constexpr int RankWidth = 5;
constexpr int SolvedWidth = 4;
constexpr int PenaltyWidth = 6;
// What the three narrow columns leave: 100 - 5 - 4 - 6 = 85 percent for the user and the problems.
constexpr int UserAndProblemsWidth = 100 - RankWidth - SolvedWidth - PenaltyWidth;

constexpr std::string_view ScreenLayout = R"( width="100%" cellspacing="1" cellpadding="2" border="0")";
constexpr std::string_view PaperLayout = R"( class="ptable" width="100%" cellspacing="0" cellpadding="2" border="0")";
constexpr std::string_view HeaderShade = "night";
constexpr std::string_view Larger = R"( class="larger")";

std::string TwoLines(std::string_view first, std::string_view second) {
  return fmt::format("{}<br />{}<br />", first, second);
}

std::string_view OtherShade(std::string_view shade) { return shade == "dark" ? "light" : "dark"; }

}  // namespace

// Problem columns are rounded down to whole percents and the user column takes the rest. Eight
// problems get 70 / 8 = 8 each, which leaves 85 - 64 = 21 for the user. The maximum with 1
// prevents a division by zero when there are no problems.
TScoreGrid::TScoreGrid(const TProducer& page, const TContest& contest, const TStandings& standings, bool printable)
    : Page(page),
      Contest(contest),
      Problems(*contest.Problems),
      Standings(standings),
      Printable(printable),
      ProblemWidth(AllProblemsWidth / std::max(Problems.Count(), 1)),
      UserWidth(UserAndProblemsWidth - Problems.Count() * ProblemWidth) {}

// Those who solved equally many problems share a shade.
void TScoreGrid::AppendTo(std::string& html) const {
  // The grid runs to megabytes, and growing the text step by step would cost more than all the rest.
  constexpr size_t RoomPerCell = 200;
  // Rank, user, solved and penalty.
  constexpr size_t OtherColumns = 4;
  // For 100 participants and 10 problems this adds room for 100 * 14 * 200 = 280000 characters.
  // The figure is an estimate; a longer grid still fits, at the price of growing.
  html.reserve(html.size() + Standings.Rows.size() * (Problems.Count() + OtherColumns) * RoomPerCell);

  TTable table(Printable ? PaperLayout : ScreenLayout);
  AddHeader(table);
  std::string_view shade = "light";
  // No real count is -1, so the first row starts a new group and turns the shade to dark.
  int solved = -1;
  for (const TStandingsRow& row : Standings.Rows) {
    // The exchange keeps this row's count and returns the one before it. Counts of 5, 5 and 3 give
    // dark, dark and light. This relies on the rows being sorted so that equal counts stand
    // together.
    if (std::exchange(solved, row.User->ScoreAccepts) != row.User->ScoreAccepts) shade = OtherShade(shade);
    AddRow(table, row, shade);
    table.FlushTo(html);
  }
  // The totals take the shade opposite to the last row's, to stand apart from it.
  AddTotals(table, OtherShade(shade));
  html += table.Html();
}

// The header has two rows. Rank, user, solved and penalty span both, so the second row holds
// nothing but the problems' names, under their prefixes.
void TScoreGrid::AddHeader(TTable& table) const {
  const auto tall = [&](std::string_view caption, int width) {
    return TCell(Cell(Bold(caption), HeaderShade).Width(width).Rows(2));
  };
  // Reckons ten pixels to a percent and keeps ten back: a column of 8 percent leaves 70 for the
  // name.
  const int namePixels = 10 * ProblemWidth - 10;

  std::vector<TCell> prefixes = {tall("R", RankWidth), tall(Page.Text({"Участник", "User"}), UserWidth).Left()};
  std::vector<TCell> names;
  for (const TProblem& problem : Problems) {
    prefixes.push_back(
        Cell(ProblemLink(problem, Bold(problem.GetPreContest(Page.Language))), HeaderShade).Width(ProblemWidth));
    names.push_back(
        Cell(ProblemLink(problem, FitTextToWidth(problem.GetName(Page.Language), namePixels)), HeaderShade));
  }
  prefixes.push_back(tall("+", SolvedWidth));
  prefixes.push_back(tall("T", PenaltyWidth));
  table.Header(prefixes);
  table.Header(names);
}

void TScoreGrid::AddRow(TTable& table, const TStandingsRow& row, std::string_view shade) const {
  const TUser& user = *row.User;
  // Somebody who has solved nothing is listed without a rank.
  std::vector<TCell> cells = {Cell(user.ScoreAccepts > 0 ? Bold(std::to_string(row.Rank)) : "", shade),
                              Cell(UserLink(user), shade).Left()};
  // The row's cells run parallel to the contest's problems, so one index serves both.
  for (int column = 0; column < Problems.Count(); ++column)
    cells.push_back(ResultCell(Problems.Items(column), row.Cells[column], shade));
  cells.push_back(Cell(std::to_string(user.ScoreAccepts), shade));
  // The penalty is kept as a time and shown in minutes.
  cells.push_back(Cell(std::to_string(DateTimeToMinutes(user.ScorePenalty)), shade));
  table.Row(cells);
}

void TScoreGrid::AddTotals(TTable& table, std::string_view shade) const {
  // The label spans rank and user, and the last cell spans solved and penalty, which keeps the
  // totals under their problems. Submissions are the sum of both counts: 12 accepted and 30
  // rejected make 42.
  const auto add = [&](TText label, std::string_view style, auto total) {
    std::vector<TCell> cells = {
        Cell(Page.Text(label), shade).Right().Width(RankWidth + UserWidth).Columns(2).With(style)};
    for (const TProblem& problem : Problems) cells.push_back(Cell(std::to_string(total(problem)), shade).With(style));
    cells.push_back(Cell("", shade).Width(SolvedWidth + PenaltyWidth).Columns(2));
    table.Row(cells);
  };
  add({"Попыток", "Submissions"}, "",
      [](const TProblem& problem) { return problem.ScoreAccepts + problem.ScoreRejects; });
  add({"Из них зачтено", "Accepted"}, TextIf(!Printable, AcceptedStyle),
      [](const TProblem& problem) { return problem.ScoreAccepts; });
  add({"Не зачтено", "Rejected"}, "", [](const TProblem& problem) { return problem.ScoreRejects; });
}

TCell TScoreGrid::Cell(std::string html, std::string_view shade) const {
  return TCell(std::move(html)).Class(Printable ? "ptd" : shade).Center().Middle();
}

TCell TScoreGrid::ResultCell(const TProblem& problem, const TProblemWatch* cell, std::string_view shade) const {
  // No cell for this user and problem. Two blank lines keep it as tall as a cell with a result.
  if (cell == nullptr) return Cell(TwoLines("&nbsp;", "&nbsp;"), shade);

  const bool accepted = cell->ScoreAccepted > 0;
  // The number counts rejected submissions and is left out at zero: "+" is solved without any,
  // "+2" is solved with two, "-3" is three rejected and none accepted.
  const std::string mark = (accepted ? "+" : "-") + (cell->ScoreRejects > 0 ? std::to_string(cell->ScoreRejects) : "");
  const TDateTime time = accepted ? cell->ScoreAcceptTime : cell->ScoreRejectTime;
  if (!Printable) return Cell(ScreenResult(problem, *cell, mark, time), shade).With(TextIf(accepted, AcceptedStyle));

  const std::string elapsed = FormatDurationHM(ContestTime(Contest, time));
  return Cell(accepted ? TwoLines(Span(Bold(mark), Larger), Bold(elapsed)) : TwoLines(mark, elapsed), shade);
}

std::string TScoreGrid::ScreenResult(const TProblem& problem, const TProblemWatch& cell, std::string_view mark,
                                     TDateTime time) const {
  const std::string elapsed = FormatDurationHM(ContestTime(Contest, time));
  std::string html;
  if (IsFresh(time)) {
    const auto id = [&](std::string_view half) {
      // Both halves of a cell blink, each by its own id. The watch's id tells cells apart, and the
      // request's time tells this answer from the one before.
      return fmt::format("m_freshcross{}_{}_{}", half, IntToHexText(cell.FID), MakeTimeKey(Page.CreatedAt));
    };
    html = TwoLines(Span(mark, std::string(Larger) + Id(id("top"))), Span(elapsed, Id(id("bottom")))) +
           BlinkScriptBlock(id("top")) + BlinkScriptBlock(id("bottom"));
  } else {
    html = TwoLines(Span(mark, Larger), elapsed);
  }
  // Only an admin's cell leads on to the submissions behind it.
  if (!Page.IsAdmin) return html;

  const std::string submissions =
      ProblemUrl(problem, TListContext::ContestByPrefix, TSubView::Own, cell.FID, Page.Language);
  return Span(html, R"( style="cursor: pointer;")" + Attribute("onClick", GoToScript(submissions)));
}

std::string TScoreGrid::UserLink(const TUser& user) const {
  return Printable ? user.FNAME : Link(GuideUrl(user, TListContext::UsersByAccepts, {}, Page.Language), user.FNAME);
}

std::string TScoreGrid::ProblemLink(const TProblem& problem, std::string_view html) const {
  // On paper a link is of no use, so the bare text is returned.
  if (Printable) return std::string(html);
  return Link(ProblemUrl(problem, TListContext::ContestByPrefix, TSubView::ProblemParticipants, 0, Page.Language),
              html);
}

bool TScoreGrid::IsFresh(TDateTime time) const {
  constexpr std::chrono::seconds Window{180};
  // The distance counts in both directions, so a time slightly after the request is fresh too.
  // Parts of a second are dropped: 180.9 seconds is still fresh, 181 is not.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::abs(Page.CreatedAt - time)) <= Window;
}

}  // namespace velmarion
