/*
 * Builds the shared parts of the source forms and reads them back. TSourceField writes the text
 * and file rows and later fetches whichever was sent, while AddCompilerAndButton writes a compiler
 * list whose values ReadCompiler turns back into a compiler. On a multipart form
 * TSourceField::Read has to run before ReadCompiler, because parsing the body is what puts the
 * compiler field among the page's parameters.
 */
#include "pages/contest/sources/unSourceForm.h"

#include <vector>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNumbers.h"

namespace velmarion {
namespace {

// The value of the "choose" entry. The button's script compares it as text, so the option and the
// script must both take it from here, and no enabled compiler may have this ID.
constexpr std::string_view NoCompiler = "7fffffff";

// A pause after each change, so that a compiler picked by a slip of the mouse wheel is noticed before it is sent.
constexpr std::string_view PauseButtonScript =
    "obj('m_submit').disabled = true; obj('m_submit').style.color = 'gray'; "
    "setTimeout(function(){obj('m_submit').disabled = false; obj('m_submit').style.color = '';}, 3000);";

std::vector<TOption> CompilerOptions(const TLocalMarkup& markup) {
  std::vector<TOption> options = {{std::string(NoCompiler), markup.Text({"выберите", "choose"}), true}};
  for (const TCompiler& compiler : Compilers) {
    if (!compiler.Enabled) continue;
    options.push_back({IntToHexText(compiler.GetID()),
                       fmt::format("{} ({})", GetSyntax(compiler.Syntax).Title, AttrEncode(compiler.CompilerName))});
  }
  return options;
}

// The button is disabled before the form is sent, so a second click does nothing. Both branches
// return false: one to stop the sending, the other because submit() has already sent the form and
// the browser must not do so again. Doubled braces come out of fmt as single ones.
std::string SendOnceScript(std::string_view compilerId) {
  return fmt::format(
      "if (obj('{0}').value == '{1}') {{alert('Не выбран язык программирования!'); setFocus('{0}'); return false;}} "
      "else {{obj('m_submit').disabled = true; this.form.submit(); return false}};",
      compilerId, NoCompiler);
}

}  // namespace

void TSourceField::AddTo(TForm& form, const TLocalMarkup& markup) const {
  // The warning's id is derived from the file field's, so the span, the blinking and the change
  // handler all refer to the same element. It starts hidden and is shown or hidden again at each
  // choice of a file.
  const std::string warningId = FieldId(FileName) + "_warning";
  const std::string warning =
      Span(markup.Text({"Вероятно, выбран файл неподходящего типа!", "Probably, you selected a file of a wrong type."}),
           Id(warningId).append(Hidden));
  form.TextOrFileRows(
      {.RowId = "m_code",
       .TextLabel = TextLabel,
       .FileLabel = FileLabel,
       .TextName = TextName,
       .FileName = FileName,
       .File = {.After = fmt::format("{}{}{}", LineBreak, warning, BlinkScriptBlock(warningId)),
                .OnChange = fmt::format("if (properSourceFile(obj('{}').value)) {{{}}} else {{{}}};", FieldId(FileName),
                                        HideScript(warningId), ShowScript(warningId))}});
}

TFormPart TSourceField::Read(TProducer& page) const {
  page.ParseMultipartFields();
  return page.ReadTextOrFile(TextName, FileName, TypedName);
}

void AddCompilerAndButton(TForm& form, const TLocalMarkup& markup, std::string_view name, std::string_view help,
                          TText caption) {
  // The help cell spans two rows, this one and the button's, so a row put between them would need
  // a larger span.
  form.SelectRow({"Компилятор", "Compiler"}, name, CompilerOptions(markup),
                 {.OnChange = std::string(PauseButtonScript), .Side = TCell(help).Width(25).Rows(2)});
  form.Row({}, SubmitButton(markup.Text(caption), "button150",
                            Id("m_submit") + Attribute("onClick", SendOnceScript(FieldId(name)))));
}

// The ID is read as hexadecimal because CompilerOptions writes it so. A missing or malformed value
// gives null, as does a compiler that was disabled after the form was written.
const TCompiler* ReadCompiler(const TProducer& page, std::string_view name) {
  const std::optional<int> id = TryHexToInt(page.Param(name));
  return id ? FindEnabledCompiler(*id) : nullptr;
}

void FillNewSource(TJudgedSource& source, const TProblemWatch& watch, const TCompiler& compiler, TDateTime now) {
  source.FPROBLEMID = watch.FPROBLEMID;
  source.FAUTHORID = watch.FAUTHORID;
  source.FPROBLEMWATCHID = watch.FID;
  source.FCREATED = now;
  source.FSYNTAX = compiler.Syntax;
  source.FCOMPILER = compiler.GetID();
}

}  // namespace velmarion
