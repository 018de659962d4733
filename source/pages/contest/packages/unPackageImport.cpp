/*
 * Stores a parsed package into an existing problem as a chain of steps, each run only if the one
 * before it succeeded. The lookups fill the three collection members; the property step then
 * creates those that were not found and puts their ids into the problem, and the later steps use
 * the problem's id, its watch and its old rows. Figures, tests and checkers are replaced as whole
 * sets when the package asks for it, while solutions are only added. A false result means that a
 * step failed, and nothing here takes back what earlier steps wrote.
 */
#include "pages/contest/packages/unPackageImport.h"

#include <algorithm>

#include "pages/contest/contests/unContestFormProducer.h"
#include "pages/contest/sources/unSourceForm.h"

namespace velmarion {
namespace {

// An executor method that takes one row by reference, so that the helpers below serve contests,
// sections and volumes alike.
template <class T>
using TOperation = TStatus (TExecutor::*)(T&);

// Leaves `collection` loaded, by its English name if both are known, or else ready to be created.
// An empty name would match whatever has no name in that language.
template <class T>
bool FindByNames(TProducer& page, const std::optional<TPackageCollection>& names, T& collection,
                 TOperation<T> byRussian, TOperation<T> byEnglish) {
  // Nothing to look up is a success, and the collection stays unloaded.
  if (!names) return true;
  // The name goes into the row first, because the getter is given nothing but the row. A name that
  // is not found ends the stream, which is not an error here, since the collection can still be
  // created.
  const auto find = [&](std::string& column, const std::string& name, TOperation<T> get) {
    column = name;
    return name.empty() || page.Step(IgnoreStreamEof((page.Executor.*get)(collection)));
  };
  return find(collection.FNAMERU, names->NameRu, byRussian) && find(collection.FNAMEEN, names->NameEn, byEnglish);
}

// Sets `id` when the package names such a collection.
template <class T>
bool MoveInto(TProducer& page, bool named, T& collection, TOperation<T> create, int& id) {
  // Without a collection in the package, id keeps the value that came with the package's
  // properties.
  if (!named) return true;
  if (!collection.Loaded && !page.Step((page.Executor.*create)(collection))) return false;
  id = collection.FID;
  return true;
}

// Stops at the first failure.
bool StepForEach(TProducer& page, const auto& items, auto operation) {
  // An empty list succeeds, so a problem without old rows goes straight on to the new ones.
  return std::ranges::all_of(items, [&](const auto& item) { return page.Step(operation(item)); });
}

}  // namespace

// The solutions come last, since the judge may take them up at once.
bool TPackageImport::Run() {
  return FindCollections() && StoreProperties() && StoreStatements() && StoreFigures() && StoreTests() &&
         StoreCheckers() && StoreSolutions();
}

bool TPackageImport::FindCollections() {
  return FindByNames(Page, Package.Contest, Contest, &TExecutor::ContestGetByNMR, &TExecutor::ContestGetByNME) &&
         FindByNames(Page, Package.Section, Section, &TExecutor::SectionGetByNMR, &TExecutor::SectionGetByNME) &&
         FindByNames(Page, Package.Volume, Volume, &TExecutor::VolumeGetByNMR, &TExecutor::VolumeGetByNME);
}

bool TPackageImport::StoreProperties() {
  // Must stand between the lookup, which settles Loaded, and MoveInto, which creates the missing
  // contest.
  CreatedContest = Package.Contest && !Contest.Loaded;
  // A contest that was found keeps its own times.
  if (CreatedContest) SetDefaultTimes(Contest, Page.CreatedAt);

  // Copied before the MoveInto calls, so that the ids they set have the last word, and
  // ProblemProps then saves both together.
  static_cast<TProblemRow&>(Problem) = Package.Properties;
  return MoveInto(Page, Package.Contest.has_value(), Contest, &TExecutor::ContestCreate, Problem.FCONTESTID) &&
         MoveInto(Page, Package.Section.has_value(), Section, &TExecutor::SectionCreate, Problem.FSECTIONID) &&
         MoveInto(Page, Package.Volume.has_value(), Volume, &TExecutor::VolumeCreate, Problem.FVOLUMEID) &&
         Page.Step(Executor.ProblemProps(Problem));
}

bool TPackageImport::StoreStatements() {
  // Copies, since a language that the package lacks is filled in below and the package is const.
  std::string ru = Package.StatementRu;
  std::string en = Package.StatementEn;
  // With neither text in the package, the stored statements stay as they are.
  if (ru.empty() && en.empty()) return true;
  // Both languages are saved in one call, so the missing one is read back first and written again.
  // With only a Russian text in the package, ru stays, en is fetched, and the English statement
  // survives.
  return (!ru.empty() || Page.Step(Executor.ProblemGetStatementRuByID(Problem, ru))) &&
         (!en.empty() || Page.Step(Executor.ProblemGetStatementEnByID(Problem, en))) &&
         Page.Step(Executor.ProblemSetStatements(Problem, ru, en));
}

bool TPackageImport::StoreFigures() {
  // The flag decides, not the list: when it is set and the list is empty, the old figures are
  // still deleted.
  if (!Package.ReplacesFigures) return true;
  // The list was loaded before the import, so it holds old figures only. They go first, as the new
  // ones may bear the same numbers.
  return StepForEach(Page, *Problem.Figures, [this](const TFigure& old) { return Executor.FigureDelete(old); }) &&
         StepForEach(Page, Package.Figures, [this](const TPackageFigure& figure) {
           TFigure row(Page.Recycle);
           row.FPROBLEMID = Problem.FID;
           row.FNUMBER = figure.Number;
           row.FIMAGERUFN = MakeStoredText(figure.Ru.Name);
           row.FIMAGEENFN = MakeStoredText(figure.En.Name);
           return Executor.FigureCreate(row, figure.Ru.Content, figure.En.Content);
         });
}

bool TPackageImport::StoreTests() {
  // As with figures, a set flag with no tests in the package leaves the problem without tests.
  if (!Package.ReplacesTests) return true;
  return StepForEach(Page, *Problem.Tests, [this](const TTest& old) { return Executor.TestDelete(old); }) &&
         StepForEach(Page, Package.Tests, [this](const TPackageTest& test) {
           TTest row(Page.Recycle);
           row.FPROBLEMID = Problem.FID;
           row.FNUMBER = test.Number;
           row.FINPUTTXTFN = MakeStoredText(test.Input.Name);
           row.FPATTERNTXTFN = MakeStoredText(test.Pattern.Name);
           return Executor.TestCreate(row, test.Input.Content, test.Pattern.Content);
         });
}

bool TPackageImport::StoreCheckers() {
  if (!Package.ReplacesCheckers) return true;
  return StepForEach(Page, *Problem.Judges, [this](const TJudge& old) { return Executor.JudgeDelete(old); }) &&
         StepForEach(Page, Package.Checkers, [this](const TPackageSource& checker) {
           TJudge row(Page.Recycle);
           // Checkers and solutions share the filling of TJudgedSource, but each row type has its
           // own column for the file name, set apart from it.
           FillSource(row, checker);
           row.FCHECKERSRCFN = MakeStoredText(checker.File.Name);
           return Executor.JudgeCreate(row, checker.File.Content);
         });
}

bool TPackageImport::StoreSolutions() {
  // No flag and no deletion here: attempts already made on the problem stay beside the new ones.
  return StepForEach(Page, Package.Solutions, [this](const TPackageSource& solution) {
    TAttempt row(Page.Recycle);
    FillSource(row, solution);
    row.FSOLVERSRCFN = MakeStoredText(solution.File.Name);
    return Executor.AttemptCreate(row, solution.File.Content);
  });
}

// A package names no compiler, so the judging machine takes any that it has for the language.
void TPackageImport::FillSource(TJudgedSource& row, const TPackageSource& source) const {
  const TCompiler unknown{.Syntax = source.Syntax, .CompilerName = std::string(UnknownCompilerName)};
  FillNewSource(row, *Problem.Watch, unknown, Page.CreatedAt);
}

}  // namespace velmarion
