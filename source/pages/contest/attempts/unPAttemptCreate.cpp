/*
 * Shows the submission form on a GET and stores the solution on a POST, both for signed-in users
 * only. Load fills Watch, Problem and Contest, on which IsOpen and all the writing methods rely,
 * so it must succeed before any of them is used. When the problem takes no solutions, the form
 * gives way to the reason.
 */
#include "pages/common/unProblemProducer.h"
#include "pages/contest/attempts/unOwnedWatch.h"
#include "pages/contest/sources/unSourceForm.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The form under a problem's statement, which hands a solution in on behalf of the watch's user.
class TAttemptCreatePR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsAttemptCreatePath;

 private:
  static constexpr TText FormTitle = {"Отправить попытку решения", "Submit a solution"};
  static constexpr TSourceField Field = {.TextName = "asolversrctext",
                                         .FileName = "asolversrcfile",
                                         .TextLabel = {"Текст попытки", "Submission text"},
                                         .FileLabel = {"Файл попытки", "Submission file"},
                                         .TypedName = {"текст попытки", "submission text"}};
  static constexpr std::string_view CompilerField = "acompiler";

  void Serve() override {
    if (!IsGet() && !IsPost()) return;
    if (!RequireSignIn()) return ReportPageError(*this);
    IsPost() ? Submit() : Show();
  }

  void Show() {
    if (!Load()) return ReportPageError(*this);
    Render(FragmentTemplate);
  }

  void Submit() {
    // The source is checked before anything is loaded, so an empty submission is refused without a
    // query.
    const TFormPart source = Field.Read(*this);
    if (source.Value.empty()) return Refuse(TStatus::err_no_file_included);
    if (!Load()) return ReportPageError(*this);
    // Asked again on the post, because hiding the form does not stop one that was opened earlier
    // or sent directly.
    if (!IsOpen()) return Redirect(Url());
    const TCompiler* compiler = ReadCompiler(*this, CompilerField);
    if (compiler == nullptr) return Refuse(TStatus::err_no_compiler_set);

    TAttempt attempt(Recycle);
    FillNewSource(attempt, Watch, *compiler, CreatedAt);
    attempt.FSOLVERSRCFN = MakeStoredText(source.FileName);
    if (!Step(Executor.AttemptCreate(attempt, source.Value))) return ReportPageError(*this);
    Redirect(Url());
  }

  bool Load() {
    // The order matters: the watch gives the problem's id, and the problem gives the contest's.
    if (!LoadOwnedWatch(*this, Watch) || !LoadProblem(Watch.FPROBLEMID)) return false;
    Contest.FID = Problem.FCONTESTID;
    return Step(Executor.ContestGetByID(Contest));
  }

  bool IsOpen() const { return Problem.IsReady() && MayEnter(Contest); }

  void WriteMainBox() override {
    if (IsOpen()) return WriteForm();
    TTable table;
    table.Title(Text(FormTitle));
    table.Row({TCell(WhyClosed()).Center()});
    Write(table);
  }

  std::string WhyClosed() const {
    // Called only when IsOpen is false, so with a ready problem the contest must be what bars
    // entry.
    if (Problem.IsReady()) {
      return Text({"Турнир {} ещё не начался.", "Contest {} has not yet started."}, Contest.GetName(Language));
    }
    // Begins with a space because it directly follows the sentence's full stop; for anyone but an
    // administrator it is empty.
    const std::string advice =
        IsAdmin ? fmt::format(" Отметьте &quot;Готова&quot; в {}.", Link(Url(ProblemProps1Url), "настройках задачи"))
                : "";
    return Text({"Подготовка задачи к приёму решений не завершена.{}", "Preparation of problem is not finished."},
                advice);
  }

  void WriteForm() override {
    // Multipart is what makes a browser send the contents of the chosen file. The address is built
    // from Watch because the post loads the watch anew.
    TForm form = NewForm(AttemptCreateUrl(Watch, ListContext, Language), TForm::TEncoding::Multipart);
    form.Title(FormTitle, SourceFormColumns);
    form.Row({"Задача", "Problem"}, Kind().ProblemName(Problem, Language), {}, {.Side = TCell().Width(25)});
    Field.AddTo(form, *this);
    const std::string help = Join(
        LineBreak, {HelpLink(THelpQuestion::Pascal, {"Как оформлять код?", "How do i write a solution?"}),
                    HelpLink(THelpQuestion::Verdicts,
                             {"Что означают результаты проверки&nbsp;решений?", "What results of checking mean?"})});
    AddCompilerAndButton(form, *this, CompilerField, help, {"Отправить", "Submit"});
    Write(form);
  }

  TProblemWatch Watch{Recycle};
  TContest Contest{Recycle};
};

}  // namespace

const TProducerClassObject AttemptCreatePage = PageClass<TAttemptCreatePR>;

}  // namespace velmarion
