/*
 * Lets administrators replace the contents of a problem with those of an uploaded zip archive. A
 * GET shows the form; a POST parses the upload, has ReadPackage turn it into a whole package in
 * memory, and only then lets TPackageImport store it. A fault in the archive brings the form back
 * with a message, while success redirects to the problem. Both ways use Load, and both stop at a
 * problem that is marked as ready.
 */
#include "modules/core/text/unEscape.h"
#include "modules/core/unFileNames.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/packages/unPackageImport.h"
#include "pages/contest/packages/zip/unZipWork.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Loads a package into an existing problem. A package that is refused leaves the problem as it was.
class TProblemZipUploadPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsProblemZipUploadPath;

 private:
  // Names the field in the form, in the parsing of the upload and in the error shown beside it, so
  // the three must agree.
  static constexpr std::string_view FileField = "zipfile";

  void Serve() override {
    if (!IsGet() && !IsPost()) return;
    // Comes before Import, so that nobody else's upload is even parsed.
    if (!RequireAdmin()) return ReportPageError(*this);
    if (IsPost()) return Import();

    if (!Load()) return ReportPageError(*this);
    // Here the page asks to take the ready mark off first; a POST is redirected instead.
    if (Problem.IsReady()) return RenderUncheckReady({"загрузить zip-файл", "upload a zip-file"});
    if (!IsZipLibraryLoaded()) return Refuse(TStatus::ERR_NO_ZLIBWAPI_LIB);
    Render(PageTemplate, Tab());
  }

  void Import() {
    const TFormPart upload = ParseMultipartFile(FileField);
    // Covers a form sent without a file as well as a file of no bytes, before any query is made.
    if (upload.Value.empty()) return Refuse(TStatus::err_no_file_included);
    if (!Load()) return ReportPageError(*this);
    if (Problem.IsReady()) return Redirect(Url());
    if (!IsZipLibraryLoaded()) return Refuse(TStatus::ERR_NO_ZLIBWAPI_LIB);

    // Everything is extracted and checked here, before the first write, which is what keeps a
    // refused package from touching the problem. Problem supplies the properties that the
    // descriptor leaves out.
    const std::variant<TPackage, TPackageFault> read = ReadPackage(upload.Value, Problem, Language);
    if (const auto* fault = std::get_if<TPackageFault>(&read)) {
      // Load has already run, so the form can be drawn again with its warning. The upload's name
      // may come with a path, and only its last part is shown.
      return RenderForm(PageTemplate, Tab(), FileField, Describe(*fault, ExtractFileName(upload.FileName)));
    }
    TPackageImport storing(*this, Problem, std::get<TPackage>(read));
    if (!storing.Run()) return ReportPageError(*this);
    // The problem now belongs to a new contest, so the context is switched before the address for
    // the redirect is made.
    if (storing.CreatedContest) ListContext = ContestKind.DefaultContext;
    Redirect(Url());
  }

  // The three lists are needed by WriteForm, which decides from them whether to warn; they must be
  // loaded before the form is rendered on either way.
  bool Load() {
    return LoadProblemWithDiscussion() && Step(ReadOwnProblemWatch()) &&
           Step(Executor.FigureSelectByPIDSortNUM_R(Problem, AllRows, *Problem.Figures)) &&
           Step(Executor.TestSelectByPIDSortNUM_R(Problem, AllRows, *Problem.Tests)) &&
           Step(Executor.JudgeSelectByPIDSortIDD_R(Problem, AllRows, *Problem.Judges));
  }

  // File names come from the upload and go into HTML, hence the encoding. The archive's name is
  // used only when its list cannot be read, as the other faults name a file of their own.
  std::string Describe(const TPackageFault& fault, std::string_view archiveName) const {
    if (fault.Kind == TPackageFault::TKind::List) {
      return Text({"Невозможно прочитать список файлов архива.<br />Файл {} не является архивом или повреждён.",
                   "Failed to read file list in the archive.<br />Probably {} is not an archive or it is damaged."},
                  AttrEncode(archiveName));
    }
    if (fault.Kind == TPackageFault::TKind::Extraction) {
      return Text({"Невозможно извлечь файл {} из архива. Вероятно, архив повреждён.",
                   "Failed to extract file {} from the archive. Probably, the archive is damaged."},
                  AttrEncode(fault.FileName));
    }
    // Reached by elimination: a new kind of fault needs a branch above, or it would be reported as
    // a missing statement.
    return Text({"Файл условия {} в архиве не найден.", "Statement file {} is not found in the archive."},
                AttrEncode(fault.FileName));
  }

  void WriteTitle() override {
    WriteSiteTitle(Text({"Загрузить zip-файл в {}", "Upload zip-file into {}"}, ProblemName()));
  }
  void WriteCapBox() override {
    WriteProblemHeading({"Загрузить zip-файл с задачей", "Upload zip-file, containing a problem"});
  }

  void WriteForm() override {
    // Without the multipart encoding a browser would send only the file's name, not its content.
    TForm form = NewForm(Url(ProblemZipUploadUrl), TForm::TEncoding::Multipart);
    // One non-empty list is enough for the warning; a new, empty problem has nothing to lose and
    // gets none.
    if (!Problem.Figures->Empty() || !Problem.Tests->Empty() || !Problem.Judges->Empty()) AddWarning(form);
    const std::string help = Join(
        LineBreak, {HelpLink(THelpQuestion::LoadingProblems, {"Что значит zip-файл?", "What is a zip-file?"}),
                    HelpLink(THelpQuestion::PackageContents, {"Как создать zip-файл?", "How to create a zip-file?"})});
    form.FileRow({"Zip-файл", "Zip-file"}, FileField,
                 {.Hint = {"zip-архив с настройками, условием, чекером и тестами",
                           "zip-achive, containing properties, statement, checker and tests"},
                  .Side = TCell(help).Width(25)});
    form.Row({}, SubmitButton(Text({"Загрузить", "Upload"})), {}, {.Side = TCell("")});
    Write(form);
  }

  void AddWarning(TForm& form) const {
    const std::string warning =
        Text({"Условие, чекеры и тесты этой задачи будут затерты<br />в случае, если новые файлы присутствуют в архиве!"
              "<br />Рекомендуется сначала создать новую пустую задачу",
              "Statement, checkers and tests will be deleted <br />in case they are present in the archive!"
              "<br />It is recommended to create an empty problem"});
    form.Row({"Внимание!", "Attention!"}, warning, {}, {.Side = TCell("")});
  }
};

}  // namespace

const TProducerClassObject ProblemZipUploadPage = PageClass<TProblemZipUploadPR>;

}  // namespace velmarion
