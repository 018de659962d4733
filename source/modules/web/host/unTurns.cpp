#include "modules/web/host/unTurns.h"

#include <ap_mpm.h>
#include <apr_network_io.h>
#include <apr_time.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace velmarion {
namespace {

// Longer than a person waits for a page before trying again; shorter than the MPM waits for a connection's input,
// which would close it without an answer.
constexpr apr_interval_time_t LongestWait = apr_time_from_sec(10);

struct TMachine {
  int InPages = 0;
  int Shares = 1;
  std::deque<TTurn*> Waiting;
};

std::mutex Mutex;
std::unordered_map<std::string, TMachine> Machines;
std::deque<std::string> Rotation;  // the machines that have requests waiting
int Share = 1;
int AllPages = 1;  // of all machines together
int InPages = 0;

// The MPM offers no way to wake a connection that waits for its input; a socket whose reading side is shut down is
// readable, which wakes it. Nothing more is read from it, so the connection ends with this request's answer.
void Wake(TTurn& turn, TTurn::TState state) {
  turn.State = state;
  apr_socket_shutdown(turn.Socket, APR_SHUTDOWN_READ);
}

// Under Mutex.
void ForgetIfIdle(const std::string& machine) {
  if (const auto found = Machines.find(machine); found != Machines.end()) {
    if (found->second.InPages <= 0 && found->second.Waiting.empty()) Machines.erase(found);
  }
}

// Under Mutex. Each machine in rotation sends its oldest request, as far as its share and the site's allow.
void GrantTurns() {
  for (size_t looked = 0; InPages < AllPages && looked < Rotation.size();) {
    const std::string machine = Rotation.front();
    Rotation.pop_front();
    TMachine& state = Machines[machine];
    if (state.Waiting.empty()) continue;
    if (state.InPages < Share * state.Shares) {
      TTurn& turn = *state.Waiting.front();
      state.Waiting.pop_front();
      ++state.InPages;
      ++InPages;
      Wake(turn, TTurn::Taken);
      looked = 0;
    } else {
      ++looked;
    }
    if (!state.Waiting.empty()) Rotation.push_back(machine);
  }
}

// Under Mutex.
void RefuseLongWaits(apr_time_t now) {
  for (auto& [machine, state] : Machines) {
    while (!state.Waiting.empty() && now - state.Waiting.front()->Since >= LongestWait) {
      Wake(*state.Waiting.front(), TTurn::Refused);
      state.Waiting.pop_front();
    }
  }
  std::erase_if(Rotation, [](const std::string& machine) { return Machines[machine].Waiting.empty(); });
  std::erase_if(Machines, [](const auto& each) { return each.second.InPages <= 0 && each.second.Waiting.empty(); });
}

void LookAtWaits(void* /*baton*/) {
  const std::scoped_lock lock(Mutex);
  RefuseLongWaits(apr_time_now());
}

}  // namespace

void SetTurnShares(int threads) {
  const std::scoped_lock lock(Mutex);
  Share = std::max(1, threads / 4);
  AllPages = std::max(1, threads - Share);
}

bool TakeTurn(TTurn& turn, const std::string& machine, int shares, apr_socket_t* socket) {
  const std::scoped_lock lock(Mutex);
  TMachine& state = Machines[machine];
  state.Shares = shares;
  turn.Machine = machine;
  turn.Socket = socket;
  if (state.Waiting.empty() && state.InPages < Share * shares && InPages < AllPages) {
    ++state.InPages;
    ++InPages;
    turn.State = TTurn::Taken;
    return true;
  }
  turn.State = TTurn::Waiting;
  turn.Since = apr_time_now();
  if (state.Waiting.empty()) Rotation.push_back(machine);
  state.Waiting.push_back(&turn);
  // A little later than the wait's end, so that it has surely ended.
  ap_mpm_register_timed_callback(LongestWait + apr_time_from_msec(100), LookAtWaits, nullptr);
  return false;
}

TTurn::TState StateOf(const TTurn& turn) {
  const std::scoped_lock lock(Mutex);
  return turn.State;
}

void EndTurn(TTurn& turn) noexcept {
  const std::scoped_lock lock(Mutex);
  const auto found = Machines.find(turn.Machine);
  if (turn.State == TTurn::Taken && found != Machines.end()) {
    --found->second.InPages;
    --InPages;
  } else if (turn.State == TTurn::Waiting && found != Machines.end()) {
    std::erase(found->second.Waiting, &turn);
  }
  turn.State = TTurn::None;
  try {
    GrantTurns();
    ForgetIfIdle(turn.Machine);
  } catch (...) {
    // Only the rotation's copy of a name can fail; the waiting requests are still refused in time.
  }
}

}  // namespace velmarion
