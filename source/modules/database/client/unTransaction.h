#pragma once

#include "modules/database/client/unFBClientLibrary.h"

namespace velmarion {

enum class TAccess : char { Read = isc_tpb_read, Write = isc_tpb_write };

// A transaction that sees whatever has been committed, and waits for the rows that others are writing.
// Unless a commit has succeeded, it is rolled back when it goes. It belongs to the holder of its connection.
class TTransaction {
 public:
  explicit TTransaction(isc_db_handle& database) : Database(database) {}
  TTransaction(const TTransaction&) = delete;
  TTransaction& operator=(const TTransaction&) = delete;
  ~TTransaction() { Rollback(); }

  TStatus Start(TAccess access);
  TStatus Commit();
  void Rollback();

  isc_db_handle& Database;
  isc_tr_handle Handle = 0;  // 0 unless it is running
};

}  // namespace velmarion
