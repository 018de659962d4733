#pragma once

#include <string>

#include "modules/database/client/unTransaction.h"

namespace velmarion {

// The attachment to one database, made on first use and again after it was lost, with the one transaction that serves
// all reads. Only the holder of the engine's lock may use it.
class TFirebirdConnection {
 public:
  // A plain path is opened in this process; "host/port:path" reaches a server.
  TFirebirdConnection(std::string databaseFile, std::string userName, std::string password);
  ~TFirebirdConnection() { Disconnect(); }

  // Another connection to the same database, not attached yet.
  TFirebirdConnection Twin() const { return {DatabaseFile, UserName, Password}; }

  TStatus Connect();
  // Makes the database, empty, and attaches to it without a read transaction.
  TStatus Create();
  // Forgets the attachment when `status` says that it is dead.
  void DropIfLost(TStatus status);
  void Disconnect();

  isc_db_handle DatabaseHandle = 0;  // 0 unless attached
  TTransaction ReadTransaction{DatabaseHandle};

 private:
  TStatus Attach();
  std::string AttachOptions() const;
  void Drop();

  const std::string DatabaseFile;
  const std::string UserName;
  const std::string Password;
};

}  // namespace velmarion
