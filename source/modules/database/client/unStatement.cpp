/*
 * Carries a statement from its text to its rows. Run prepares it, lets the caller execute and
 * fetch, and then drops it. Input values are placed before each execution, and a failure there
 * returns before the statement is executed.
 */
#include "modules/database/client/unStatement.h"

namespace velmarion {
namespace {

constexpr unsigned short Dialect = SQL_DIALECT_V6;
constexpr unsigned short EndsWithZero = 0;  // in place of a text's length
constexpr auto NoMoreRows = static_cast<TStatus>(100);

}  // namespace

TStatus TStatement::Run(TTransaction& transaction, const TSql& sql) {
  return Run(transaction, sql.Text, [&](TStatement& statement) { return statement.Execute(sql.Values); });
}

TStatus TStatement::SelectOne(const TParameters& values) {
  const TStatus status = Input.Place(values, Transaction);
  if (Failed(status)) return status;
  return Firebird->isc_dsql_execute2(&Transaction.Handle, &Handle, Dialect, Input.Get(), Output.Get());
}

TStatus TStatement::Execute(const TParameters& values) {
  const TStatus status = Input.Place(values, Transaction);
  if (Failed(status)) return status;
  return Firebird->isc_dsql_execute(&Transaction.Handle, &Handle, Dialect, Input.Get());
}

TStatus TStatement::Fetch() {
  const TStatus status = Firebird->isc_dsql_fetch(&Handle, Dialect, Output.Get());
  // The library reports the end of the rows as 100; callers get the same status as from a
  // SelectOne that finds no row.
  return status == NoMoreRows ? TStatus::ISC_STREAM_EOF : status;
}

TStatus TStatement::Prepare(const std::string& text) {
  TStatus status = Firebird->isc_dsql_alloc_statement2(&Transaction.Database, &Handle);
  if (Failed(status)) return status;
  status = Firebird->isc_dsql_prepare(&Transaction.Handle, &Handle, EndsWithZero, text.c_str(), Dialect, Output.Get());
  // The row is laid out from the columns that prepare has just described, so it cannot be
  // allocated sooner.
  if (Succeeded(status)) Output.AllocateRow();
  return status;
}

TStatus TStatement::Free() {
  if (Handle == 0) return TStatus::Ok;
  const TStatus status = Firebird->isc_dsql_free_statement(&Handle, DSQL_drop);
  // Cleared even if the drop failed, so that the destructor, which calls Free again after Run has,
  // finds nothing to do.
  Handle = 0;
  return status;
}

}  // namespace velmarion
