/*
 * Builds a new embedded database under a draft name and moves it to the configured path once it is
 * complete. The schema comes first, then the fixed rows, then the accounts and the first problem
 * through an ordinary engine. The first failure skips the remaining steps, and its status goes
 * back to the caller.
 */
#include "modules/database/schema/unCreateDatabase.h"

#include "modules/database/client/unConnection.h"
#include "modules/database/client/unStatement.h"
#include "modules/database/schema/unSchemaScript.h"
#include "modules/database/schema/unSeed.h"
#include "modules/database/unEngine.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

TStatus RunTogether(TFirebirdConnection& connection, const std::vector<TSql>& statements) {
  TTransaction transaction(connection.DatabaseHandle);
  TStatus status = transaction.Start(TAccess::Write);
  for (const TSql& statement : statements) {
    // After a failure the remaining statements are passed over and Commit is not reached, so a
    // list takes effect whole or not at all.
    if (Succeeded(status)) status = TStatement::Run(transaction, statement);
  }
  return Succeeded(status) ? transaction.Commit() : status;
}

TStatus CreateSchema(const std::string& file, const TConfiguration& configuration) {
  TFirebirdConnection connection(file, configuration.DatabaseUserName, configuration.DatabasePassword);
  TStatus status = connection.Create();
  if (Succeeded(status)) status = RunTogether(connection, CurrentSchema());
  // The rows need a transaction of their own, since Firebird lets tables be used only after the
  // transaction that creates them has committed.
  return Succeeded(status) ? RunTogether(connection, FixedRows()) : status;
}

TStatus Build(const std::string& file, const TConfiguration& configuration) {
  const TStatus status = CreateSchema(file, configuration);
  if (Failed(status)) return status;
  TEngine engine(file, configuration.DatabaseUserName, configuration.DatabasePassword);
  return SeedDatabase(engine, configuration);
}

}  // namespace

// "/data/a.fdb" gives true; "host:/data/a.fdb" gives false.
bool IsEmbeddedDatabase(const std::string& databaseFile) { return databaseFile.starts_with('/'); }

TStatus CreateDatabase(const TConfiguration& configuration) {
  if (FileExists(configuration.DatabaseFile)) return TStatus::Ok;

  const std::string draft = configuration.DatabaseFile + ".new";
  // Clears what an interrupted run may have left, so that Create starts with no file of that name.
  DeleteFile(draft);
  TStatus status = Build(draft, configuration);
  if (Succeeded(status) && !MoveToNewName(draft, configuration.DatabaseFile)) status = TStatus::ISC_IO_ERROR;
  DeleteFile(draft);
  return status;
}

}  // namespace velmarion
