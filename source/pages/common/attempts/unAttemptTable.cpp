/*
 * Loads and writes a table of submissions inside a page. The page fills Attempts, then calls
 * LoadLinks() and, if that succeeds, Write(). The order matters, because writing looks up test
 * numbers and problems with at(), which throws for an id that was not loaded. The view given to
 * the constructor fixes the scope, and the scope decides the columns, what is loaded and whether
 * rows can be marked. In a table with marking, each row carries attributes and its links run a
 * script that picks out the rows with an equal value.
 */
#include "pages/common/attempts/unAttemptTable.h"

#include <algorithm>

#include "modules/core/entities/unGatherers.h"
#include "modules/core/text/unDates.h"
#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

// Both the id of the table's body and the first argument of each markerClick call, so the script
// finds the rows it has to mark.
constexpr std::string_view MarkedBodyId = "m_marker";

// The script marks only rows that have the first. A user's tables, which name no authors, mark problems as Author.
enum TMarkNumber : int { MarkRow, MarkProblem, MarkAuthor, MarkVerdict, MarkTest, MarkSyntax };

// The number picks the attribute, so MarkVerdict gives 'mrn3'. The value is written by
// IntToHexText, as in MarkAttributes; the two must keep one format or a click would match no row.
std::string MarkScript(int number, int value) {
  return fmt::format("markerClick('{}', 'mrn{}', '{}');", MarkedBodyId, number, IntToHexText(value));
}

std::string_view VerdictStyle(const TAttempt& attempt) {
  return TextIf(IsAcceptVerdict(attempt.FVERDICT), AcceptedStyle);
}

}  // namespace

TAttemptTable::TAttemptTable(TPageProducer& page, TSubView view)
    : Attempts(page.Recycle),
      Page(page),
      View(view),
      Scope(ScopeOf(view)),
      AcceptedOnly(view == TSubView::ContestAccepted || view == TSubView::ProblemAccepted ||
                   view == TSubView::UserAccepted) {
  // Set in the body because Title is declared before Page and AcceptedOnly, and members are
  // initialized in the order of declaration.
  Title = Page.Text(AcceptedOnly ? TText{"Принятые попытки", "Accepted submissions"}
                                 : TText{"Все попытки", "All submissions"});
}

TAttemptTable::TScope TAttemptTable::ScopeOf(TSubView view) {
  switch (view) {
    case TSubView::ContestAccepted:
    case TSubView::ContestAll: return TScope::Contest;
    case TSubView::ProblemAccepted:
    case TSubView::ProblemAll: return TScope::Problem;
    case TSubView::UserAccepted:
    case TSubView::UserAll: return TScope::User;
    // Any other view, Own among them, gets the narrow table without marking, so a new view with
    // marking has to be named above.
    default: return TScope::Watch;
  }
}

// Four cells from OwnCells or five from MarkingCells, plus the info cell, which is two columns
// wide: 4 + 2 = 6 and 5 + 2 = 7. A cell added to either list changes this count.
int TAttemptTable::Columns() const { return Scope == TScope::Watch ? 6 : 7; }

// Rows are dropped first, so nothing is loaded for those that will not be shown. Tests and
// problems are loaded one by one, once for each id, and the first failure stops the loop; authors
// come last, in one call for all the rows.
bool TAttemptTable::LoadLinks() {
  if (AcceptedOnly) KeepAccepted();
  const auto load = [&](const TAttempt& attempt) {
    return LoadTest(attempt.FTESTID) && (!ShowsProblems() || LoadProblem(attempt.FPROBLEMID));
  };
  return std::ranges::all_of(Attempts, load) &&
         (!ShowsAuthors() || Page.Step(Page.Executor.UserGetByID_NX(CollectAttemptAuthors(Attempts))));
}

// The rows must be copied out before Clear() empties the pack that they are put back into; their
// order is kept.
void TAttemptTable::KeepAccepted() {
  TAttemptsPack all(Page.Recycle);
  CopyPackItems(Attempts, all);
  Attempts.Clear();
  for (TAttempt& attempt : all) {
    if (IsAcceptVerdict(attempt.FVERDICT)) Attempts.Add(attempt);
  }
}

// The entry is made before the query and starts without a number. So id 0 costs no query yet can
// still be looked up by TestName, and ten submissions that name one test cost a single query.
bool TAttemptTable::LoadTest(int id) {
  const auto [number, isNew] = TestNumbers.try_emplace(id);
  if (!isNew || id == 0) return true;
  TTest test(Page.Recycle, id);
  // A test that is not found does not fail the table: it stays not loaded, and its entry keeps no
  // number.
  if (!Page.Step(IgnoreStreamEof(Page.Executor.TestGetByID(test)))) return false;
  if (test.Loaded) number->second = test.FNUMBER;
  return true;
}

// The problem is built inside the map and loaded in place, once for each id. Here a failed step
// fails the whole table, with no exception as there is for tests.
bool TAttemptTable::LoadProblem(int id) {
  const auto [problem, isNew] = Problems.try_emplace(id, Page.Recycle, id);
  return !isNew || Page.Step(Page.Executor.ProblemGetByID(problem->second));
}

// Has to be called before Write(), which shows these links only when the table has rows.
void TAttemptTable::OfferBulkActions(std::string_view subject, const TJudgingUrls& urls) {
  BulkActions = ActionLinks("попытки", subject, urls);
}

void TAttemptTable::Write() const {
  const bool own = Scope == TScope::Watch;
  if (own && Attempts.Empty()) return;

  // The id is given only when there are rows to mark. An own table without rows never gets this
  // far, as it writes nothing at all.
  TTable table(TTable::UsualLayout, own || Attempts.Empty() ? "" : Id(MarkedBodyId));
  table.Title(Title, Columns());
  if (Attempts.Empty()) {
    const TText nothing = AcceptedOnly ? TText{"Решений не было", "No accepted submissions yet"}
                                       : TText{"Попыток решения не было", "No submissions yet"};
    table.Row({TCell(Page.Text(nothing)).Center().Columns(Columns())});
  } else if (!BulkActions.empty()) {
    table.Header({TCell().Class("dark"), TCell(BulkActions).Class("dark").Columns(Columns() - 1)});
  }

  // Reloading would close whatever the reader had opened, so a table that reloads offers nothing to open.
  const bool awaitsVerdict = own && std::ranges::any_of(Attempts, IsPendingVerdict, &TAttempt::FVERDICT);
  // One pending submission withdraws the toggles from every row, so the flag is worked out over
  // the whole table before the first row is added.
  for (const TAttempt& attempt : Attempts) AddAttempt(table, attempt, awaitsVerdict);
  Page.Write(table);
  // Each reload writes the script again while a verdict is pending, so the page polls every two
  // seconds and stops by itself.
  if (awaitsVerdict) Page.Write(ReloadScriptBlock(VerdictPollDelay));
}

// In a contest's table the first cell shows the problem, so the time moves to the label of the
// hidden row. The report has no line numbers, and its empty place tells TTextRow to load none.
void TAttemptTable::AddAttempt(TTable& table, const TAttempt& attempt, bool awaitsVerdict) const {
  const auto place = [&](const TTextViewUrl<TAttempt>& view) { return PlaceOf(view, attempt, Page.Language); };
  const TDetailRows details = {
      .Prefix = "m_attempt",
      .Source = {"m_attemptsolversrc", attempt.FID, place(AttemptSolverSrcUrl), place(AttemptSolverSrcLineNumsUrl)},
      .Report = {"m_attemptreporttxt", attempt.FID, place(AttemptReportTxtUrl), {}},
      .Label = Scope == TScope::Contest ? Moment(attempt) : "",
      .Actions = Page.IsAdmin && !awaitsVerdict ? Actions(attempt) : "",
      .OffersSource = !awaitsVerdict,
      .OffersReport = !awaitsVerdict && (Page.IsAdmin || attempt.IsReportOpenToAuthor())};

  const bool own = Scope == TScope::Watch;
  std::vector<TCell> cells = own ? OwnCells(attempt) : MarkingCells(attempt);
  cells.push_back(details.InfoCell(Page));
  table.Row(cells, own ? "" : MarkAttributes(attempt));
  details.AddTo(table, Columns(), Page);
}

// The widths of these cells and of the info cell make 100: 28 + 20 + 10 + 26 + 16. MarkingCells
// keeps the same sum with 28 + 22 + 19 + 10 + 5 + 16.
std::vector<TCell> TAttemptTable::OwnCells(const TAttempt& attempt) const {
  return {TCell(Moment(attempt)).Right().Width(28),
          TCell(VerdictTexts[attempt.FVERDICT]).Width(20).With(VerdictStyle(attempt)),
          TCell(TestName(attempt)).Width(10), TCell(SourceLabel(Page, attempt, attempt.FSOLVERSRCFN)).Width(26)};
}

// The first two cells depend on the scope: problem and author for a contest, time and author for a
// problem, time and problem for a user.
std::vector<TCell> TAttemptTable::MarkingCells(const TAttempt& attempt) const {
  const auto problem = [&] {
    return WatchLink(Problems.at(attempt.FPROBLEMID).GetNameInContest(Page.Language), ProblemMark(attempt), attempt);
  };
  // Accepted submissions all have the same verdict and no test, so there is nothing to mark by.
  const auto outcome = [&](std::string_view html, TMark mark, std::string_view style) {
    return AcceptedOnly || html.empty() ? std::string(html) : MarkLink(html, mark, style);
  };
  const std::string language =
      MarkLink(Page.Icon(GetSyntax(attempt.FSYNTAX).Icon, TLocalMarkup::WideIcon),
               {MarkSyntax, static_cast<int>(attempt.FSYNTAX)},
               Attribute("title", AttrEncode(attempt.GetCompiler().CompilerName)).append(HelpCursor));
  const std::string_view style = VerdictStyle(attempt);

  return {TCell(Scope == TScope::Contest ? problem() : Moment(attempt)).Right().Width(28),
          TCell(ShowsAuthors() ? WatchLink(attempt.Author->FNAME, {MarkAuthor, attempt.FAUTHORID}, attempt) : problem())
              .Width(22),
          TCell(outcome(VerdictTexts[attempt.FVERDICT], {MarkVerdict, attempt.FVERDICT}, style)).Width(19).With(style),
          TCell(outcome(TestName(attempt), {MarkTest, attempt.FTESTID}, {})).Width(10),
          TCell(language).Center().Width(5)};
}

// Each mark that a cell can set needs its attribute here under the same conditions. A row of a
// contest's accepted submissions gets mrn0, mrn1, mrn2 and mrn5.
std::string TAttemptTable::MarkAttributes(const TAttempt& attempt) const {
  std::string attributes;
  const auto add = [&](TMark mark) {
    attributes += Attribute(fmt::format("mrn{}", mark.Number), IntToHexText(mark.Value));
  };
  add({MarkRow, attempt.FID});
  if (ShowsProblems()) add(ProblemMark(attempt));
  if (ShowsAuthors()) add({MarkAuthor, attempt.FAUTHORID});
  if (!AcceptedOnly) {
    add({MarkVerdict, attempt.FVERDICT});
    add({MarkTest, attempt.FTESTID});
  }
  add({MarkSyntax, static_cast<int>(attempt.FSYNTAX)});
  return attributes;
}

TAttemptTable::TMark TAttemptTable::ProblemMark(const TAttempt& attempt) const {
  return {ShowsAuthors() ? MarkProblem : MarkAuthor, attempt.FPROBLEMID};
}

std::string TAttemptTable::MarkLink(std::string_view html, TMark mark, std::string_view attributes) const {
  // Forgetting the last address makes the next click on a WatchLink mark again instead of opening
  // the problem.
  return Page.ScriptLink(html, "markerLastClickedHref = ''; " + MarkScript(mark.Number, mark.Value), attributes);
}

// The first click marks; a second one opens the problem with the submissions of that row's author.
std::string TAttemptTable::WatchLink(std::string_view html, TMark mark, const TAttempt& attempt) const {
  // The id is enough for the link. A problem's own table does not load Problems, so looking the
  // problem up there would throw.
  const TProblem problem(Page.Recycle, attempt.FPROBLEMID);
  const TListContext context = Scope == TScope::Problem ? ListContext : TListContext::ContestByPrefix;
  // A first click stores the row and address, marks and returns false, which keeps the browser on
  // the page. A second click on the same address in that row returns true, and the link is
  // followed. Doubled braces are literal ones for fmt, and MarkScript brings its own semicolon.
  const std::string script = fmt::format(
      "if ((markerLastClickedID == '{0}') && (markerLastClickedHref == this.href)) {{return true;}} "
      "else {{markerLastClickedID = '{0}'; markerLastClickedHref = this.href; {1} return false;}}",
      IntToHexText(attempt.FID), MarkScript(mark.Number, mark.Value));
  return Link(ProblemUrl(problem, context, TSubView::Own, attempt.FPROBLEMWATCHID, Page.Language), html,
              Attribute("onClick", script));
}

std::string TAttemptTable::Moment(const TAttempt& attempt) const {
  return FormatMomentText(Page.Language, attempt.FCREATED, Page.CreatedAt);
}

std::string TAttemptTable::TestName(const TAttempt& attempt) const {
  // Throws unless LoadTest has seen this id. Without a number the result is empty, and then
  // MarkingCells makes no link.
  const std::optional<int> number = TestNumbers.at(attempt.FTESTID);
  return number ? Page.Text({"тест {}", "test {}"}, *number) : "";
}

std::string TAttemptTable::Actions(const TAttempt& attempt) const {
  const auto url = [&](const TActionUrl<TAttemptActionUrl>& action) {
    return action(Page.User, attempt, ListContext, UserOrder, View, Page.Language);
  };
  // The subject completes each question: "Sure to rejudge {}" becomes "Sure to rejudge the
  // submission?". The author is read only where ShowsAuthors() holds, the condition under which
  // LoadLinks loads authors.
  const std::string subject =
      ShowsAuthors() ? Page.QuestionAbout({"попытку участника ", "the submission of user "}, attempt.Author->FNAME)
                     : Page.Text({"попытку?", "the submission?"});
  return ActionLinks({}, subject, {url(AttemptRejudgeUrl), url(AttemptSuspendUrl), url(AttemptDeleteUrl)});
}

std::string TAttemptTable::ActionLinks(std::string_view noun, std::string_view subject,
                                       const TJudgingUrls& urls) const {
  const auto link = [&](std::string_view verb, TText question, std::string_view url) {
    return Page.ConfirmLink(Join(" ", {verb, noun}), Page.Text(question, subject), url);
  };
  return Join(" / ", {link("перепроверить", {"Перепроверить {}", "Sure to rejudge {}"}, urls.Rejudge),
                      link("погасить", {"Погасить {}", "Sure to suspend {}"}, urls.Suspend),
                      link("удалить", {"Удалить {}", "Sure to delete {}"}, urls.Delete)});
}

}  // namespace velmarion
