#pragma once

#include <string>

#include "modules/database/client/unDescriptorArea.h"

namespace velmarion {

// One prepared statement, which exists only while Run lasts. It belongs to the holder of its transaction's connection.
class TStatement {
 public:
  // Prepares `text`, calls `use(statement)` and drops the statement; returns the first failure of the three.
  static TStatus Run(TTransaction& transaction, const std::string& text, const auto& use) {
    TStatement statement(transaction);
    TStatus status = statement.Prepare(text);
    if (Succeeded(status)) status = use(statement);
    KeepFirstStatus(status, statement.Free());
    return status;
  }
  // Runs a statement that returns nothing.
  static TStatus Run(TTransaction& transaction, const TSql& sql);

  ~TStatement() { static_cast<void>(Free()); }

  // Receives the one row of a select; ISC_STREAM_EOF when it has none. May be repeated with other values.
  TStatus SelectOne(const TParameters& values);
  // Starts the statement; the rows of a select then come from Fetch.
  TStatus Execute(const TParameters& values);
  // ISC_STREAM_EOF after the last row.
  TStatus Fetch();
  // Hands on the row received last.
  TStatus Store(const TColumns& columns) { return Output.Store(columns, Transaction); }

 private:
  explicit TStatement(TTransaction& transaction) : Transaction(transaction) {}

  TStatus Prepare(const std::string& text);
  TStatus Free();

  TTransaction& Transaction;
  isc_stmt_handle Handle = 0;
  TInputArea Input;
  TOutputArea Output;
};

}  // namespace velmarion
