#include "pages/contest/contests/unContestFormProducer.h"

#include "modules/core/text/unDates.h"
#include "modules/core/text/unText.h"
#include "modules/web/panels/unSideBox.h"

namespace velmarion {

using namespace std::chrono_literals;

void SetDefaultTimes(TContest& contest, TDateTime now) {
  contest.FSTARTED = now + 1h;
  contest.FFREEZED = now + 5h;
  contest.FFINISHED = now + 6h;
}

TContestFormProducer::TContestFormProducer(const TPageCall& call, TPurpose purpose)
    : TCollectionFormProducer(call, ContestTable, purpose) {
  // What a new contest's form offers; reading a stored contest replaces them.
  SetDefaultTimes(static_cast<TContest&>(Stored), CreatedAt);
}

std::optional<TContestFormProducer::TComplaint> TContestFormProducer::ReadFields() {
  auto& contest = static_cast<TContest&>(Edited);
  contest.FWARMFINISH = IsChecked("cwarmfinish");
  const auto complaint = TCollectionFormProducer::ReadFields();
  return complaint ? complaint : ReadTimes(contest);
}

std::optional<TContestFormProducer::TComplaint> TContestFormProducer::ReadTimes(TContest& contest) const {
  const auto read = [&](std::string_view name) { return TryParseDateTimeNumeric(TrimTrailingDot(Param(name))); };
  const auto started = read("cstarted");
  const auto frozen = read("cfreezed");
  const auto finished = read("cfinished");
  if (!started)
    return TComplaint{"cstarted", {"Неверно введено время начала турнира.", "Contest start time is incorrect."}};
  if (!frozen)
    return TComplaint{"cfreezed", {"Неверно введено время заморозки турнира.", "Contest freezing time is incorrect."}};
  if (!finished)
    return TComplaint{"cfinished", {"Неверно введено время финиша турнира.", "Contest finish time is incorrect."}};
  if (*started > *frozen)
    return TComplaint{"cfreezed", {"Заморозка должна быть после старта турнира.", "Freezing must be after start."}};
  if (*frozen > *finished) {
    return TComplaint{"cfinished", {"Финиш должен быть после заморозки турнира.", "Finish must be after freezeing."}};
  }
  contest.FSTARTED = *started;
  contest.FFREEZED = *frozen;
  contest.FFINISHED = *finished;
  return std::nullopt;
}

bool TContestFormProducer::Store() {
  return (IsNew || !IsChecked("cclear") || ClearSubmissions()) && TCollectionFormProducer::Store();
}

bool TContestFormProducer::ClearSubmissions() {
  TProblemsPack& problems = *Stored.Problems;
  return Step(SelectProblems(Executor, TListContext::ContestByPrefix, Stored.FID, AllRows, problems)) &&
         std::ranges::all_of(problems, [&](const TProblem& problem) { return Step(Executor.ProblemClear(problem)); });
}

void TContestFormProducer::WriteTitle() { WriteSiteTitle(Heading()); }

void TContestFormProducer::WriteSideBox() {
  if (!IsNew) return TCollectionFormProducer::WriteSideBox();
  TSideBox(*this, {"Подсказка", "Hint"})
      .Line(Text(
          {"Рекомендуется сразу указать точное время старта, заморозки и финиша турнира. "
           "Также желательно сначала создать турнир, а затем создавать в нем задачи и заполнять их тестами и чекерами.",
           "It is recommended to set exact start time, freezing time and finish time. "
           "It is also recommended to create a contest first, and then populate it with problems, their tests and "
           "checkers."}))
      .Write();
}

void TContestFormProducer::AddRows(TForm& form) {
  const auto& contest = static_cast<const TContest&>(Shown());
  const auto fromNow = [&](TTimeSpan span) { return fmt::format("'{}'", FormatDateTimeNumeric(CreatedAt + span)); };
  const auto fromStart = [](std::chrono::seconds span) {
    return fmt::format("addSecondsRu(obj('m_cstarted').value, {})", span.count());
  };

  TCollectionFormProducer::AddRows(form);
  if (!IsNew) {
    form.CheckRow(
        {"Очистить", "Clear"}, "cclear", false,
        {"Очистить таблицу, удалить решения турнирных задач", "Clear scoreboard, delete contest problems submissions"});
  }
  AddTimeRow(form, {"Старт*", "Start*"}, "cstarted", contest.FSTARTED,
             QuickLink({"через 10 мин", "in 10 min"}, "cstarted", fromNow(10min)) +
                 QuickLink({"через 30 мин", "in 30 min"}, "cstarted", fromNow(30min)));
  AddTimeRow(form, {"Заморозка*", "Freezing*"}, "cfreezed", contest.FFREEZED,
             QuickLink({"через 4 часа после старта", "in 4 hours after start"}, "cfreezed", fromStart(4h)));
  AddTimeRow(form, {"Финиш*", "Finish*"}, "cfinished", contest.FFINISHED,
             QuickLink({"через 5 часов после старта", "in 5 hours after start"}, "cfinished", fromStart(5h)));
  form.CheckRow({"Разморозка", "Unfreezing"}, "cwarmfinish", contest.FWARMFINISH != 0,
                {"Показать размороженную таблицу после финиша", "Show unfrozen scoreboard after finish"});
}

// A posted time comes back as it was typed, readable or not.
void TContestFormProducer::AddTimeRow(TForm& form, TText label, std::string_view name, TDateTime stored,
                                      std::string quickLinks) const {
  form.TextRow(label, name, IsPost() ? ReadText(name) : FormatDateTimeNumeric(stored),
               {.Class = "edit165", .After = std::move(quickLinks)});
}

std::string TContestFormProducer::QuickLink(TText caption, std::string_view field, std::string_view expression) const {
  return " &nbsp;" + ScriptLink(Text(caption), fmt::format("obj('{}').value = {};", FieldId(field), expression));
}

}  // namespace velmarion
