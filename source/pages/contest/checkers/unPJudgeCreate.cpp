#include "pages/common/unProblemProducer.h"
#include "pages/contest/sources/unSourceForm.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The form for a problem's new checker, above the list of those that it has.
class TJudgeCreatePR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsJudgeCreatePath;

 private:
  static constexpr TSourceField Field = {.TextName = "jcheckersrctext",
                                         .FileName = "jcheckersrcfile",
                                         .TextLabel = {"Текст чекера", "Checker text"},
                                         .FileLabel = {"Файл чекера", "Checker file"},
                                         .TypedName = {"текст чекера", "checker text"}};
  static constexpr std::string_view CompilerField = "jcompiler";

  void Serve() override {
    if (!IsGet() && !IsPost()) return;
    if (!RequireAdmin()) return ReportPageError(*this);
    if (IsPost()) return Create();
    if (!LoadProblemWithDiscussion()) return ReportPageError(*this);
    Problem.IsReady() ? RenderReadyMessage() : Render(PageTemplate, Tab());
  }

  void Create() {
    const TFormPart source = Field.Read(*this);
    if (source.Value.empty()) return Refuse(TStatus::err_no_file_included);
    if (!LoadProblemWithDiscussion() || !Step(ReadOwnProblemWatch())) return ReportPageError(*this);
    const TCompiler* compiler = ReadCompiler(*this, CompilerField);
    if (compiler == nullptr) return Refuse(TStatus::err_no_compiler_set);
    if (Problem.IsReady()) return RenderReadyMessage();

    TJudge checker(Recycle);
    FillNewSource(checker, *Problem.Watch, *compiler, CreatedAt);
    checker.FCHECKERSRCFN = MakeStoredText(source.FileName);
    if (!Step(Executor.JudgeCreate(checker, source.Value))) return ReportPageError(*this);
    Redirect(Url(JudgeCreateUrl));
  }

  void RenderReadyMessage() { RenderUncheckReady({"создавать и удалять чекеры", "create and delete checkers"}); }

  void WriteTitle() override { WriteSiteTitle(Text({"Чекеры к {}", "Checkers for {}"}, ProblemName())); }
  void WriteCapBox() override { WriteProblemHeading({"Чекеры", "Checkers"}); }

  void WriteMainBox() override {
    TProblemProducer::WriteMainBox();
    Write(Fragment("ajax_judgelist", Url(JudgeListUrl)));
  }

  void WriteForm() override {
    TForm form = NewForm(Url(JudgeCreateUrl), TForm::TEncoding::Multipart);
    form.Title({"Новый чекер", "New checker"}, SourceFormColumns);
    Field.AddTo(form, *this);
    const std::string help =
        Join(LineBreak, {HelpLink(THelpQuestion::Checkers, {"Что такое чекер?", "What is a checker?"}),
                         "См. файл unArbiter17.pas", "См. чекеры к задачам"});
    AddCompilerAndButton(form, *this, CompilerField, help, {"Создать", "Create"});
    Write(form);
  }
};

}  // namespace

const TProducerClassObject JudgeCreatePage = PageClass<TJudgeCreatePR>;

}  // namespace velmarion
