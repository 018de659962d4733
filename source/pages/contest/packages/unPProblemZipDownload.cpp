/*
 * Shows administrators a form for downloading a problem and answers its submission with a zip
 * archive. A GET loads what the page displays; a POST fills Package from the database, hands it to
 * a package writer and sends the resulting bytes. The tests are loaded in either case, the rest
 * only for a full package. The loading methods return false at the first step that fails, which
 * ends the request with an error page before anything is packed.
 */
#include <map>

#include "modules/core/unConfiguration.h"
#include "modules/web/panels/unCollectionPanels.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/packages/format/unPackage.h"
#include "pages/contest/packages/zip/unZipWork.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

TPackageCollection NamesOf(const TCollection& collection) { return {collection.FNAMERU, collection.FNAMEEN}; }

// Offers a problem as a package, or only its tests, and sends the archive.
class TProblemZipDownloadPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsProblemZipDownloadPath;

 private:
  static constexpr std::string_view TestsOnlyField = "testsonly";

  void Serve() override {
    if (IsPost()) return Export();
    if (!IsGet()) return;
    // The order matters: the right to see the page is checked before anything is loaded.
    if (!RequireAdmin() || !LoadProblemWithDiscussion() || !Step(ReadOwnProblemWatch())) return ReportPageError(*this);
    Render(PageTemplate, Tab());
  }

  void Export() {
    // Being logged on is tested first, so a guest is told to log in rather than that
    // administrators alone may do this.
    const bool allowed = Require(LoggedOn, TStatus::err_must_be_logged_on_download) && RequireAdmin();
    if (!allowed || !LoadProblem()) return ReportPageError(*this);
    // Checked before the texts and pictures are fetched, as without the library they could not be
    // packed.
    if (!IsZipLibraryLoaded()) return Refuse(TStatus::ERR_NO_ZLIBWAPI_LIB);

    const bool testsOnly = IsChecked(TestsOnlyField);
    // Takes only the row itself, without the lists and collections that hang on Problem.
    Package.Properties = static_cast<const TProblemRow&>(Problem);
    // With testsOnly set, LoadTheRest is not called, and the package's other parts stay empty.
    if (!LoadTests() || (!testsOnly && !LoadTheRest())) return ReportPageError(*this);
    std::optional<std::string> archive =
        testsOnly ? WriteTestsOnlyPackage(Package) : WritePackage(Package, Configuration.SiteUrl);
    // The writer gives no reason for its failure, so the page names the call that an archive fails
    // on.
    if (!Require(archive.has_value(), TStatus::ERR_EXCEPTION)) return ReportPageError(*this, "ZipAddEntry");

    Response.Content = std::move(*archive);
    Send("application/octet-stream");
    Response.Expires = CreatedAt.PlusYears(1);
  }

  // Leaves the tests' Number unset. The writer numbers them by position, so the order of this
  // query becomes their numbering in the archive.
  bool LoadTests() {
    if (!Step(Executor.TestSelectByPIDSortNUM_R(Problem, AllRows, *Problem.Tests))) return false;
    // all_of stops at the first row that fails. The reference is used only until the next
    // emplace_back, which may move the elements.
    return std::ranges::all_of(*Problem.Tests, [this](TTest& row) {
      TPackageTest& test = Package.Tests.emplace_back();
      return Step(Executor.TestGetInputTxtByID(row, test.Input.Content)) &&
             Step(Executor.TestGetPatternTxtByID(row, test.Pattern.Content));
    });
  }

  bool LoadTheRest() {
    return LoadCollectionNames() && Step(Executor.ProblemGetStatementRuByID(Problem, Package.StatementRu)) &&
           Step(Executor.ProblemGetStatementEnByID(Problem, Package.StatementEn)) && LoadFigures() && LoadCheckers() &&
           LoadSolutions();
  }

  // A zero id means that the problem is in no such collection, and its names stay empty.
  bool LoadCollectionNames() {
    if (!LoadCollections(Problem)) return false;
    if (Problem.FCONTESTID != 0) Package.Contest = NamesOf(*Problem.Contest);
    // The default section counts as no section, so the package does not name it.
    if (Problem.FSECTIONID != 0 && Problem.FSECTIONID != DefaultSectionId) Package.Section = NamesOf(*Problem.Section);
    if (Problem.FVOLUMEID != 0) Package.Volume = NamesOf(*Problem.Volume);
    return true;
  }

  bool LoadFigures() {
    if (!Step(Executor.FigureSelectByPIDSortNUM_R(Problem, AllRows, *Problem.Figures))) return false;
    return std::ranges::all_of(*Problem.Figures, [this](TFigure& row) {
      // Here the number is kept, unlike with tests, because the writer puts it into the
      // descriptor.
      TPackageFigure& figure = Package.Figures.emplace_back(TPackageFigure{row.FNUMBER});
      return Step(Executor.FigureGetImageRuByID(row, figure.Ru.Content)) &&
             Step(Executor.FigureGetImageEnByID(row, figure.En.Content));
    });
  }

  bool LoadCheckers() {
    if (!Step(Executor.JudgeSelectByPID_R(Problem, AllRows, *Problem.Judges))) return false;
    return std::ranges::all_of(*Problem.Judges, [this](TJudge& row) {
      // The syntax goes in along with the new element because the writer derives the file's
      // extension from it; the text is then read straight into that element.
      return Step(Executor.JudgeGetCheckerSrcByID(
          row, Package.Checkers.emplace_back(TPackageSource{row.FSYNTAX}).File.Content));
    });
  }

  // Participants' sources stay out, but count in the numbering of the files.
  bool LoadSolutions() {
    if (!Step(Executor.AttemptSelectByPID_R(Problem, AllRows, *Problem.Attempts))) return false;
    // Each author is fetched once, however many attempts they have. A map's nodes do not move, so
    // the reference to an entry survives later insertions.
    std::map<int, TUser> authors;
    return std::ranges::all_of(*Problem.Attempts, [&](TAttempt& row) {
      const auto [entry, isNew] = authors.try_emplace(row.FAUTHORID, Recycle, row.FAUTHORID);
      TUser& author = entry->second;
      if (isNew && !Step(IgnoreStreamEof(Executor.UserGetByID(author)))) return false;
      // Added before the author is looked at, to hold the place. If attempts 1 and 3 are by
      // administrators and 2 is not, the second stays empty, the writer skips it, and the files
      // are numbered 1 and 3.
      TPackageSource& solution = Package.Solutions.emplace_back(TPackageSource{row.FSYNTAX});
      return !author.IsAdmin() || Step(Executor.AttemptGetSolverSrcByID(row, solution.File.Content));
    });
  }

  void WriteTitle() override {
    WriteSiteTitle(Text({"Выгрузить zip-файл из {}", "Download zip-file from {}"}, ProblemName()));
  }
  void WriteCapBox() override {
    WriteProblemHeading({"Выгрузить zip-файл с задачей", "Download zip-file, containing the problem"});
  }

  // Browsers name the file after the end of the form's address.
  std::string FileNameBase() const {
    constexpr TLanguage English = TLanguage::English;
    // The section's prefix is the default; a problem reached through a contest or a volume gets
    // that one's prefix. The name is English whatever the language of the page.
    std::string_view prefix = Problem.GetPreSection(English);
    if (Kind().Group == TContextGroup::Contests) prefix = Problem.GetPreContest(English);
    if (Kind().Group == TContextGroup::Volumes) prefix = Problem.GetPreVolume(English);
    return Join(".", {prefix, Problem.GetName(English)});
  }

  void WriteForm() override {
    TForm form = NewForm(ProblemZipDownloadFormUrl(Problem, FileNameBase(), Language));
    form.Row({"Задача", "Problem"}, ProblemName());
    // The field name is shared with Export, which reads the box by it. Unticked, the form asks for
    // the full package.
    form.CheckRow({"Тестовые пары", "Test pairs"}, TestsOnlyField, false,
                  {"Выгрузить <b>только</b> тестовые пары", "Download test pairs <b>only</b>"});
    form.Buttons({"Выгрузить", "Download"});
    Write(form);
  }

  // Filled only while a POST is served, by Export and the Load methods.
  TPackage Package;
};

}  // namespace

const TProducerClassObject ProblemZipDownloadPage = PageClass<TProblemZipDownloadPR>;

}  // namespace velmarion
