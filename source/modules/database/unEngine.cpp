#include "modules/database/unEngine.h"

#include <utility>

#include "modules/database/client/unConnection.h"
#include "modules/database/schema/unUpgrader.h"

namespace velmarion {

TEngine::TEngine(std::string databaseFile, std::string userName, std::string password)
    : Connection(
          std::make_unique<TFirebirdConnection>(std::move(databaseFile), std::move(userName), std::move(password))) {
  UpgradeDatabase(*this);
}

TEngine::~TEngine() { Semaphore.WaitFor(); }

TFirebirdConnection& TEngine::LockConnection() {
  Semaphore.WaitFor();
  return *Connection;
}

void TEngine::UnlockConnection() { Semaphore.Release(); }

}  // namespace velmarion
