#include "modules/database/unEngine.h"

#include <exception>
#include <utility>

#include "modules/database/client/unConnection.h"
#include "modules/database/schema/unUpgrader.h"

namespace velmarion {

// One call of Run, on the stack of the thread that waits for it.
struct TEngine::TCall {
  const std::function<TStatus(TFirebirdConnection&)>& Use;
  TStatus Result = TStatus::Ok;
  std::exception_ptr Failure;
  bool Done = false;
  std::condition_variable Finished;
};

TEngine::TEngine(std::string databaseFile, std::string userName, std::string password)
    : Connection(
          std::make_unique<TFirebirdConnection>(std::move(databaseFile), std::move(userName), std::move(password))),
      Thread([this](const std::stop_token& stop) { Serve(stop); }) {
  UpgradeDatabase(*this);
}

TEngine::~TEngine() {
  {
    // A caller's own thread may still be running its statement, and looks at the queue once more when it ends.
    std::unique_lock lock(CallsMutex);
    Idle.wait(lock, [this] { return !Running && Calls.empty(); });
  }
  Thread.request_stop();
  Thread.join();
  Semaphore.WaitFor();  // for a holder of LockConnection
}

// Nobody waits: the caller's own thread runs its call, and is spared two hand-overs.
TStatus TEngine::Run(const std::function<TStatus(TFirebirdConnection&)>& use) {
  TCall call{use};
  std::unique_lock lock(CallsMutex);
  if (!Running && Calls.empty()) {
    Running = true;
    lock.unlock();
    Execute(call);
    lock.lock();
    Running = false;
    if (Calls.empty()) {
      Idle.notify_all();
    } else {
      CallAsked.notify_one();
    }
  } else {
    Calls.push_back(&call);
    CallAsked.notify_one();
    call.Finished.wait(lock, [&] { return call.Done; });
  }
  if (call.Failure) std::rethrow_exception(call.Failure);
  return call.Result;
}

void TEngine::Serve(const std::stop_token& stop) {
  std::unique_lock lock(CallsMutex);
  while (CallAsked.wait(lock, stop, [this] { return !Running && !Calls.empty(); })) {
    TCall& call = *Calls.front();
    Calls.pop_front();
    Running = true;
    lock.unlock();
    Execute(call);
    lock.lock();
    Running = false;
    call.Done = true;
    call.Finished.notify_one();  // with the lock held: once it is let go, the call may be gone
    if (Calls.empty()) Idle.notify_all();
  }
}

void TEngine::Execute(TCall& call) {
  try {
    const std::lock_guard hold(Semaphore);
    call.Result = call.Use(*Connection);
  } catch (...) {
    call.Failure = std::current_exception();
  }
}

TFirebirdConnection& TEngine::LockConnection() {
  Semaphore.WaitFor();
  return *Connection;
}

void TEngine::UnlockConnection() { Semaphore.Release(); }

}  // namespace velmarion
