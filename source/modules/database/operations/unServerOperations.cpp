/*
 * Stores three separate kinds of rows: numbers bound to an address, named directives, and prints
 * with their source text. Loads by FID go through one descriptor for each table. Numbers are kept
 * few by the operations here: creating one trims the older ones of its address, and others delete
 * a single number or those past a given time. Catching and deleting a number also compare the
 * address, so they act only on a row that still holds the expected one.
 */
#include "modules/core/entities/unServer.h"
#include "modules/core/entities/unUser.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

constexpr TEntityTable<TNumber> Numbers{
    "DNUMBER", "FID, FCREATED, FTRIESCOUNT, FIPADDRESS, FVALUE",
    [](TNumber& row) { return Columns(row.FID, row.FCREATED, row.FTRIESCOUNT, row.FIPADDRESS, row.FVALUE); }};

constexpr TEntityTable<TDirective> Directives{"DDIRECTIVE", "FID, FNAME, FVALUE",
                                              [](TDirective& row) { return Columns(row.FID, row.FNAME, row.FVALUE); }};

// FSOLVERSRC is not among the columns, so a list of prints comes without the sources;
// PrintGetSolverSrcByID fetches one.
constexpr TEntityTable<TPrint> Prints{"DPRINT", "FID, FAUTHORID, FCREATED, FSTATUS", [](TPrint& row) {
                                        return Columns(row.FID, row.FAUTHORID, row.FCREATED, row.FSTATUS);
                                      }};

}  // namespace

TStatus TExecutor::NumberGetByID(TNumber& number) { return Numbers.GetByID(Engine, number); }

TStatus TExecutor::NumberCreate(TNumber& number, int keep) {
  return Create(Engine, number, "GNUMBER_GENID", [&] {
    // The new row goes in first and, having the highest FID, counts among those that stay. With
    // keep at 3 and FIDs 4, 6 and 7 at the address, adding 9 deletes 4. A keep of 0 would delete
    // the new row too.
    return std::vector{Procedure("DNUMBER_CREATE", number.FID, number.FCREATED, number.FIPADDRESS, number.FVALUE),
                       Sql("delete from DNUMBER where FIPADDRESS = ? and FID not in "
                           "(select first (?) FID from DNUMBER where FIPADDRESS = ? order by FID desc)",
                           std::string_view(number.FIPADDRESS), keep, std::string_view(number.FIPADDRESS))};
  });
}

TStatus TExecutor::NumberSetTriesCount(const TNumber& number) {
  return Write(Engine, Sql("update DNUMBER set FTRIESCOUNT = ? where FID = ?", number.FTRIESCOUNT, number.FID));
}

// Works as a compare and swap: of two calls with the same number and address, the first puts its
// token into FIPADDRESS and the second matches no row. Tokens must differ between calls, so that
// the row, read back, tells which one won.
TStatus TExecutor::NumberCatch(const TNumber& number, std::string_view address, std::string_view token) {
  return Write(Engine,
               Sql("update DNUMBER set FIPADDRESS = ? where FID = ? and FIPADDRESS = ?", token, number.FID, address));
}

TStatus TExecutor::NumberDelete(const TNumber& number) {
  // A number caught since it was loaded no longer has this address and stays.
  return Write(Engine, Sql("delete from DNUMBER where FID = ? and FIPADDRESS = ?", number.FID,
                           std::string_view(number.FIPADDRESS)));
}

// A database from before numbers were deleted may hold millions, and one statement holds the connection that all pages
// share; so each call deletes a part of them.
TStatus TExecutor::NumberDeleteCreatedBefore(TDateTime time) {
  // With 25000 old rows, three calls delete 10000, 10000 and 5000.
  return Write(Engine, Sql("delete from DNUMBER where FCREATED < ? rows 10000", time));
}

TStatus TExecutor::DirectiveGetByID(TDirective& directive) { return Directives.GetByID(Engine, directive); }

TStatus TExecutor::DirectiveProps(const TDirective& directive) {
  return Write(Engine, Procedure("DDIRECTIVE_PROPS", directive.FID, directive.FNAME, directive.FVALUE));
}

TStatus TExecutor::PrintSelectByAIDSortIDD(const TUser& author, TPrintsPack& prints) {
  // The highest FID comes first. Adding 0 keeps Firebird from using the FID index for the order,
  // so it can go by FAUTHORID.
  return Prints.Select(Engine, prints, Sql("where FAUTHORID = ? order by FID + 0 desc", author.FID));
}

TStatus TExecutor::PrintGetByID(TPrint& print) { return Prints.GetByID(Engine, print); }

TStatus TExecutor::PrintGetSolverSrcByID(TPrint& print, std::string& source) {
  return Prints.GetBlob(Engine, print, "FSOLVERSRC", source);
}

TStatus TExecutor::PrintCreate(TPrint& print, std::string_view source) {
  return Create(Engine, print, "GPRINT_GENID", [&] {
    // FSTATUS is not passed, so a status set on the object beforehand is not stored. The update
    // needs the row that the procedure makes.
    return std::vector{Procedure("DPRINT_CREATE", print.FID, print.FAUTHORID, print.FCREATED),
                       Sql("update DPRINT set FSOLVERSRC = ? where FID = ?", TBlob{source}, print.FID)};
  });
}

}  // namespace velmarion
