/*
 * Reads, checks and draws the fields that the create form and the properties form have in common.
 * The table TextFields ties a form name to a column, and both reading and drawing walk it, so the
 * two cannot drift apart. The methods work on the problem passed as edited, while the inherited
 * Problem tells whether it is stored and where it stands now. LoadChoices must have filled the
 * three packs before the form is drawn, also when ComplainAbout draws it.
 */
#include "pages/contest/problems/unProblemFormProducer.h"

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

struct TTextField {
  TText Label;
  std::string_view Name;
  // A pointer to a member, so that one loop can read or write this column in any problem.
  std::string TProblemRow::*Column;
  TText Hint;
};

constexpr TText AboutNames = {"рекомендуется с заглавной буквы", "recommended with a capital letter"};
constexpr TText AboutHints = {"основные фразы из условия задачи", "essential phrases from statement"};
constexpr TText AboutNotes = {"автор, год, источник, страница в интернет", "author, year, source, internet page"};

constexpr std::array<TTextField, 6> TextFields = {{
    {{"Название (рус)*", "Name (rus)*"}, "pnameru", &TProblemRow::FNAMERU, AboutNames},
    {{"Название (англ)*", "Name (eng)*"}, "pnameen", &TProblemRow::FNAMEEN, AboutNames},
    {{"Вкратце (рус)", "In short (rus)"}, "phintru", &TProblemRow::FHINTRU, AboutHints},
    {{"Вкратце (англ)", "In short (eng)"}, "phinten", &TProblemRow::FHINTEN, AboutHints},
    {{"Заметка (рус)", "Note (rus)"}, "pnoteru", &TProblemRow::FNOTERU, AboutNotes},
    {{"Заметка (англ)", "Note (eng)"}, "pnoteen", &TProblemRow::FNOTEEN, AboutNotes},
}};

}  // namespace

bool TProblemFormProducer::LoadChoices() {
  return Step(Executor.ContestSelect(Contests, true)) && Step(Executor.SectionSelect(Sections, false)) &&
         Step(Executor.VolumeSelect(Volumes, true));
}

// Texts are trimmed, HTML-encoded and held to ShortTextLimit before they reach the columns. The
// caller sets the contest, section and volume.
void TProblemFormProducer::ReadFields(TProblem& edited) const {
  // Unlike ReadText, this leaves a final full stop: a hint is a sentence, and a name may end in an abbreviation.
  const auto read = [&](std::string_view name) { return HtmlEncodeMax(Trim(Param(name)), ShortTextLimit); };
  for (const TTextField& field : TextFields) edited.*field.Column = read(field.Name);
  edited.FPRECONTESTRU = read("pprecontestru");
  edited.FPREVOLUMERU = read("pprevolumeru");
  // The form has no English prefixes, and must not erase those that a package brought.
  if (!Param("pprecontesten").empty()) edited.FPRECONTESTEN = read("pprecontesten");
  if (!Param("pprevolumeen").empty()) edited.FPREVOLUMEEN = read("pprevolumeen");
  edited.FSTYLE = 0;
  // The form writes levels in hexadecimal, so they are read that way. A level that IsDifficulty
  // refuses becomes 0.
  const int difficulty = ReadHex("pdifficulty", 0);
  edited.FDIFFICULTY = IsDifficulty(difficulty) ? difficulty : 0;
}

// True means that an answer has been rendered and the caller must stop. A name in either language
// is enough. Only the first fault is reported: with neither name nor section, the message is about
// the name.
bool TProblemFormProducer::ComplainAbout(const TProblem& edited) {
  if (edited.FNAMERU.empty() && edited.FNAMEEN.empty()) {
    RenderEditor(Text({"Введите название задачи.", "Enter problem name."}));
    return true;
  }
  if (edited.FSECTIONID == 0) {
    RenderForm(PageTemplate, Tab(), "sid", Text({"Задачу нужно внести в раздел.", "Section must be chosen."}));
    return true;
  }
  return false;
}

void TProblemFormProducer::RenderEditor(std::string message) {
  RenderForm(PageTemplate, Tab(), Text({"pnameru", "pnameen"}), std::move(message));
}

void TProblemFormProducer::AddTextRows(TForm& form, const TProblem& edited) const {
  for (const TTextField& field : TextFields)
    form.TextRow(field.Label, field.Name, edited.*field.Column, {.Hint = field.Hint});
}

// The template can be defined here because its calls are all in this file.
template <class TPack>
std::vector<TOption> TProblemFormProducer::Choices(const TPack& collections, int TProblemRow::*column,
                                                   const TProblem& edited) const {
  std::vector<TOption> options;
  for (const TCollection& collection : collections) {
    const std::string name(collection.GetName(Language));
    // The label goes by the stored place, the selection by the edited one. If a save that moves a
    // problem from section 3 to 5 is refused, the form comes back with 5 selected and still worded
    // as a move.
    const bool isMove = Problem.Loaded && collection.FID != Problem.*column;
    options.push_back(
        {IntToHexText(collection.FID), isMove ? MoveToText(name) : name, collection.FID == edited.*column});
  }
  if (options.empty()) options.push_back({.Value = "0"});  // so that the form can say what is missing
  return options;
}

void TProblemFormProducer::AddPlaceRows(TForm& form, const TProblem& edited, TText sectionLabel) const {
  form.SelectRow(sectionLabel, "sid", Choices(Sections, &TProblemRow::FSECTIONID, edited));
  form.SelectRow({"Сборник", "Volume"}, "vid", Choices(Volumes, &TProblemRow::FVOLUMEID, edited),
                 {.OnChange = "setFocus('m_pprevolumeru');"});
  form.TextRow({"Префикс в сборнике", "Prefix in volume"}, "pprevolumeru", edited.FPREVOLUMERU, {.Class = "edit90"});
  form.SelectRow({"Турнир", "Contest"}, "cid", Choices(Contests, &TProblemRow::FCONTESTID, edited),
                 {.OnChange = "setFocus('m_pprecontestru');"});
  form.TextRow({"Префикс на турнире", "Prefix in contest"}, "pprecontestru", edited.FPRECONTESTRU, {.Class = "edit90"});

  std::vector<TOption> difficulties;
  // Stops at the first level that IsDifficulty refuses, so the levels must run from 0 without
  // gaps.
  for (int level = 0; IsDifficulty(level); ++level)
    difficulties.push_back({IntToHexText(level), Text(DifficultyName(level)), level == edited.FDIFFICULTY});
  form.SelectRow({"Сложность", "Difficulty"}, "pdifficulty", difficulties);
}

}  // namespace velmarion
