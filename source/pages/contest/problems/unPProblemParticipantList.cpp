/*
 * Lists for an admin the users who have tried a problem, as a page fragment. LoadParticipants
 * fills Watches with the entries worth showing, their authors loaded and sorted by name, and
 * WriteMainBox draws a row for each.
 */
#include "modules/core/entities/unGatherers.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Everybody who has submitted something for a problem, with their counts.
class TProblemParticipantListPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsProblemParticipantListPath;

 private:
  static constexpr int Columns = 5;

  void Serve() override {
    if (!IsGet()) return;

    if (!RequireAdmin() || !LoadProblem() || !LoadParticipants()) return ReportPageError(*this);
    Render(FragmentTemplate);
  }

  bool LoadParticipants() {
    if (!Step(Executor.ProblemWatchSelectByPID(Problem, *Problem.Watches))) return false;
    for (TProblemWatch& watch : *Problem.Watches) {
      // A watch can exist with all three counts at zero; such a user has tried nothing and is left
      // out.
      if (watch.FATTEMPTSCOUNT != 0 || watch.FACCEPTSCOUNT != 0 || watch.FREJECTSCOUNT != 0) Watches.Add(watch);
    }
    // Fetches the authors of the kept watches in one call. It must come before the sort by name
    // and before WriteMainBox reads Author->FNAME.
    if (!Step(Executor.UserGetByID_NX(CollectProblemWatchAuthors(Watches)))) return false;
    Watches.SortByAuthorName();
    return true;
  }

  void WriteMainBox() override {
    TTable table(TTable::UsualLayout, Watches.Empty() ? "" : Id("m_marker"));
    // The message for an empty list is a single cell, so the title then covers one column instead
    // of five.
    table.Title(Text({"Пытавшиеся участники", "Participants"}), Watches.Empty() ? 1 : Columns);
    if (Watches.Empty()) table.Row({Text({"Попыток решения не было", "No submissions yet"})});
    for (const TProblemWatch& watch : Watches) {
      const std::string url = ProblemUrl(Problem, ListContext, TSubView::Own, watch.FID, Language);
      table.Row({TCell().Width(23), TCell(Mark(watch)).Width(5), TCell(Link(url, watch.Author->FNAME)).Width(62),
                 TCell(std::to_string(watch.FACCEPTSCOUNT)).Width(5),
                 TCell(std::to_string(watch.FREJECTSCOUNT)).Width(5)});
    }
    Write(table);
  }

  // One accepted submission outweighs any number of rejected ones: 1 accepted and 7 rejected give
  // the accept icon, 0 and 7 the reject icon, 0 and 0 none.
  std::string Mark(const TProblemWatch& watch) const {
    if (watch.FACCEPTSCOUNT > 0) return Icon("accept.png");
    return watch.FACCEPTSCOUNT == 0 && watch.FREJECTSCOUNT > 0 ? Icon("reject.png") : "";
  }

  TProblemWatchesPack Watches{Recycle};
};

}  // namespace

const TProducerClassObject ProblemParticipantListPage = PageClass<TProblemParticipantListPR>;

}  // namespace velmarion
