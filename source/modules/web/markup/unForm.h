#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modules/web/markup/unLocalMarkup.h"
#include "modules/web/markup/unTable.h"

namespace velmarion {

// What a page tells its form: the field that gets the focus, and the message that stands under it.
struct TFormState {
  bool ShowForm = true;
  std::string FocusField;
  std::string Message;
};

struct TOption {
  std::string Value;
  std::string Text;
  bool Selected = false;
};

// What a field may have besides its label and its value.
struct TFieldExtras {
  std::string_view Class = "edit300";
  TText Hint;                 // under the control
  std::string After;          // beside the control
  std::string OnChange;       // statements
  std::optional<TCell> Side;  // a third cell
  int MaxLength = 70;         // of a text input; less than is stored, since escaping adds to it
  // Of a text area.
  int Rows = 8;
  std::string_view OnKeyUp;
};

// A source or a statement that is either typed or uploaded, with links that switch between the two rows.
struct TTextOrFileField {
  std::string_view RowId;  // the rows are RowId_as_text and RowId_as_file
  TText TextLabel;
  TText FileLabel;
  TText ToTextCaption;  // the labels, when empty
  TText ToFileCaption;
  std::string_view TextName;
  std::string_view FileName;
  int Rows = 4;
  std::string_view Text;  // plain
  TFieldExtras File;
};

// The id of a field's control.
std::string FieldId(std::string_view name);

// Single controls; a value is the text as stored, HTML-escaped.
std::string TextInput(std::string_view name, std::string_view value, const TFieldExtras& extras = {});
std::string Select(std::string_view name, std::span<const TOption> options, const TFieldExtras& extras = {});
std::string Options(std::span<const TOption> options);
std::string CheckBox(std::string_view name, bool checked, std::string_view caption, std::string_view value = "yes");
std::string SubmitButton(std::string_view caption, std::string_view className = "button150",
                         std::string_view attributes = {});

// A form as a table of labelled rows. It refers to the page's markup and state, which must outlive it.
class TForm {
 public:
  enum class TEncoding { Plain, Multipart };

  TForm(const TLocalMarkup& markup, const TFormState& state, std::string action, TEncoding encoding = TEncoding::Plain);

  void Title(TText title, int columns = 2) { Table.Title(Markup.Text(title), columns); }
  // Any content; `name` says whose message stands under it.
  void Row(TText label, std::string_view html, std::string_view name = {}, const TFieldExtras& extras = {});

  void TextRow(TText label, std::string_view name, std::string_view value, const TFieldExtras& extras = {});
  void PasswordRow(TText label, std::string_view name, const TFieldExtras& extras = {});
  void FileRow(TText label, std::string_view name, const TFieldExtras& extras = {});
  void SelectRow(TText label, std::string_view name, std::span<const TOption> options, const TFieldExtras& extras = {});
  void CheckRow(TText label, std::string_view name, bool checked, TText caption, const TFieldExtras& extras = {});
  // A text area with a counter of the characters left.
  void AreaRow(TText label, std::string_view name, std::string_view value, int limit, const TFieldExtras& extras = {});
  // Also adds the hidden field "take", which says which of the two the visitor chose.
  void TextOrFileRows(const TTextOrFileField& field);
  void HiddenField(std::string_view name, std::string_view value);

  // Without a URL there is no cancel button.
  void Buttons(TText submit, std::string_view cancelUrl = {});

  std::string Html() const;

 private:
  void AddRow(TText label, std::string content, const std::optional<TCell>& side, std::string_view attributes = {});
  std::string Decorated(std::string_view control, std::string_view name, const TFieldExtras& extras) const;

  const TLocalMarkup& Markup;
  const TFormState& State;
  std::string Action;
  TEncoding Encoding;
  TTable Table;
  std::string HiddenFields;
};

}  // namespace velmarion
