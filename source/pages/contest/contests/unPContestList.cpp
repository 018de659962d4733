#include "modules/core/text/unDates.h"
#include "modules/core/text/unNumbers.h"
#include "pages/common/collections/unCollectionListProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Every contest with its countdown, or the way to its final scoreboard.
class TContestListPR final : public TCollectionListProducer {
 public:
  explicit TContestListPR(const TPageCall& call) : TCollectionListProducer(call, ContestTable) {}
  static constexpr auto Accepts = IsContestListPath;

 private:
  std::vector<TCell> Headings() const override {
    return {HeadingCell(Text({"Название", "Name"})).Width(45), HeadingCell(Text({"Задачи", "Problems"})).Width(12),
            HeadingCell(Text({"Время", "Time"})).Width(23)};
  }

  std::vector<TCell> Cells(const TCollection& collection) const override {
    const auto& contest = static_cast<const TContest&>(collection);
    const TContestPhase phase = contest.GetPhase(CreatedAt);
    const std::string name(contest.GetName(Language));
    const bool running = phase == TContestPhase::Running || phase == TContestPhase::Frozen;
    return {Link(ContestKind.FirstPageUrl(contest, Language), running ? Bold(name) : name),
            FormatProblemCount(contest.FPROBLEMSCOUNT, Language), Time(contest, phase)};
  }

  std::string Time(const TContest& contest, TContestPhase phase) const {
    const std::string id = "m_left" + IntToHexText(contest.FID);
    if (phase == TContestPhase::NotStarted) return "до начала: " + Countdown(contest.FSTARTED - CreatedAt, id);
    if (phase != TContestPhase::Finished) return "осталось: " + Countdown(contest.FFINISHED - CreatedAt, id);
    return Link(ContestScoreboardUrl(contest, false, Language), Text({"завершён", "finished"})) + ": " +
           FormatDayOrAgo(Language, contest.FFINISHED, CreatedAt);
  }
};

}  // namespace

const TProducerClassObject ContestListPage = PageClass<TContestListPR>;

}  // namespace velmarion
