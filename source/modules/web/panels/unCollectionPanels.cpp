/*
 * Writes the side boxes of contests, sections and volumes with one set of functions. A
 * TCollectionKind supplies the addresses and the group, and NounOf turns the group into the words
 * that the shared phrases need. The contest's time box stands apart, as it takes a TContest and
 * adds a clock that depends on the contest's phase. The functions read topics, counts and problem
 * lists as they are handed over, so the caller has to load them first.
 */
#include "modules/web/panels/unCollectionPanels.h"

#include <algorithm>

#include "modules/core/text/unDates.h"
#include "modules/core/text/unTextWidth.h"
#include "modules/web/panels/unSideBox.h"

namespace velmarion {
namespace {

// The boxes of the three kinds differ in one noun, which Russian declines.
struct TNoun {
  // The form that follows a verb, as in "Создать турнир" or "Удалить сборник".
  TText Direct;
  // The form that follows "Обсуждение", as in "Обсуждение турнира".
  TText Genitive;
  TText ProblemsTitle;
  TText PropertiesCaption;
};

// Sections are handled by the default branch, so a new group would silently be called a section
// until it gets a case of its own.
TNoun NounOf(const TCollectionKind& kind) {
  switch (kind.Group) {
    case TContextGroup::Contests:
      return {{"турнир", "contest"},
              {"турнира", "contest"},
              {"Задачи турнира", "Contest problems"},
              {"Настройки турнира", "Contest properties"}};
    case TContextGroup::Volumes:
      return {{"сборник", "volume"},
              {"сборника", "volume"},
              {"Задачи сборника", "Volume problems"},
              {"Настройки сборника", "Volume properties"}};
    default:
      return {{"раздел", "section"},
              {"раздела", "section"},
              {"Задачи раздела", "Section problems"},
              {"Настройки раздела", "Section properties"}};
  }
}

// The collection's id goes into the place of its own group and the others get their defaults. In
// the order contest, section, volume, contest 5 gives 5, 1, 0; section 5 gives 0, 5, 0; volume 5
// gives 0, 1, 5.
std::string NewProblemUrl(const TCollectionKind& kind, const TCollection& collection, TLanguage language) {
  const auto idFor = [&](TContextGroup group, int otherwise) {
    return kind.Group == group ? collection.FID : otherwise;
  };
  return ProblemCreateUrl(idFor(TContextGroup::Contests, 0), idFor(TContextGroup::Sections, DefaultSectionId),
                          idFor(TContextGroup::Volumes, 0), kind.DefaultContext, language);
}

void AddContestClock(TSideBox& box, const TProducer& page, const TContest& contest) {
  constexpr int MinutesOfStartNotice = 10;
  constexpr std::string_view NoticeId = "smt_contest_started";
  // One moment serves the phase, the elapsed minutes and the countdowns, so they cannot disagree
  // when the contest starts or ends while the page is being made.
  const TDateTime now = page.CreatedAt;
  switch (contest.GetPhase(now)) {
    case TContestPhase::NotStarted: box.Add("До начала: ").Add(Countdown(contest.FSTARTED - now, "smt")); break;
    case TContestPhase::Running:
    case TContestPhase::Frozen:
      // The notice shows while fewer than ten minutes have passed: at 9 it is there, at 10 it is
      // gone. The countdown to the finish follows in either case, and a frozen contest is treated
      // like a running one.
      if (contest.GetElapsedMinutes(now) < MinutesOfStartNotice) {
        box.Line(Tag("b", page.Text({"Турнир начался!", "The contest has started!"}), Id(NoticeId)));
        // The script finds the notice by its id, so both have to use NoticeId.
        box.Add(BlinkScriptBlock(NoticeId));
      }
      box.Add("Осталось: ").Add(Countdown(contest.FFINISHED - now, "smt"));
      break;
    case TContestPhase::Finished: box.Line(page.Text({"Турнир завершён!", "The contest is finished!"})); break;
  }
}

}  // namespace

void WriteCollectionListAdminBox(TProducer& page, const TCollectionKind& kind) {
  // The noun is put into the page's language first and then into the phrase, so both come out in
  // the same language.
  const std::string caption = page.Text({"Создать {}", "Create {}"}, page.Text(NounOf(kind).Direct));
  TSideBox(page, AdminBoxTitle).LinkItem(kind.CreateUrl(page.Language), {caption}).Write();
}

void WriteCollectionAdminBox(TProducer& page, const TCollectionKind& kind, const TCollection& collection) {
  const TNoun noun = NounOf(kind);
  const auto phrase = [&](TText pattern) { return page.Text(pattern, page.Text(noun.Direct)); };
  const std::string deleteCaption = phrase({"Удалить {}", "Delete {}"});

  TSideBox box(page, AdminBoxTitle);
  box.LinkItem(NewProblemUrl(kind, collection, page.Language), {"Создать задачу", "Create problem"});
  box.LinkItem(kind.PropsUrl(collection, page.Language), noun.PropertiesCaption);
  // A collection that still has problems cannot be deleted from here: the item keeps its caption
  // but only explains what to do first. The test relies on FPROBLEMSCOUNT, not on a list of
  // problems.
  if (collection.FPROBLEMSCOUNT > 0) {
    box.RefusedItem({deleteCaption}, {phrase({"Чтобы удалить {}, удалите или перенесите из него все задачи.",
                                              "Delete or move all problems outside the {} in order to delete it."})});
  } else {
    box.DeleteItem(kind.DeleteUrl(page.User, collection, page.Language), {deleteCaption},
                   {phrase({"Удалить {} ", "Sure to delete {} "})}, collection.GetName(page.Language));
  }
  box.Write();
}

void WriteCollectionVisitorBox(TProducer& page, const TCollectionKind& kind, const TCollection& collection) {
  // The topic is dereferenced before any check, so DiscussTopic has to be set even for a
  // collection that nobody has discussed.
  const TTopic& topic = *collection.DiscussTopic;
  if (!page.LoggedOn && !topic.HasPosts()) return;

  const TNoun noun = NounOf(kind);
  // With posts the caption needs the genitive and shows the number of replies; without them it
  // invites the user to begin and needs the direct form.
  const std::string caption = topic.HasPosts() ? page.Text({"Обсуждение {} ({})", "Discussion of {} ({})"},
                                                           page.Text(noun.Genitive), topic.FREPLIESCOUNT)
                                               : page.Text({"Обсудить {}", "Discuss {}"}, page.Text(noun.Direct));
  TSideBox(page, page.LoggedOn ? UserBoxTitle : GuestBoxTitle)
      .LinkItem(kind.DiscussUrl(page.User, collection, page.Language), {caption})
      .Write();
}

void WriteContestTimeBox(TProducer& page, const TContest& contest) {
  const auto moment = [&](TDateTime time) { return FormatMomentText(page.Language, time, page.CreatedAt); };
  TSideBox box(page, {contest.FNAMERU, contest.FNAMEEN}, TSideBox::TTitle::Heading);
  box.Line(page.Text({"Старт: {}", "Start: {}"}, moment(contest.FSTARTED)));
  box.Line(page.Text({"Финиш: {}", "Finish: {}"}, moment(contest.FFINISHED)));
  // The clock comes after the start and finish lines and writes into the same box, so it has to be
  // added before Write.
  AddContestClock(box, page, contest);
  box.LinkItem(ContestScoreboardUrl(contest, false, page.Language), {"Турнирная таблица", "Contest scoreboard"})
      .Write();
}

void WriteCollectionProblemsBox(TProducer& page, const TProblemsPack& problems, TListContext context,
                                const TProblem& shown) {
  constexpr int Neighbours = 8;
  constexpr int NameWidth = 220;
  if (problems.Empty()) return;

  int first = 0;
  int last = problems.Count() - 1;
  // Keeps up to eight problems on either side of the shown one, cut off at the ends of the list.
  // Of 40 problems, position 20 gives 12 to 28 and position 3 gives 0 to 11. If the shown problem
  // is not in the list, the range stays whole.
  if (const auto found = std::ranges::find(problems, shown.FID, &TProblem::FID); found != problems.end()) {
    const auto position = static_cast<int>(std::distance(problems.begin(), found));
    first = std::max(first, position - Neighbours);
    last = std::min(last, position + Neighbours);
  }

  const TCollectionKind& kind = CollectionKindOf(context);
  // During a contest the jury goes from problem to problem among the participants; whoever walks through a section
  // or a volume looks at his own submissions.
  const TSubView view = kind.Group == TContextGroup::Contests ? TSubView::ProblemParticipants : TSubView::Own;
  TSideBox box(page, NounOf(kind).ProblemsTitle, TSideBox::TTitle::Heading);
  for (int index = first; index <= last; ++index) {
    const TProblem& problem = problems.Items(index);
    const std::string name = kind.ProblemName(problem, page.Language);
    // The name is shortened before Bold wraps it, so the tags are not measured as text. Bold
    // letters are wider, hence a separate function for the same limit of 220.
    const std::string title =
        problem.FID == shown.FID ? Bold(FitBoldTextToWidth(name, NameWidth)) : FitTextToWidth(name, NameWidth);
    box.Item(Link(ProblemUrl(problem, context, view, 0, page.Language), title));
  }
  box.Write();
}

}  // namespace velmarion
