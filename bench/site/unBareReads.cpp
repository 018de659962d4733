/*
 * Records the database calls that an action makes and replays them without the code around them.
 * While the action runs, the client library's entry points are swapped for listeners that note
 * each call and pass it on. The notes form a tree: a prepared statement holds its executions, and
 * an execution holds its parameters and the blobs opened after it. Repeat walks that tree on the
 * same connection and read transaction.
 */
#include "site/unBareReads.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "unBench.h"

namespace velmarion {
namespace {

// Shows the arguments of each call of one entry point to `onCall`, for as long as it lives.
template <class TFunction>
class TListener;

template <class... TArguments>
class TListener<ISC_STATUS(ISC_STATUS*, TArguments...)> {
 public:
  using TFunction = ISC_STATUS(ISC_STATUS*, TArguments...);

  // OnCall and Real are static because the replacement must be a plain function pointer, which
  // can't capture. They exist once per signature, so two listeners of one signature must not live
  // at the same time.
  TListener(TEntryPoint<TFunction>& entryPoint, std::function<void(TArguments...)> onCall) : EntryPoint(entryPoint) {
    OnCall = std::move(onCall);
    Real = std::exchange(EntryPoint.Address, [](ISC_STATUS* status, TArguments... arguments) {
      OnCall(arguments...);
      return Real(status, arguments...);
    });
  }
  TListener(const TListener&) = delete;
  TListener& operator=(const TListener&) = delete;
  ~TListener() { EntryPoint.Address = Real; }

 private:
  static inline std::function<void(TArguments...)> OnCall;
  static inline TFunction* Real = nullptr;
  TEntryPoint<TFunction>& EntryPoint;
};

template <class TFunction>
TListener<TFunction> Listen(TEntryPoint<TFunction>& entryPoint, auto onCall) {
  return {entryPoint, onCall};
}

// The lock is given back at once, so the reference may be used only while no other thread works
// with the connection.
TFirebirdConnection& ConnectionOf(TEngine& engine) {
  TFirebirdConnection& connection = engine.LockConnection();
  engine.UnlockConnection();
  return connection;
}

}  // namespace

TBareReads::TBareReads(TEngine& engine, const std::function<void()>& action) : Connection(ConnectionOf(engine)) {
  Input->version = Output->version = SQLDA_VERSION1;
  Output->sqln = Capacity;
  // The columns are pointed at their cells once, here; Repeat hands the same Output to every
  // prepare and never sets the pointers again.
  XSQLVAR* column = Output->sqlvar;
  for (TCell& cell : Row) *column++ = {.sqldata = cell.Data, .sqlind = &cell.IsNull};

  // The listener runs before the real call, so a statement of another transaction throws before it
  // reaches the library.
  const auto prepare = Listen(Firebird->isc_dsql_prepare, [this](auto* transaction, auto, auto, auto text, auto...) {
    if (*transaction != Connection.ReadTransaction.Handle) throw std::logic_error(std::string("Not a read: ") + text);
    Reads.push_back({text});
  });
  const auto list =
      Listen(Firebird->isc_dsql_execute, [this](auto, auto, auto, auto input) { NoteExecution(input, true); });
  const auto one =
      Listen(Firebird->isc_dsql_execute2, [this](auto, auto, auto, auto input, auto) { NoteExecution(input, false); });
  // A blob belongs to the latest execution of the latest statement, so a prepare and an execution
  // must have come before it.
  const auto blob = Listen(Firebird->isc_open_blob2, [this](auto, auto, auto, auto id, auto...) {
    Reads.back().Executions.back().Blobs.push_back(*id);
  });
  action();
}

// The parameter bytes are copied, since the caller's buffers need not outlive the action.
void TBareReads::NoteExecution(const XSQLDA* input, bool isList) {
  TExecution execution{.IsList = isList};
  for (const XSQLVAR& value : std::span(input->sqlvar, input->sqld))
    execution.Parameters.push_back({value.sqltype, std::string(value.sqldata, value.sqllen)});
  Reads.back().Executions.push_back(std::move(execution));
}

void TBareReads::Repeat() {
  for (TRead& read : Reads) {
    isc_stmt_handle statement = 0;
    Check(Firebird->isc_dsql_alloc_statement2(&Connection.DatabaseHandle, &statement));
    Check(Firebird->isc_dsql_prepare(&Connection.ReadTransaction.Handle, &statement, 0, read.Text.c_str(),
                                     SQL_DIALECT_V6, Output));
    for (TExecution& execution : read.Executions) Execute(statement, execution);
    Check(Firebird->isc_dsql_free_statement(&statement, DSQL_drop));
  }
}

void TBareReads::Execute(isc_stmt_handle& statement, TExecution& execution) {
  // Input has room for 64 parameters. They point into the recorded strings, which must stay in
  // place during the call.
  Input->sqln = Input->sqld = static_cast<short>(execution.Parameters.size());
  XSQLVAR* parameter = Input->sqlvar;
  for (auto& [type, bytes] : execution.Parameters)
    *parameter++ = {.sqltype = type, .sqllen = static_cast<short>(bytes.size()), .sqldata = bytes.data()};

  isc_tr_handle* transaction = &Connection.ReadTransaction.Handle;
  if (execution.IsList) {
    Check(Firebird->isc_dsql_execute(transaction, &statement, SQL_DIALECT_V6, Input));
    while (Succeeded(Firebird->isc_dsql_fetch(&statement, SQL_DIALECT_V6, Output))) continue;
  } else {
    // The single row arrives in Output with the call itself, so no fetch follows.
    Check(IgnoreStreamEof(Firebird->isc_dsql_execute2(transaction, &statement, SQL_DIALECT_V6, Input, Output)));
  }
  // The ids are those noted during the recording, not those in the rows just read.
  for (ISC_QUAD& id : execution.Blobs) ReadBlob(id);
}

void TBareReads::ReadBlob(ISC_QUAD& id) {
  constexpr size_t LongestSegment = 16384;
  isc_blob_handle blob = 0;
  Check(
      Firebird->isc_open_blob2(&Connection.DatabaseHandle, &Connection.ReadTransaction.Handle, &blob, &id, 0, nullptr));
  char segment[LongestSegment];
  unsigned short received = 0;
  while (Succeeded(Firebird->isc_get_segment(&blob, &received, sizeof segment, segment))) continue;
  Check(Firebird->isc_close_blob(&blob));
}

}  // namespace velmarion
