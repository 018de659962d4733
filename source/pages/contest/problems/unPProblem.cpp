/*
 * Builds the page of one problem for GET requests. Everything that the writers show is loaded into
 * members first, and any failure there ends in the error page. If the reader may not enter the
 * contest, a message is rendered in place of the problem; otherwise the limits and statement are
 * followed by submissions, for which an administrator can choose among several views. Those tables
 * are put in as fragments with addresses of their own.
 */
#include "modules/core/text/unText.h"
#include "modules/web/panels/unCollectionPanels.h"
#include "modules/web/panels/unSitePanels.h"
#include "pages/common/collections/unCollectionTable.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// A problem's limits and statement, and under them the reader's submissions or one of the administrator's tables.
class TProblemPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsProblemPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    // The problem comes first, since the later steps need its row. The side list comes after
    // LoadCollections, because it is selected by the id of the collection through which the
    // problem is shown.
    const bool loaded = LoadProblemWithDiscussion() && LoadCollections(Problem) &&
                        Step(Executor.ProblemGetStatementRuByID(Problem, StatementRu)) &&
                        Step(Executor.ProblemGetStatementEnByID(Problem, StatementEn)) &&
                        (!LoggedOn || EnsureWatch()) &&
                        Step(SelectProblems(Executor, ListContext, Kind().Of(Problem).FID, AllRows, SideProblems));
    if (!loaded) return ReportPageError(*this);

    const TContest& contest = *Problem.Contest;
    // The watch has been made by now, even for a reader who is turned away here.
    if (MayEnter(contest)) return Render(PageTemplate, Tab());
    RenderMessage(PageTemplate, Tab(),
                  Text({"Турнир {} ещё не начался.", "Contest {} has not yet started."}, contest.GetName(Language)));
  }

  // The form and the table of submissions are addressed by the reader's watch, so the first visit makes one.
  bool EnsureWatch() {
    TProblemWatch& watch = *Problem.Watch;
    // The end of the stream means that the reader has no watch yet, which is not an error; Loaded
    // then tells the two cases apart.
    if (!Step(IgnoreStreamEof(ReadOwnProblemWatch()))) return false;
    if (watch.Loaded) return true;

    watch.FCHECKED = CreatedAt;
    const TStatus created = Executor.ProblemWatchCreate(watch);
    // Two first visits at once can both find no watch, and the slower one then fails on the
    // duplicate key. Its create error is dropped and the other visit's row is read instead. This
    // time a missing row is an error, as it is known to have been there.
    const bool anotherVisitWasFirst = created == TStatus::ISC_UNIQUE_KEY_VIOLATION || created == TStatus::ISC_NO_DUP;
    return Step(anotherVisitWasFirst ? ReadOwnProblemWatch() : created);
  }

  void WriteTitle() override { WriteSiteTitle(Kind().ProblemName(Problem, Language)); }
  void WriteCapBox() override { WriteListHeading(Kind().ProblemName(Problem, Language), {"задача:", "problem:"}); }

  void WriteSideBox() override {
    // Shown only when the problem was reached through its contest, not through another kind of
    // list.
    if (Kind().Group == TContextGroup::Contests) WriteContestTimeBox(*this, *Problem.Contest);
    TProblemProducer::WriteSideBox();
    WriteCollectionProblemsBox(*this, SideProblems, ListContext, Problem);
    WriteFeedbackBox(*this);
  }

  // All that stays hidden until the contest starts.
  void WriteForm() override {
    WriteParticulars();
    Write(ChooseText(StatementRu, StatementEn, Language));
    // A statement in either language is enough to drop the hint.
    if (IsAdmin && StatementRu.empty() && StatementEn.empty()) WriteHowToPrepare();
    if (IsAdmin) return WriteAdminView();
    LoggedOn ? WriteOwnSubmissions() : WriteParagraph(SignInHint());
  }

  void WriteParticulars() {
    Write(Text({"Лимит времени {} мс. Лимит памяти {} Кб. ", "Time limit {} ms. Memory limit {} Kb. "},
               Limits(&TLimitColumns::Time), Limits(&TLimitColumns::Memory)));
    // The format adds a dot of its own, so a note that ends with one does not get two.
    if (const auto note = Problem.GetNote(Language); !note.empty())
      Write(fmt::format("{}{}. ", LineBreak, TrimTrailingDot(note)));
    // Inside a contest the difficulty is not revealed. The range test comes before DifficultyName,
    // so that it is asked only for values that have a name.
    if (const int difficulty = Problem.FDIFFICULTY;
        difficulty != 0 && IsDifficulty(difficulty) && Problem.FCONTESTID == 0)
      WriteLine(Text({"Сложность {}", "Difficulty {}"}, DifficultyName(difficulty).In(Language)));
    WriteLine(BlankLine);
  }

  // The argument selects time or memory, and each platform's column then leads to the problem's
  // own value. The result reads like 1000/2000/1500/1500 in the order of LimitColumns, with the
  // platform's name as the title of each number.
  std::string Limits(int TProblemRow::*TLimitColumns::*kind) const {
    constexpr std::array<TText, LimitColumns.size()> Titles = {
        {{"C++, Pascal"}, {"Java"}, {"языки .NET", ".NET languages"}, {"остальные", "others"}}};
    std::string html;
    for (size_t index = 0; index < Titles.size(); ++index) {
      const int limit = Problem.*(LimitColumns.at(index).*kind);
      html =
          Join("/", {html, Span(std::to_string(limit), Attribute("title", Text(Titles.at(index))).append(HelpCursor))});
    }
    return html;
  }

  void WriteHowToPrepare() {
    const auto link = [&](const TContextUrl<TProblem>& page, TText caption) { return Link(Url(page), Text(caption)); };
    // Both languages take the links in the same order, so a translation that moves a placeholder
    // would put a caption on the wrong link.
    WriteParagraph(Text(
        {"Чтобы полностью укомплектовать задачу, необходимо установить {}, внести {},<br />{}, {} и {}. "
         "Также можно загрузить содержащий их {}.",
         "In order to prepare the problem, you must set the {}, add {},<br />{}, {} and a {}. "
         "You also can upload a {}, containing them."},
        link(ProblemProps2Url, {"лимиты", "limits"}),
        link(Language == TLanguage::English ? ProblemStatementEnUrl : ProblemStatementRuUrl, {"условие", "statement"}),
        link(FigureCreateUrl, {"рисунки", "figures"}), link(TestCreateUrl, {"тестовые пары", "test pairs"}),
        link(JudgeCreateUrl, {"чекер", "checker"}), link(ProblemZipUploadUrl, {"zip-файл", "zip-file"})));
  }

  void WriteAdminView() {
    const auto link = [&](TSubView view, TText caption) {
      // Passes ListContext on, so that changing the view keeps the list from which the problem was
      // opened.
      return Link(ProblemUrl(Problem, ListContext, view, 0, Language), Text(caption));
    };
    WriteParagraph(Join(" / ", {link(TSubView::Own, {"Свои попытки", "Own submissions"}),
                                link(TSubView::ProblemParticipants, {"Пытавшиеся участники", "Participants"}),
                                link(TSubView::ProblemAccepted, {"Принятые попытки", "Accepted submissions"}),
                                link(TSubView::ProblemAll, {"Все попытки", "All submissions"})}));

    switch (ReadSubView(TSubView::Own)) {
      case TSubView::ProblemAccepted: return Write(Fragment("ajax_problemacceptlist", Url(ProblemAcceptListUrl)));
      case TSubView::ProblemAll: return Write(Fragment("ajax_problemattemptlist", Url(ProblemAttemptListUrl)));
      case TSubView::ProblemParticipants:
        return Write(Fragment("ajax_problemparticipantlist", Url(ProblemParticipantListUrl)));
      case TSubView::Own:
        // Another reader's watch is shown without the form for submitting, which belongs to the
        // administrator's own watch. Zero stands for no watch given, and it or the administrator's
        // own id falls through to the usual view.
        if (const int watchId = ReadHex("smpwid", 0); watchId != 0 && watchId != Problem.Watch->FID)
          return WriteSubmissions(Executor.NewProblemWatch(watchId));
        [[fallthrough]];
      default: return WriteOwnSubmissions();
    }
  }

  void WriteOwnSubmissions() {
    // Both fragments are addressed by the watch, so this is only for signed-in readers, for whom
    // EnsureWatch has run.
    Write(Fragment("ajax_attemptcreate", AttemptCreateUrl(*Problem.Watch, ListContext, Language)));
    WriteSubmissions(*Problem.Watch);
  }

  void WriteSubmissions(const TProblemWatch& watch) {
    Write(Fragment("ajax_attemptlist", AttemptListUrl(watch, ListContext, Language)));
  }

  std::string StatementRu;
  std::string StatementEn;
  // Filled in Serve and read by WriteSideBox, so it must live as long as the page.
  TProblemsPack SideProblems{Recycle};
};

}  // namespace

const TProducerClassObject ProblemPage = PageClass<TProblemPR>;

}  // namespace velmarion
