#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "modules/core/graphics/unGraphics.h"
#include "modules/core/unStatus.h"
#include "modules/core/unSyncSemaphore.h"

namespace velmarion {

class TFirebirdConnection;

// What all threads of the process share: the one database connection, the lock that gives it to one user at a time,
// the thread that runs statements while others hold it, and the painter of the sign-up picture. The threads that use
// the engine must be stopped before it goes.
class TEngine {
 public:
  // Upgrades an older database.
  // A database that cannot be reached is no failure here: each statement tries again and returns the status.
  TEngine(std::string databaseFile, std::string userName, std::string password);
  // Lets a statement that is still running finish.
  ~TEngine();

  // Runs `use` with the connection under the lock, and returns its result or passes on its exception. While the
  // database is busy, calls wait for the engine's own thread to run them: under load, Firebird's work thus stays in one
  // core's cache. Handed from thread to thread, the same statements took half as long again. The waiting calls are
  // taken client by client in a round (TEngineClient), each client's in the order they came. `use` must not call Run.
  TStatus Run(const std::function<TStatus(TFirebirdConnection&)>& use);

  // How many calls wait for the engine's thread.
  int WaitingCalls();

  // For the few who use the connection in their own thread, such as the upgrader before anything else runs.
  // Waits without a time limit; the lock is not re-entrant.
  TFirebirdConnection& LockConnection();
  void UnlockConnection();

  // Needs no lock.
  const TGraphics Graphics{};

 private:
  struct TCall;
  // The waiting calls of one client, oldest first, linked through the calls themselves.
  struct TQueue {
    TCall* Oldest;
    TCall* Newest;
  };

  void Serve(const std::stop_token& stop);
  void Execute(TCall& call);
  void Enqueue(TCall& call);
  TCall& Dequeue();

  const std::unique_ptr<TFirebirdConnection> Connection;
  TSyncSemaphore Semaphore{1};

  std::mutex CallsMutex;
  std::condition_variable_any CallAsked;
  std::condition_variable Idle;  // nobody has the connection or waits for it
  std::deque<TQueue> Round;      // of the clients that wait for the engine's thread, the next to be served first
  int Waiting = 0;
  bool Running = false;  // whether a call has the connection
  std::jthread Thread;   // last, so that it starts when all the rest is ready, and is stopped first
};

// Whether the status says that the database has gone away; the next statement then attaches anew.
bool IsLostConnection(TStatus status);

}  // namespace velmarion
