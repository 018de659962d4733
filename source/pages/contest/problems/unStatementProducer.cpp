/*
 * Replaces a problem's statement in one language by a typed text or a file. Serve loads the
 * statements of both languages even for a POST, because they are stored together: Store overwrites
 * the edited one and hands the other back unchanged. The language given to the constructor decides
 * which is which.
 */
#include "pages/contest/problems/unStatementProducer.h"

namespace velmarion {

// Members are initialised in the order of their declaration, so IsRussian has to stay declared
// before the two field names that depend on it.
TStatementProducer::TStatementProducer(const TPageCall& call, TLanguage edited)
    : TProblemProducer(call),
      IsRussian(edited == TLanguage::Russian),
      TextField(IsRussian ? "pstatementrutext" : "pstatemententext"),
      FileField(IsRussian ? "pstatementrufile" : "pstatementenfile") {}

void TStatementProducer::Serve() {
  if (!IsGet() && !IsPost()) return;

  const bool loaded = RequireAdmin() && LoadProblemWithDiscussion() &&
                      Step(Executor.ProblemGetStatementRuByID(Problem, StatementRu)) &&
                      Step(Executor.ProblemGetStatementEnByID(Problem, StatementEn));
  if (!loaded) return ReportPageError(*this);
  // Applies to a POST as well, so a statement cannot change while the problem is ready.
  if (Problem.IsReady()) return RenderUncheckReady({"изменить условие задачи", "change statement"});
  IsPost() ? Store() : Render(PageTemplate, Tab());
}

void TStatementProducer::Store() {
  // The form is sent as multipart because it can carry a file; its fields must be parsed before
  // ReadTextOrFile looks for them.
  ParseMultipartFields();
  const TFormPart sent = ReadTextOrFile(TextField, FileField);
  // Only an emptied text means that the statement should go.
  if (sent.Name.empty() || (TakesFile() && sent.Value.empty())) return Refuse(TStatus::err_no_file_included);

  // Statement() returns a reference, so this changes the member that is stored below. An emptied
  // text arrives here as an empty string and clears the statement.
  Statement() = sent.Value;
  if (!Step(Executor.ProblemSetStatements(Problem, StatementRu, StatementEn))) return ReportPageError(*this);
  Redirect(Url());
}

std::string TStatementProducer::Marked(TText text) const {
  return fmt::format("{} ({})", Text(text), Text(IsRussian ? TText{"рус", "rus"} : TText{"англ", "eng"}));
}

void TStatementProducer::WriteTitle() {
  WriteSiteTitle(Text({"Условие задачи {}", "Statement of problem {}"}, ProblemName()));
}

void TStatementProducer::WriteCapBox() { WriteProblemHeading({Marked({"Условие задачи", "Problem statement"})}); }

void TStatementProducer::WriteForm() {
  constexpr TText TextCaption = {"Текст условия", "Statement text"};
  constexpr TText FileCaption = {"Файл условия", "Statement file"};
  constexpr int Rows = 32;
  TForm form = NewForm(Url(IsRussian ? ProblemStatementRuUrl : ProblemStatementEnUrl), TForm::TEncoding::Multipart);
  form.TextOrFileRows({.RowId = "m_statement",
                       .TextLabel = {Marked(TextCaption)},
                       .FileLabel = {Marked(FileCaption)},
                       .ToTextCaption = TextCaption,
                       .ToFileCaption = FileCaption,
                       .TextName = TextField,
                       .FileName = FileField,
                       .Rows = Rows,
                       .Text = Statement()});
  form.Row({}, SubmitButton(Text({"Сохранить", "Save"})), {}, {.Side = TCell()});
  Write(form);
}

}  // namespace velmarion
