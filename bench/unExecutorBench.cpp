// What the executor adds to a statement. The reference makes the same calls directly on the client library, on the
// same attachment, into buffers made beforehand, and does nothing with the rows.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "modules/core/unData.h"
#include "modules/database/client/unConnection.h"
#include "modules/database/unEngine.h"
#include "modules/database/unExecutor.h"
#include "support/unTestDatabase.h"
#include "unBench.h"

namespace velmarion {
namespace {

// Each operation runs through TExecutor and through a TDirectStatement, and TimeInTurns alternates
// the two. MeasureExecutor fills a test database with users, then borrows the engine's connection
// for the direct calls. A direct statement keeps its buffers between turns but allocates, prepares
// and drops its handle in each, so preparation counts in the reference. With the ratio 1.2, a
// reference of 0.50 ms allows the executor 0.60 ms.
constexpr TTarget Target{TTarget::AtMost, 1.2};
constexpr int UserCount = 1000;
constexpr int UsersPerPage = 30;
constexpr int AdminId = 1;

// These 40 names must stay within the 64 columns of TDirectStatement's Capacity.
constexpr std::string_view UserColumns =
    "FID, FKIND, FMODE, FTIMESHIFT, FMODERATED, FBANNED, FBANREASON, FATTEMPTSCOUNT, FACCEPTSCOUNT, FREJECTSCOUNT, "
    "FPERCENTAGE, FPARTSCOUNT, FWINSCOUNT, FGOLDSCOUNT, FSILVERSCOUNT, FBRONZESCOUNT, FREGISTERED, FNAMEHSH, "
    "FNAMEUNQ, FNAME, FLOGIN, FPASSCRYPT, FIPADDRESS, FROOM, FEMAILUNQ, FEMAILOWN, FEMAILCODE, FEMAILPUB, FUINUNQ, "
    "FUINOWN, FUINCODE, FUINPUB, FHOMEPAGE, FCITYRU, FCITYEN, FSTUDYPLACERU, FSTUDYPLACEEN, FBIRTHDATE, FSESSION, "
    "FANCHOR";

// A statement with integer parameters, run by bare library calls.
class TDirectStatement {
 public:
  // The descriptors point into Values and Row, so neither vector may be resized afterwards, and a
  // copy of the object would still point at the original's buffers.
  TDirectStatement(TFirebirdConnection& connection, std::string text, std::vector<ISC_LONG> values)
      : Connection(connection), Text(std::move(text)), Values(std::move(values)) {
    Input->version = Output->version = SQLDA_VERSION1;
    Input->sqln = Input->sqld = static_cast<short>(Values.size());
    Output->sqln = Capacity;
    XSQLVAR* parameter = Input->sqlvar;
    for (ISC_LONG& value : Values) {
      *parameter++ = {.sqltype = SQL_LONG, .sqllen = sizeof value, .sqldata = reinterpret_cast<char*>(&value)};
    }
    XSQLVAR* column = Output->sqlvar;
    // Prepare has the library describe the columns' types and lengths in Output at each run; these
    // pointers are set once and serve every run. A nullable column needs its indicator too.
    for (TCell& cell : Row) *column++ = {.sqldata = cell.Data, .sqlind = &cell.IsNull};
  }

  void ReadOne() {
    isc_tr_handle* transaction = Prepare(Connection.ReadTransaction);
    // isc_dsql_execute2 puts the single row straight into Output, with no cursor to fetch from; a
    // second row would be an error.
    Check(Firebird->isc_dsql_execute2(transaction, &Handle, SQL_DIALECT_V6, Input, Output));
    // Dropping sets Handle back to zero, which the next isc_dsql_alloc_statement2 requires.
    Check(Firebird->isc_dsql_free_statement(&Handle, DSQL_drop));
  }

  // Each fetched row overwrites the one before it in Row, and the code 100 past the last row ends
  // the loop.
  void ReadList() {
    Check(Firebird->isc_dsql_execute(Prepare(Connection.ReadTransaction), &Handle, SQL_DIALECT_V6, Input));
    while (Succeeded(Firebird->isc_dsql_fetch(&Handle, SQL_DIALECT_V6, Output))) continue;
    Check(Firebird->isc_dsql_free_statement(&Handle, DSQL_drop));
  }

  void Write() {
    // A transaction for each call puts its start and its commit into the measured time.
    TTransaction transaction(Connection.DatabaseHandle);
    Check(transaction.Start(TAccess::Write));
    Check(Firebird->isc_dsql_execute(Prepare(transaction), &Handle, SQL_DIALECT_V6, Input));
    Check(Firebird->isc_dsql_free_statement(&Handle, DSQL_drop));
    Check(transaction.Commit());
  }

 private:
  static constexpr int Capacity = 64;
  static constexpr int WidestColumn = 1024;

  struct TCell {
    // The library stores 64-bit values here directly, hence the alignment. A column's data must
    // fit in WidestColumn bytes.
    alignas(ISC_INT64) char Data[WidestColumn];
    short IsNull;
  };

  isc_tr_handle* Prepare(TTransaction& transaction) {
    Check(Firebird->isc_dsql_alloc_statement2(&Connection.DatabaseHandle, &Handle));
    Check(Firebird->isc_dsql_prepare(&transaction.Handle, &Handle, 0, Text.c_str(), SQL_DIALECT_V6, Output));
    return &transaction.Handle;
  }

  TFirebirdConnection& Connection;
  const std::string Text;
  std::vector<ISC_LONG> Values;
  std::vector<TCell> Row{Capacity};
  // Parentheses, because braces would ask for a vector with this number as its one element.
  std::vector<char> InputBytes = std::vector<char>(XSQLDA_LENGTH(Capacity));
  std::vector<char> OutputBytes = InputBytes;
  XSQLDA* const Input = reinterpret_cast<XSQLDA*>(InputBytes.data());
  XSQLDA* const Output = reinterpret_cast<XSQLDA*>(OutputBytes.data());
  isc_stmt_handle Handle = 0;
};

void AddUsers(TExecutor& executor) {
  constexpr size_t PasswordHashLength = 73;
  for (int number = 0; number < UserCount; ++number) {
    TUser user(executor.Recycle);
    // The zeros make alphabetical order the numeric one: 0002 sorts before 0010, as 2 would not
    // before 10.
    user.FNAME = user.FNAMEHSH = user.FNAMEUNQ = fmt::format("PARTICIPANT {:04}", number);
    user.FPASSCRYPT.assign(PasswordHashLength, 'x');
    Check(executor.UserCreate(user));
  }
}

void MeasureReadOne(TExecutor& executor, TFirebirdConnection& connection) {
  TDirectStatement direct(connection, fmt::format("select {} from DUSER where FID = ?", UserColumns), {AdminId});
  const auto read = [&] {
    TUser user(executor.Recycle, AdminId);
    Check(executor.UserGetByID(user));
  };
  Report("read one user, against the bare calls", TimeInTurns(5000, read, [&] { direct.ReadOne(); }), "ms", Target);
}

void MeasureReadList(TExecutor& executor, TFirebirdConnection& connection, int count) {
  TDirectStatement direct(connection, fmt::format("select first ? skip ? {} from DUSER order by FNAMEUNQ", UserColumns),
                          {count, 0});
  const auto read = [&] {
    // The pack belongs to a recycle local to the turn, not to executor.Recycle, which outlives all
    // the turns.
    TRecycle recycle;
    Check(executor.UserSelectSortNMQ_R({count, 0}, recycle.New<TUsersPack>()));
  };
  Report(fmt::format("list {} users, against the bare calls", count),
         TimeInTurns(500, read, [&] { direct.ReadList(); }), "ms", Target);
}

void MeasureWrite(TExecutor& executor, TFirebirdConnection& connection) {
  TDirectStatement direct(connection, "execute procedure DCONTEST_REMARK(?, ?)", {0, 1});
  const auto write = [&] { Check(executor.ContestRemark(TContest(executor.Recycle, 0), 1)); };
  Report("commit one write, against the bare calls", TimeInTurns(500, write, [&] { direct.Write(); }), "ms", Target);
}

void MeasureExecutor() {
  TTestDatabase database;
  TRecycle recycle;
  TExecutor executor(database.Engine, recycle);
  AddUsers(executor);

  // There is no other thread, so the reference may go on using the connection without the lock.
  TFirebirdConnection& connection = database.Engine.LockConnection();
  database.Engine.UnlockConnection();

  MeasureReadOne(executor, connection);
  MeasureReadList(executor, connection, UsersPerPage);
  MeasureReadList(executor, connection, UserCount);
  MeasureWrite(executor, connection);
}

const TBenchmark Benchmark("executor", MeasureExecutor);

}  // namespace
}  // namespace velmarion
