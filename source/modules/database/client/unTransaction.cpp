#include "modules/database/client/unTransaction.h"

namespace velmarion {

TStatus TTransaction::Start(TAccess access) {
  constexpr int DatabaseCount = 1;
  const char options[] = {isc_tpb_version3, static_cast<char>(access), isc_tpb_read_committed, isc_tpb_rec_version,
                          isc_tpb_wait};
  return Firebird->isc_start_transaction(&Handle, DatabaseCount, &Database, int{sizeof options}, options);
}

TStatus TTransaction::Commit() { return Firebird->isc_commit_transaction(&Handle); }

// A rollback fails only when the connection has gone, and the transaction with it.
void TTransaction::Rollback() {
  if (Handle != 0) static_cast<void>(Firebird->isc_rollback_transaction(&Handle));
  Handle = 0;
}

}  // namespace velmarion
