/*
 * Hands reads and writes to the engine as jobs that connect, do their work and let go of a lost
 * connection. Reads share the connection's ReadTransaction, which stays open from call to call
 * until RenewReadTransaction replaces it, while each try of a write has a transaction of its own.
 * A status is passed from step to step, and a failure keeps the later steps from running.
 */
#include "modules/database/unProtocol.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "modules/database/client/unConnection.h"
#include "modules/database/client/unStatement.h"
#include "modules/database/unEngine.h"

namespace velmarion {
namespace {

constexpr int MostWriteTries = 20;
constexpr std::chrono::milliseconds RetryPauseStep{1};

// A scoreboard's batch has thousands of items. It goes to the back of the engine's queue between slices, so that pages
// do not stand still meanwhile.
constexpr int BatchSlice = 250;

TStatus WithConnection(TEngine& engine, const auto& use) {
  return engine.Run([&](TFirebirdConnection& connection) {
    TStatus status = connection.Connect();
    if (Succeeded(status)) status = use(connection);
    // Reached when Connect fails as well as when the work does, so the next job does not inherit a
    // dead connection.
    connection.DropIfLost(status);
    return status;
  });
}

TStatus WithSelect(TEngine& engine, const std::string& text, const auto& use) {
  return WithConnection(
      engine, [&](TFirebirdConnection& connection) { return TStatement::Run(connection.ReadTransaction, text, use); });
}

TStatus TryWrite(TEngine& engine, const std::vector<TSql>& statements) {
  return WithConnection(engine, [&](TFirebirdConnection& connection) {
    TTransaction transaction(connection.DatabaseHandle);
    TStatus status = transaction.Start(TAccess::Write);
    for (const TSql& sql : statements) {
      if (Succeeded(status)) status = TStatement::Run(transaction, sql);
    }
    // After a failure the commit is not reached, so the statements that did succeed take no effect
    // either.
    return Succeeded(status) ? transaction.Commit() : status;
  });
}

// Firebird reports an update conflict as a deadlock.
bool IsConflict(TStatus status) {
  const auto code = static_cast<ISC_STATUS>(status);
  return code == isc_deadlock || code == isc_update_conflict || code == isc_lock_conflict;
}

}  // namespace

TStatus ReadOne(TEngine& engine, const TSql& sql, const TColumns& columns) {
  return WithSelect(engine, sql.Text, [&](TStatement& statement) {
    const TStatus status = statement.SelectOne(sql.Values);
    return Succeeded(status) ? statement.Store(columns) : status;
  });
}

TStatus ReadList(TEngine& engine, const TSql& sql, const std::function<TColumns()>& addRow) {
  return WithSelect(engine, sql.Text, [&](TStatement& statement) {
    TStatus status = statement.Execute(sql.Values);
    // The end of the rows arrives as a failed Fetch, before addRow is called, so the caller gets
    // no empty last row.
    while (Succeeded(status)) {
      status = statement.Fetch();
      if (Succeeded(status)) status = statement.Store(addRow());
    }
    return IgnoreStreamEof(status);
  });
}

TStatus ReadBatch(TEngine& engine, const std::string& text, int count, const std::function<TParameters(int)>& keyOf,
                  const std::function<TColumns(int)>& takeRow) {
  // An empty batch still connects, so that the caller learns of an unreachable database.
  if (count == 0) return WithConnection(engine, [](TFirebirdConnection&) { return TStatus::Ok; });

  // Kept outside readSlice so that each slice goes on where the last one stopped: 600 items run as
  // 0 to 249, 250 to 499 and 500 to 599.
  int item = 0;
  const auto readSlice = [&](TStatement& statement) {
    TStatus status = TStatus::Ok;
    for (const int end = std::min(item + BatchSlice, count); item < end && Succeeded(status); ++item) {
      status = statement.SelectOne(keyOf(item));
      status = Succeeded(status) ? statement.Store(takeRow(item)) : IgnoreStreamEof(status);
    }
    return status;
  };

  TStatus status = WithSelect(engine, text, readSlice);
  while (Succeeded(status) && item < count) status = WithSelect(engine, text, readSlice);
  return status;
}

TStatus RenewReadTransaction(TEngine& engine) {
  return WithConnection(engine, [](TFirebirdConnection& connection) {
    TStatus status = connection.ReadTransaction.Commit();
    if (Succeeded(status)) status = connection.ReadTransaction.Start(TAccess::Read);
    // If the commit worked but the start did not, later selects would find no running transaction.
    if (Failed(status)) connection.Disconnect();
    return status;
  });
}

TStatus WriteTogether(TEngine& engine, const std::vector<TSql>& statements) {
  TStatus status = TryWrite(engine, statements);
  // The first try counts, so at most 19 repeats follow, after pauses of 1, 2 and so on up to 19
  // ms, 190 ms in all. The pauses lie between the engine's jobs, not inside one.
  for (int tries = 1; IsConflict(status) && tries < MostWriteTries; ++tries) {
    std::this_thread::sleep_for(RetryPauseStep * tries);
    status = TryWrite(engine, statements);
  }
  return status;
}

TStatus Write(TEngine& engine, const TSql& sql) { return WriteTogether(engine, {sql}); }

}  // namespace velmarion
