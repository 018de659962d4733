/*
 * Builds HTML tables as text. A TCell collects its markup, class, alignment and further attributes
 * through calls chained on a temporary; TTable turns rows of such cells into text in AddRow, and
 * Html() adds the closing tags. Title, Header, Row and HiddenRow differ in the class and vertical
 * alignment that they pass as the row's defaults.
 */
#include "modules/web/markup/unTable.h"

#include <fmt/core.h>

#include <utility>

#include "modules/web/markup/unMarkup.h"

namespace velmarion {
namespace {

std::string_view OrElse(std::string_view value, std::string_view fallback) { return value.empty() ? fallback : value; }

}  // namespace

TCell&& TCell::Width(int percent) && { return std::move(*this).With(fmt::format(R"( width="{}%")", percent)); }

TCell&& TCell::Columns(int count) && {
  // One column is what HTML assumes anyway, so Columns(1) adds no attribute.
  return std::move(*this).With(count > 1 ? fmt::format(R"( colspan="{}")", count) : "");
}

TCell&& TCell::Rows(int count) && { return std::move(*this).With(fmt::format(R"( rowspan="{}")", count)); }

// The text has to begin with its own space, because AddRow puts it right after the closing quote
// of valign.
TCell&& TCell::With(std::string_view attributes) && {
  Attributes += attributes;
  return std::move(*this);
}

TTable::TTable(std::string_view attributes, std::string_view bodyAttributes)
    : Text(fmt::format("<table{}><tbody{}>\r\n", attributes, bodyAttributes)) {}

void TTable::Title(std::string_view html, int columns) {
  Header({TCell(Bold(html)).Center().Width(100).Columns(columns)});
}

void TTable::Header(std::span<const TCell> cells) { AddRow(cells, {}, "darkgrad30", "middle"); }

// std::exchange returns the old flag while setting it, so the first call alone gets lightgrad45.
// Header, HiddenRow and FlushTo leave the flag as it is: a heading does not use up the shade, and
// a flush does not bring it back.
void TTable::Row(std::span<const TCell> cells, std::string_view attributes) {
  AddRow(cells, attributes, std::exchange(HasRows, true) ? "light" : "lightgrad45", "top");
}

void TTable::HiddenRow(std::string_view id, std::initializer_list<TCell> cells) {
  AddRow(cells, Id(id).append(Hidden), "light", "top");
}

std::string TTable::Html() const { return Text + "</tbody></table>"; }

void TTable::FlushTo(std::string& html) {
  html += Text;
  Text.clear();
}

void TTable::AddRow(std::span<const TCell> cells, std::string_view attributes, std::string_view className,
                    std::string_view valign) {
  Text.append("<tr").append(attributes).append(">");
  for (const TCell& cell : cells) {
    Text.append(R"(<td class=")").append(OrElse(cell.ClassName, className));
    Text.append(R"(" align=")").append(OrElse(cell.Align, "left"));
    Text.append(R"(" valign=")").append(OrElse(cell.VAlign, valign)).append(R"(")");
    Text.append(cell.Attributes).append(">").append(cell.Html).append("</td>");
  }
  Text += "</tr>\r\n";
}

TCell HeadingCell(std::string_view html) { return Bold(html); }

TCell LabelCell(std::string_view html) { return TCell(html).Class("dark").Right(); }

std::string CodeBox(std::string_view id) {
  TTable box(R"( width="100%" cellspacing="0" cellpadding="0" border="0" style="table-layout: fixed;")");
  box.Row({TCell(Tag("code", "", Id(id))).Class("back")});
  return box.Html();
}

}  // namespace velmarion
