/*
 * Writes a problem's limits as form inputs and reads them back from the request. Both directions
 * walk the same table of rows crossed with LimitColumns, so a field name and the problem member
 * behind it stay matched.
 */
#include "pages/contest/problems/unLimitRows.h"

#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

constexpr std::string_view AutoLimitsField = "pautolimits";

struct TLimitRow {
  TText Label;
  std::string_view FieldPrefix;
  // A pointer to a member that is itself a pointer to a member. For the time row, columns.*Column
  // yields columns.Time, and applying that to a problem yields its time limit for that platform.
  int TProblemRow::*TLimitColumns::*Column;
  int TLimitColumns::*Default;

  // The prefix followed by the platform makes the name unique in the form. Writing and reading
  // both go through here, so they agree on it.
  std::string Field(const TLimitColumns& columns) const { return fmt::format("{}{}", FieldPrefix, columns.Platform); }
};

constexpr std::array<TLimitRow, 2> LimitRows = {{
    {{"Лимит времени (мс)", "Time limit (ms)"}, "ptimelimit", &TLimitColumns::Time, &TLimitColumns::DefaultTime},
    {{"Лимит памяти (Кб)", "Memory limit (Kb)"}, "pmemorylimit", &TLimitColumns::Memory, &TLimitColumns::DefaultMemory},
}};

std::string Inputs(const TLimitRow& row, const TLocalMarkup& markup, const TProblem& problem) {
  // Matched to LimitColumns by position, so a change of order there must be repeated here.
  constexpr std::array<TText, LimitColumns.size()> Captions = {
      {{"C++, Pascal"}, {"Java"}, {"языки .NET", ".NET langs"}, {"остальные", "others"}}};
  std::vector<TCell> cells;
  for (const TLimitColumns& columns : LimitColumns) {
    const std::string input =
        TextInput(row.Field(columns), std::to_string(problem.*(columns.*row.Column)), {.Class = "edit90"});
    // The number of cells so far is the index of the current column: 0 at the first, which gives
    // "C++, Pascal".
    cells.push_back(TCell(Join(LineBreak, {input, markup.Text(Captions.at(cells.size()))})).Class("light"));
  }
  TTable table(R"( width="300" cellspacing="0" cellpadding="1" border="0")");
  table.Row(cells);
  return table.Html();
}

}  // namespace

void AddLimitRows(TForm& form, const TLocalMarkup& markup, const TProblem& problem) {
  for (const TLimitRow& row : LimitRows) form.Row(row.Label, Inputs(row, markup, problem));
  const std::string caption = markup.Text({"Брать лимиты из решений админа", "Take limits from admin's solutions"});
  form.Row({"Автолимиты", "AutoLimits"},
           CheckBox(AutoLimitsField, problem.FAUTOLIMITS == 1, caption, "1") + ". " +
               markup.HelpLink(THelpQuestion::AutoLimits, {"Подробней &raquo;", "More &raquo;"}));
}

void ReadLimits(const TProducer& page, TProblem& problem) {
  // A browser sends nothing for an unticked box, so a missing field reads as 0, which is off.
  problem.FAUTOLIMITS = page.ReadHex(AutoLimitsField, 0);
  for (const TLimitRow& row : LimitRows) {
    for (const TLimitColumns& columns : LimitColumns)
      problem.*(columns.*row.Column) = TextToIntDef(Trim(page.Param(row.Field(columns))), columns.*row.Default);
  }
}

}  // namespace velmarion
