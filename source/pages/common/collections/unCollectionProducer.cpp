/*
 * Shows one collection: its description, the choice of orders and one page of its problems. Serve
 * fetches the data first, and the Write methods then work from what it left in Collection, in the
 * watches and topics of the problems, and in FinishedContests. The reader's watch shapes a
 * problem's row: it decides the mark, the style of the links and whether the hint may be seen.
 * Derived pages replace single pieces, such as WriteOrders or Summary, and keep this loading.
 */
#include "pages/common/collections/unCollectionProducer.h"

#include "modules/core/entities/unGatherers.h"
#include "modules/core/text/unForumText.h"
#include "modules/core/text/unPager.h"
#include "modules/core/text/unText.h"
#include "modules/web/panels/unCollectionPanels.h"
#include "modules/web/panels/unSitePanels.h"
#include "pages/common/collections/unDiscussion.h"
#include "pages/common/unOrderLine.h"

namespace velmarion {
namespace {

// Both the rows that Serve asks for and the page count in WriteProblems rest on this number, so
// they have to share it. Of 50 problems, two pages take 24 each and the third has 2.
constexpr int ProblemsPerPage = 24;

}  // namespace

TCollectionProducer::TCollectionProducer(const TPageCall& call, const TCollectionTable& table)
    : TPageProducer(call),
      Table(table),
      Collection(table.New(Recycle)),
      ListContext(ReadContext("ps", table.Kind.DefaultContext)),
      PageNumber(ReadPageNumber()) {}

void TCollectionProducer::Serve() {
  if (!IsGet()) return;

  TProblemsPack& problems = *Collection.Problems;
  // The order matters: the id comes before the row, and the problems before the steps that walk
  // them for contests, watches and topics. The first failure skips the rest.
  const bool loaded =
      ReadId(Table.IdName(), Collection.FID) && Step(Table.GetByID(Executor, Collection)) &&
      Step(SelectProblems(Executor, ListContext, Collection.FID, PageRows(PageNumber, ProblemsPerPage), problems)) &&
      FindFinishedContests() && LoadOwnWatches() && LoadTopic(*Collection.DiscussTopic, Collection.FDISCUSSID) &&
      Step(Executor.TopicGetByID_NX(CollectProblemTopics(problems)));
  if (!loaded) return ReportPageError(*this);
  Render(PageTemplate, Table.Kind.Tab);
}

bool TCollectionProducer::FindFinishedContests() {
  // 0 means no contest, so it counts as seen from the start. Contest ids 0, 7, 7 and 9 cause two
  // fetches, for 7 and for 9.
  std::set<int> seen = {0};
  for (const TProblem& problem : *Collection.Problems) {
    if (!seen.insert(problem.FCONTESTID).second) continue;
    TContest contest(Recycle, problem.FCONTESTID);
    if (!Step(Executor.ContestGetByID(contest))) return false;
    if (contest.GetPhase(CreatedAt) == TContestPhase::Finished) FinishedContests.insert(contest.FID);
  }
  return true;
}

bool TCollectionProducer::LoadOwnWatches() {
  // A guest has no watches to load, which counts as success so that Serve goes on.
  if (!LoggedOn) return true;
  TProblemWatchesPack watches(Recycle);
  for (const TProblem& problem : *Collection.Problems) {
    // The two keys go into the problem's own Watch, where the row's methods look later. Collecting
    // them in a pack lets one query serve the whole page.
    problem.Watch->FPROBLEMID = problem.FID;
    problem.Watch->FAUTHORID = User.FID;
    watches.Add(*problem.Watch);
  }
  return Step(Executor.ProblemWatchGetByPIDAID_NX(watches));
}

void TCollectionProducer::WriteTitle() { WriteSiteTitle(Collection.GetName(Language)); }

void TCollectionProducer::WriteCapBox() {
  WriteHeading(Collection.GetName(Language), {Link(Table.Kind.ListUrl(Language), Text(Table.Kind.ListTitle))});
}

void TCollectionProducer::WriteSideBox() {
  WriteCollectionBoxes();
  WriteNewProblemsBox(*this);
}

void TCollectionProducer::WriteCollectionBoxes() {
  if (IsAdmin) WriteCollectionAdminBox(*this, Table.Kind, Collection);
  WriteCollectionVisitorBox(*this, Table.Kind, Collection);
}

void TCollectionProducer::WriteMainBox() {
  if (const std::string_view description = Collection.GetText(Language); !description.empty()) {
    TTable box;
    box.Row({TCell(LinkifyText(description, false)).Class("light")});
    Write(box);
  }
  if (Collection.Problems->Empty()) return WriteNoProblems();

  // This counts the whole collection and not just the page; a single problem has no order to
  // choose.
  if (Collection.FPROBLEMSCOUNT > 1) WriteOrders();
  WriteProblems();
}

void TCollectionProducer::WriteOrders() {
  const auto order = [&](TListContext context, TText name) {
    return TOrderChoice{context, name, Table.Kind.FirstPageUrl(Collection, context, Language)};
  };
  // Any kind other than volumes gets the section order here, so a page for a further kind has to
  // replace WriteOrders.
  const TListContext byDifficulty =
      Table.Kind.Group == TContextGroup::Volumes ? TListContext::VolumeByDifficulty : TListContext::SectionByDifficulty;
  WriteParagraph(OrderLine(
      *this, {"Задачи упорядочены по:", "Problems are sorted by:"}, ListContext,
      {order(Table.Kind.DefaultContext, {"префиксу", "prefix"}), order(byDifficulty, {"сложности", "difficulty"})}));
}

void TCollectionProducer::WriteNoProblems() {
  WriteParagraph(Text({"Нет задач", "No problems"}));
  if (!IsAdmin || Table.Kind.Group == TContextGroup::Sections) return;
  WriteParagraph(Text({"Чтобы внести сюда существующую задачу, зайдите в её настройки.",
                       "In order to add an existing problem here, go to it's properties."}));
}

void TCollectionProducer::WriteProblems() {
  TTable table;
  table.Header({HeadingCell(Text({"Название задачи", "Problem name"})).Width(25), TCell().Width(5),
                HeadingCell(Text(SummaryTitle())).Width(50), HeadingCell(Text({"Форум", "Forum"})).Width(20)});
  for (const TProblem& problem : *Collection.Problems) {
    const std::string name = ProblemLink(problem, ProblemView(), Table.Kind.ProblemName(problem, Language));
    table.Row({Join(" ", {name, problem.IsReady() ? "" : Bold("(-)")}), TCell(Mark(problem)).Center(), Summary(problem),
               DiscussionLink(problem)});
  }
  WritePaged(table, Table.Kind.Url(Collection, ListContext, AnyPage, Table.Kind.PlainView, Language), PageNumber,
             CountPages(Collection.FPROBLEMSCOUNT, ProblemsPerPage));
}

std::string TCollectionProducer::ProblemLink(const TProblem& problem, TSubView view, std::string_view html) const {
  return Link(ProblemUrl(problem, ListContext, view, 0, Language), html, TextIf(problem.Watch->Loaded, VisitedClass));
}

std::string TCollectionProducer::Mark(const TProblem& problem) const {
  // An accepted attempt outweighs rejected ones: 3 rejects and 1 accept still show the accept
  // icon.
  if (problem.Watch->FACCEPTSCOUNT > 0) return Icon("accept.png");
  return problem.Watch->FREJECTSCOUNT > 0 ? Icon("reject.png") : UntriedMark(problem);
}

std::string TCollectionProducer::UntriedMark(const TProblem& problem) const {
  // A value that IsDifficulty turns down becomes 0, so it is not used as an index into
  // DifficultyImages.
  const int difficulty = IsDifficulty(problem.FDIFFICULTY) ? problem.FDIFFICULTY : 0;
  return Icon(DifficultyImages[difficulty], NarrowIcon, Text(DifficultyName(difficulty)), HelpCursor);
}

// A hint would give away a contest's problem, so it waits until the reader has tried it or the contest is over.
std::string TCollectionProducer::Summary(const TProblem& problem) const {
  // For a reader who is no administrator and has made no attempt, a problem of contest 7 stays
  // closed until 7 is in FinishedContests, while one with contest id 0 is open at once.
  const bool open = IsAdmin || problem.FCONTESTID == 0 || problem.Watch->FATTEMPTSCOUNT > 0 ||
                    FinishedContests.contains(problem.FCONTESTID);
  const std::string_view hint = TextIf(open, problem.GetHint(Language));
  return problem.Watch->Loaded && !hint.empty() ? Span(hint, VisitedClass) : std::string(hint);
}

std::string TCollectionProducer::DiscussionLink(const TProblem& problem) const {
  const TTopic& topic = *problem.DiscussTopic;
  // A discussion without posts may still have to be created, and CreateDiscussion requires a
  // sign-in, so a guest gets no link to it.
  if (!LoggedOn && !topic.HasPosts()) return {};
  const std::string caption = DiscussionCaption(*this, topic, problem.FCONTESTID != 0);
  return Link(ProblemDiscussUrl(User, problem, Language), caption, TextIf(problem.Watch->Loaded, VisitedClass));
}

}  // namespace velmarion
