#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace velmarion {

// A table cell: TCell(name).Width(25).Right(). Without a class or an alignment of its own it takes its row's.
class TCell {
 public:
  TCell() = default;
  TCell(std::string html) : Html(std::move(html)) {}
  TCell(std::string_view html) : Html(html) {}
  TCell(const char* html) : Html(html) {}

  TCell&& Class(std::string_view name) && { return Set(ClassName, name); }
  TCell&& Left() && { return Set(Align, "left"); }
  TCell&& Center() && { return Set(Align, "center"); }
  TCell&& Right() && { return Set(Align, "right"); }
  TCell&& Middle() && { return Set(VAlign, "middle"); }
  TCell&& Width(int percent) &&;
  TCell&& Columns(int count) &&;
  TCell&& Rows(int count) &&;
  TCell&& With(std::string_view attributes) &&;

 private:
  friend class TTable;

  TCell&& Set(std::string_view& field, std::string_view value) {
    field = value;
    return std::move(*this);
  }

  std::string Html;
  std::string_view ClassName;
  std::string_view Align;
  std::string_view VAlign;
  std::string Attributes;
};

// A table in the site's look, put together row by row.
class TTable {
 public:
  static constexpr std::string_view UsualLayout = R"( width="100%" cellspacing="1" cellpadding="5" border="0")";

  explicit TTable(std::string_view attributes = UsualLayout, std::string_view bodyAttributes = {});

  // One bold, centred cell over all the columns.
  void Title(std::string_view html, int columns = 1);
  // A row of column headings.
  void Header(std::span<const TCell> cells);
  void Header(std::initializer_list<TCell> cells) { Header(std::span(cells)); }

  // The first such row of a table is shaded.
  void Row(std::span<const TCell> cells, std::string_view attributes = {});
  void Row(std::initializer_list<TCell> cells, std::string_view attributes = {}) { Row(std::span(cells), attributes); }
  // A row that a toggle shows.
  void HiddenRow(std::string_view id, std::initializer_list<TCell> cells);

  // The whole table, without a line break after it.
  std::string Html() const;
  // Hands over what has been put together so far, so that a huge table is not copied whole. Html() then gives the rest.
  void FlushTo(std::string& html);

 private:
  void AddRow(std::span<const TCell> cells, std::string_view attributes, std::string_view className,
              std::string_view valign);

  std::string Text;
  bool HasRows = false;
};

// The name of a column.
TCell HeadingCell(std::string_view html);
// The dark cell that names its row.
TCell LabelCell(std::string_view html);

// The place where a toggle loads a stored text; long lines do not widen the table around it.
std::string CodeBox(std::string_view id);

}  // namespace velmarion
