/*
 * Builds the hidden rows under a table entry and the toggles that open them. The info cell opens
 * the row of actions, and two toggles in that row open the source and the report, whose texts are
 * then loaded by script. A toggle and its row take their id from the same Toggle(), so the two
 * always match.
 */
#include "pages/common/attempts/unDetailRows.h"

#include "modules/core/text/unEscape.h"
#include "modules/core/unFileNames.h"

namespace velmarion {
namespace {

std::string ScriptFor(const TTextPlace& place) { return place.Id.empty() ? "" : LoadScript(place.Url, place.Id); }

}  // namespace

TToggle TTextRow::Toggle() const {
  return {.Prefix = Prefix, .Id = Id, .OnOpen = Join(" ", {ScriptFor(Text), ScriptFor(LineNumbers)})};
}

void TTextRow::AddTo(TTable& table, int tableColumns) const {
  // The qualified name is needed because the member Id hides the function.
  const std::string numbers = LineNumbers.Id.empty() ? "" : Tag("code", "", velmarion::Id(LineNumbers.Id));
  table.HiddenRow(Toggle().BoxId(),
                  {TCell(numbers).Right(), TCell(CodeBox(Text.Id)).Class("back").Columns(tableColumns - 1)});
}

// The source and the report are table rows of their own and would stay open below a closed info
// row, so closing it closes them too.
TToggle TDetailRows::Toggle() const {
  return {.Prefix = Prefix,
          .Id = Source.Id,
          .OnClose = Join(" ", {Source.Toggle().CloseScript(), Report.Toggle().CloseScript()})};
}

TCell TDetailRows::InfoCell(const TLocalMarkup& markup) const {
  return TCell(OffersSource ? markup.ToggleLinks(markup.Text({"инфо", "info"}), Toggle()) : "").Width(16).Columns(2);
}

void TDetailRows::AddTo(TTable& table, int tableColumns, const TLocalMarkup& markup) const {
  const auto toggleCell = [&](bool offered, TText caption, const TTextRow& row) -> TCell {
    return TCell(offered ? markup.ToggleLinks(markup.Text(caption), row.Toggle()) : "").Width(8);
  };
  // The cells fill the table: with 7 columns, 1 + 4 + 1 + 1.
  table.HiddenRow(Toggle().BoxId(),
                  {TCell(Label).Right(), TCell(Actions).Columns(tableColumns - 3),
                   toggleCell(OffersSource, CodeCaption, Source), toggleCell(OffersReport, {"лог", "log"}, Report)});
  Source.AddTo(table, tableColumns);
  Report.AddTo(table, tableColumns);
}

std::string SourceLabel(const TLocalMarkup& markup, const TJudgedSource& source, std::string_view storedFileName) {
  // The stored name is already encoded, so it is decoded before the path is cut off and encoded
  // once afterwards; otherwise "&amp;" would become "&amp;amp;".
  return Join(" ", {markup.Icon(GetSyntax(source.FSYNTAX).Icon, TLocalMarkup::WideIcon,
                                AttrEncode(source.GetCompiler().CompilerName), HelpCursor),
                    HtmlEncode(ExtractFileName(HtmlDecode(storedFileName)))});
}

}  // namespace velmarion
