/*
 * Builds the HTML of a form from single controls and labelled table rows. Each row method makes
 * its control, and Row or AddRow wraps it with the label, hint, message and side cell before it
 * goes into the table. Hidden fields are gathered apart, and Html puts both into the form element
 * at the end. The page's script finds the controls by the ids that FieldId makes, so ids, handlers
 * and row names have to agree.
 */
#include "modules/web/markup/unForm.h"

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

// Keeps the page's own focusing from interrupting somebody who has begun to type.
constexpr std::string_view NoteFocus = R"( onFocus="alreadyFocused = true;")";

// An empty class gives no attribute at all, which is what HiddenField relies on.
std::string Identity(std::string_view name, std::string_view className) {
  return Id(FieldId(name)) + Attribute("name", name) + Attribute("class", className);
}

std::string Input(std::string_view type, std::string_view name, const TFieldExtras& extras,
                  std::string_view attributes) {
  return fmt::format(R"(<input{} type="{}"{}{}{} />)", Identity(name, extras.Class), type, attributes,
                     Attribute("onChange", extras.OnChange), NoteFocus);
}

// Stored text is HTML already. Decoding it first keeps its entities from being escaped twice and
// shown to the visitor as "&lt;".
std::string Editable(std::string_view stored) { return AttrEncode(HtmlDecode(stored)); }

// A browser drops the line break that directly follows the tag, so one that the text begins with needs a spare.
std::string TextArea(std::string_view name, std::string_view className, int rows, std::string_view content,
                     std::string_view attributes) {
  // The content arrives encoded, so a leading line break is looked for as "&#13;" and not as a raw
  // character.
  return Tag("textarea", fmt::format("{}{}", TextIf(content.starts_with("&#13;"), "\r\n"), content),
             fmt::format(R"({} rows="{}" cols="60"{})", Identity(name, className), rows, attributes));
}

// The text is plain here, so it is encoded without the decoding that Editable does. The onFocus
// handler repeats the statement of NoteFocus instead of appending it, because a browser ignores a
// second attribute of the same name.
std::string SourceArea(const TTextOrFileField& field) {
  return TextArea(field.TextName, "edit300", field.Rows, AttrEncode(field.Text),
                  fmt::format(R"( onFocus="alreadyFocused = true; fitTextarea('{}');")"
                              R"( style="font-family: 'Courier New';" spellcheck="false" wrap="off")",
                              FieldId(field.TextName)));
}

std::string SwitchScript(std::string_view rowId, std::string_view shown, std::string_view hidden) {
  // For the row "src", shown "file" and hidden "text", this shows src_as_file, hides src_as_text
  // and sets the control m_take to "file". That control is the hidden field "take" that
  // TextOrFileRows adds.
  return fmt::format("show('{0}_as_{1}'); hide('{0}_as_{2}'); obj('m_take').value='{1}';", rowId, shown, hidden);
}

}  // namespace

std::string FieldId(std::string_view name) { return fmt::format("m_{}", name); }

std::string TextInput(std::string_view name, std::string_view value, const TFieldExtras& extras) {
  return Input("text", name, extras, fmt::format(R"( value="{}" maxlength="{}")", Editable(value), extras.MaxLength));
}

std::string Select(std::string_view name, std::span<const TOption> options, const TFieldExtras& extras) {
  return Tag("select", Options(options),
             Identity(name, extras.Class) + Attribute("onChange", extras.OnChange).append(NoteFocus));
}

std::string Options(std::span<const TOption> options) {
  std::string html;
  for (const auto& [value, text, selected] : options) {
    // Value and text go in as they are, so the caller must pass them as HTML.
    html +=
        fmt::format(R"(<option value="{}"{}>{}</option>)", value, TextIf(selected, R"( selected="selected")"), text);
  }
  return html;
}

std::string CheckBox(std::string_view name, bool checked, std::string_view caption, std::string_view value) {
  // The label names the control's id in "for", so a click on the caption also switches the box.
  return Input("checkbox", name, {.Class = "radio"},
               Attribute("value", value).append(TextIf(checked, R"( checked="checked")"))) +
         Tag("label", caption, Attribute("for", FieldId(name)));
}

std::string SubmitButton(std::string_view caption, std::string_view className, std::string_view attributes) {
  return fmt::format(R"(<input class="{}" type="submit" value="{}"{} />)", className, caption, attributes);
}

TForm::TForm(const TLocalMarkup& markup, const TFormState& state, std::string action, TEncoding encoding)
    : Markup(markup), State(state), Action(std::move(action)), Encoding(encoding) {}

void TForm::Row(TText label, std::string_view html, std::string_view name, const TFieldExtras& extras) {
  // Of the extras, the hint, the text beside the control and the side cell are used here; class,
  // handlers and lengths have gone into the control by now.
  AddRow(label, Decorated(html, name, extras), extras.Side);
}

void TForm::TextRow(TText label, std::string_view name, std::string_view value, const TFieldExtras& extras) {
  Row(label, TextInput(name, value, extras), name, extras);
}

void TForm::PasswordRow(TText label, std::string_view name, const TFieldExtras& extras) {
  // The value is written empty, so a password never goes back into the page. The limit of 20 is
  // fixed, and extras.MaxLength has no effect.
  Row(label, Input("password", name, extras, R"( value="" maxlength="20")"), name, extras);
}

void TForm::FileRow(TText label, std::string_view name, const TFieldExtras& extras) {
  Row(label, Input("file", name, extras, {}), name, extras);
}

void TForm::SelectRow(TText label, std::string_view name, std::span<const TOption> options,
                      const TFieldExtras& extras) {
  Row(label, Select(name, options, extras), name, extras);
}

void TForm::CheckRow(TText label, std::string_view name, bool checked, TText caption, const TFieldExtras& extras) {
  // The box keeps its own class and takes no OnChange; from the extras only the parts that Row
  // uses have an effect.
  Row(label, CheckBox(name, checked, Markup.Text(caption)), name, extras);
}

void TForm::AreaRow(TText label, std::string_view name, std::string_view value, int limit, const TFieldExtras& extras) {
  const std::string counter = FieldId(name) + "_counter";
  const std::string count = fmt::format("keepLengthEx(this.id, {}, '{}');", limit, counter);
  // For the name "note" and the limit 100, onKeyUp calls keepLengthEx(this.id, 100,
  // 'm_note_counter') and then runs the caller's statements. Join drops the blank between them
  // when there are none.
  const std::string handlers = std::string(NoteFocus) +
                               Attribute("onKeyPress", fmt::format("return checkLength(this.id, {});", limit)) +
                               Attribute("onKeyUp", Join(" ", {count, extras.OnKeyUp}));
  // The counter's element is empty in the HTML and carries the id that the onKeyUp handler passes
  // to the script.
  Row(label, TextArea(name, extras.Class, extras.Rows, Editable(value), handlers) + "&nbsp;" + Span("", Id(counter)),
      name, extras);
}

void TForm::TextOrFileRows(const TTextOrFileField& field) {
  // An empty caption falls back to the label of the other row, the one that the link leads to.
  // Only the Russian text is tested, so a caption needs it to be used at all.
  const auto links = [&](TText caption, TText label, std::string_view icon, const std::string& script) {
    return TCell(Markup.SwitchLinks(Markup.Text(caption.Ru.empty() ? label : caption), icon, script));
  };
  AddRow(field.TextLabel, Decorated(SourceArea(field), field.TextName, {}),
         links(field.ToFileCaption, field.FileLabel, "pick.png", SwitchScript(field.RowId, "file", "text")),
         Id(fmt::format("{}_as_text", field.RowId)));
  // This row starts hidden and the text row visible, in step with the first value of "take" below.
  // The links take the third cell, so field.File.Side is not shown.
  AddRow(field.FileLabel, Decorated(Input("file", field.FileName, field.File, {}), field.FileName, field.File),
         links(field.ToTextCaption, field.TextLabel, "drop.png", SwitchScript(field.RowId, "text", "file")),
         Id(fmt::format("{}_as_file", field.RowId)).append(Hidden));
  // Must name the row that is visible at first, since the value changes only when a switch link is
  // clicked.
  HiddenField("take", "text");
}

void TForm::HiddenField(std::string_view name, std::string_view value) {
  // The value is not escaped here; it must be fit for a quoted attribute already.
  HiddenFields += fmt::format(R"(<input{} type="hidden" value="{}" />)", Identity(name, {}), value);
}

void TForm::Buttons(TText submit, std::string_view cancelUrl) {
  std::string buttons = SubmitButton(Markup.Text(submit));
  if (!cancelUrl.empty()) {
    buttons += fmt::format(R"(&nbsp;<input class="button100" type="button" value="{}" onClick="{}" />)",
                           Markup.Text({"Отмена", "Cancel"}), GoToScript(cancelUrl));
  }
  // Without a name the row can never take the form's message.
  Row({}, buttons);
}

std::string TForm::Html() const {
  // A form with file controls needs Multipart, because in the plain encoding a browser sends a
  // file's name without its content.
  return fmt::format(R"(<form method="post" action="{}"{} autocomplete="off">{}{}</form>)", Action,
                     TextIf(Encoding == TEncoding::Multipart, R"( enctype="multipart/form-data")"), Table.Html(),
                     HiddenFields);
}

void TForm::AddRow(TText label, std::string content, const std::optional<TCell>& side, std::string_view attributes) {
  // Without a side cell the row has two cells, which matches the default number of columns in
  // Title.
  std::vector<TCell> cells = {LabelCell(Markup.Text(label)).Width(25), std::move(content)};
  if (side) cells.push_back(*side);
  Table.Row(cells, attributes);
}

std::string TForm::Decorated(std::string_view control, std::string_view name, const TFieldExtras& extras) const {
  // The test for an empty name matters when FocusField is empty too: otherwise the two would be
  // equal, and the message would appear under every nameless row, such as the buttons.
  const bool hasMessage = !name.empty() && name == State.FocusField && !State.Message.empty();
  // The element comes before the script that makes it blink, because a script block runs as soon
  // as the browser reaches it.
  const std::string message =
      hasMessage ? Span(TrimTrailingDot(State.Message), Id("m_text")).append(LineBreak) + BlinkScriptBlock("m_text")
                 : "";
  // Join leaves out the line break when there is neither a message nor a hint.
  return Join(LineBreak, {std::string(control) + extras.After, message + Markup.Text(extras.Hint)});
}

}  // namespace velmarion
