#pragma once

#include <memory>
#include <string>

#include "modules/core/graphics/unGraphics.h"
#include "modules/core/unStatus.h"
#include "modules/core/unSyncSemaphore.h"

namespace velmarion {

class TFirebirdConnection;

// What all threads of the process share: the one database connection, the lock that gives it to one of them at a time,
// and the painter of the sign-up picture. The threads must be stopped before the engine goes.
class TEngine {
 public:
  // Upgrades an older database.
  // A database that cannot be reached is no failure here: each statement tries again and returns the status.
  TEngine(std::string databaseFile, std::string userName, std::string password);
  // Waits for a statement that is still running.
  ~TEngine();

  // Waits without a time limit; the lock is not re-entrant.
  TFirebirdConnection& LockConnection();
  void UnlockConnection();

  // Needs no lock.
  const TGraphics Graphics{};

 private:
  const std::unique_ptr<TFirebirdConnection> Connection;
  TSyncSemaphore Semaphore{1};
};

// Whether the status says that the database has gone away; the next statement then attaches anew.
bool IsLostConnection(TStatus status);

}  // namespace velmarion
