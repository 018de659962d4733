/*
 * Reads and writes the test and figure rows that belong to a problem, together with the large
 * contents stored beside them. Two constant descriptors pair a table's column list with the fields
 * of a row object, and the selects, lookups and blob reads go through them. Lists bring only the
 * plain columns; contents come one blob at a time through their own calls. Creation runs a
 * procedure for the plain columns and then an update for the blobs.
 */
#include "modules/core/entities/unProblem.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

// Names and fields pair up in the same order, so a column added or moved in one list needs the
// same change in the other. FINPUTTXT and FPATTERNTXT are left out, so listing tests does not
// fetch their contents.
constexpr TEntityTable<TTest> Tests{
    "DTEST", "FID, FPROBLEMID, FNUMBER, FINPUTTXTFN, FPATTERNTXTFN",
    [](TTest& row) { return Columns(row.FID, row.FPROBLEMID, row.FNUMBER, row.FINPUTTXTFN, row.FPATTERNTXTFN); }};

constexpr TEntityTable<TFigure> Figures{
    "DFIGURE", "FID, FPROBLEMID, FNUMBER, FIMAGERUFN, FIMAGEENFN",
    [](TFigure& row) { return Columns(row.FID, row.FPROBLEMID, row.FNUMBER, row.FIMAGERUFN, row.FIMAGEENFN); }};

// FID settles equal numbers, so rows that share an FNUMBER still come in a definite order.
TClause ByNumber(const TProblem& problem) { return Sql("where FPROBLEMID = ? order by FNUMBER, FID", problem.FID); }

}  // namespace

TStatus TExecutor::TestSelectByPIDSortNUM_R(const TProblem& problem, TRows rows, TTestsPack& tests) {
  return Tests.Select(Engine, tests, rows, ByNumber(problem));
}

TStatus TExecutor::TestGetByID(TTest& test) { return Tests.GetByID(Engine, test); }

TStatus TExecutor::TestGetInputTxtByID(TTest& test, std::string& input) {
  return Tests.GetBlob(Engine, test, "FINPUTTXT", input);
}

TStatus TExecutor::TestGetPatternTxtByID(TTest& test, std::string& pattern) {
  return Tests.GetBlob(Engine, test, "FPATTERNTXT", pattern);
}

TStatus TExecutor::TestCreate(TTest& test, std::string_view input, std::string_view pattern) {
  // The lambda captures by reference and so reads test.FID when it is called; statements built up
  // front would carry whatever FID the object had on entry.
  return Create(Engine, test, "GTEST_GENID", [&] {
    // The procedure has to run first: the update finds the row by FID and would match nothing
    // before the row exists.
    return std::vector{
        Procedure("DTEST_CREATE", test.FID, test.FPROBLEMID, test.FNUMBER, test.FINPUTTXTFN, test.FPATTERNTXTFN),
        Sql("update DTEST set FINPUTTXT = ?, FPATTERNTXT = ? where FID = ?", TBlob{input}, TBlob{pattern}, test.FID)};
  });
}

TStatus TExecutor::TestDelete(const TTest& test) { return Write(Engine, Procedure("DTEST_DELETE", test.FID)); }

TStatus TExecutor::FigureSelectByPIDSortNUM_R(const TProblem& problem, TRows rows, TFiguresPack& figures) {
  return Figures.Select(Engine, figures, rows, ByNumber(problem));
}

TStatus TExecutor::FigureGetByID(TFigure& figure) { return Figures.GetByID(Engine, figure); }

TStatus TExecutor::FigureGetByPIDNUM(TFigure& figure) {
  // FPROBLEMID and FNUMBER must be filled in beforehand, as they are the key here; FID is not
  // looked at.
  return Figures.Get(Engine, figure, Sql("where FPROBLEMID = ? and FNUMBER = ?", figure.FPROBLEMID, figure.FNUMBER));
}

TStatus TExecutor::FigureGetImageRuByID(TFigure& figure, std::string& image) {
  return Figures.GetBlob(Engine, figure, "FIMAGERU", image);
}

TStatus TExecutor::FigureGetImageEnByID(TFigure& figure, std::string& image) {
  return Figures.GetBlob(Engine, figure, "FIMAGEEN", image);
}

TStatus TExecutor::FigureCreate(TFigure& figure, std::string_view imageRu, std::string_view imageEn) {
  return Create(Engine, figure, "GFIGURE_GENID", [&] {
    return std::vector{
        Procedure("DFIGURE_CREATE", figure.FID, figure.FPROBLEMID, figure.FNUMBER, figure.FIMAGERUFN,
                  figure.FIMAGEENFN),
        Sql("update DFIGURE set FIMAGERU = ?, FIMAGEEN = ? where FID = ?", TBlob{imageRu}, TBlob{imageEn}, figure.FID)};
  });
}

TStatus TExecutor::FigureDelete(const TFigure& figure) {
  return Write(Engine, Procedure("DFIGURE_DELETE", figure.FID));
}

}  // namespace velmarion
