#include "modules/database/unEngine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "modules/database/client/unConnection.h"
#include "modules/database/schema/unUpgrader.h"
#include "modules/database/unEngineClient.h"

namespace velmarion {

// One call of Run, on the stack of the thread that waits for it.
struct TEngine::TCall {
  const std::function<TStatus(TFirebirdConnection&)>& Use;
  const std::string_view Client = TEngineClient::Current();
  TCall* Next = nullptr;  // of the same client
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
    Idle.wait(lock, [this] { return !Running && Round.empty(); });
  }
  Thread.request_stop();
  Thread.join();
  Semaphore.WaitFor();  // for a holder of LockConnection
}

// Nobody waits: the caller's own thread runs its call, and is spared two hand-overs.
TStatus TEngine::Run(const std::function<TStatus(TFirebirdConnection&)>& use) {
  TCall call{use};
  std::unique_lock lock(CallsMutex);
  if (!Running && Round.empty()) {
    Running = true;
    lock.unlock();
    Execute(call);
    lock.lock();
    Running = false;
    if (Round.empty()) {
      Idle.notify_all();
    } else {
      CallAsked.notify_one();
    }
  } else {
    Enqueue(call);
    CallAsked.notify_one();
    call.Finished.wait(lock, [&] { return call.Done; });
  }
  if (call.Failure) std::rethrow_exception(call.Failure);
  return call.Result;
}

void TEngine::Serve(const std::stop_token& stop) {
  std::unique_lock lock(CallsMutex);
  while (CallAsked.wait(lock, stop, [this] { return !Running && !Round.empty(); })) {
    TCall& call = Dequeue();
    Running = true;
    lock.unlock();
    Execute(call);
    lock.lock();
    Running = false;
    call.Done = true;
    call.Finished.notify_one();  // with the lock held: once it is let go, the call may be gone
    if (Round.empty()) Idle.notify_all();
  }
}

// A client new to the round joins it at the end, so it waits a turn for each client that waits already, however many
// calls they have. The clients are few: no more than the threads that wait.
void TEngine::Enqueue(TCall& call) {
  ++Waiting;
  const auto queue =
      std::ranges::find(Round, call.Client, [](const TQueue& waiting) { return waiting.Oldest->Client; });
  if (queue == Round.end()) {
    Round.push_back({&call, &call});
  } else {
    queue->Newest->Next = &call;
    queue->Newest = &call;
  }
}

// The oldest call of the next client, who then goes to the end of the round if it has more.
TEngine::TCall& TEngine::Dequeue() {
  --Waiting;
  TQueue next = Round.front();
  Round.pop_front();
  TCall& call = *next.Oldest;
  next.Oldest = call.Next;
  if (next.Oldest != nullptr) Round.push_back(next);
  return call;
}

int TEngine::WaitingCalls() {
  const std::lock_guard lock(CallsMutex);
  return Waiting;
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
