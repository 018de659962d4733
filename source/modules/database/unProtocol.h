// How statements reach the database. Each function has the engine run its statements under the lock, attaching if need
// be and forgetting a connection that turns out to be lost, and returns the first failure. Any thread may call them,
// but the functions passed to them may run on the engine's thread, under the lock, and must not use the database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modules/core/unStatus.h"
#include "modules/database/unSql.h"

namespace velmarion {

class TEngine;

// ISC_STREAM_EOF when there is no row, ISC_SING_SELECT_ERR when there are several; the columns then stay as they were.
TStatus ReadOne(TEngine& engine, const TSql& sql, const TColumns& columns);

// `addRow` is called once for each row, and says where it goes.
TStatus ReadList(TEngine& engine, const TSql& sql, const std::function<TColumns()>& addRow);

// Runs one single-row select for each of `count` items; `takeRow` is called only for the items that have a row.
TStatus ReadBatch(TEngine& engine, const std::string& text, int count, const std::function<TParameters(int)>& keyOf,
                  const std::function<TColumns(int)>& takeRow);

// Runs the statements, which may also change the schema, in one transaction: all of them take effect or none.
// One that collides with another process's write is tried again, a limited number of times.
TStatus WriteTogether(TEngine& engine, const std::vector<TSql>& statements);
TStatus Write(TEngine& engine, const TSql& sql);

// Firebird removes an old version of a row, and its index entries, when a transaction younger than the change reads it.
// A select that is repeated for ever needs this first, or it would visit every row that has ever matched it.
TStatus RenewReadTransaction(TEngine& engine);

}  // namespace velmarion
