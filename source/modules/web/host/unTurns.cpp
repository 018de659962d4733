#include "modules/web/host/unTurns.h"

#include <ap_mpm.h>
#include <apr_network_io.h>
#include <apr_time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace velmarion {
namespace {

// Longer than a person waits for a page before trying again; shorter than the MPM waits for a connection's input,
// which would close it without an answer.
constexpr apr_interval_time_t LongestWait = apr_time_from_sec(10);
// A connection that waits in the MPM is woken at the cost of its later requests, so a turn that is a moment away is
// awaited on the thread, by a few requests at a time: a short stall of the database then costs nobody a connection.
constexpr auto Moment = std::chrono::milliseconds(100);
constexpr int MomentWaitsPerMachine = 2;

struct TMachine {
  int InPages = 0;
  int Shares = 1;
  int WaitingAMoment = 0;
  std::deque<TTurn*> Waiting;
};

// The pages of one kind, with what each machine has of them.
struct TPages {
  std::unordered_map<std::string, TMachine> Machines;
  std::deque<std::string> Rotation;  // the machines that have requests waiting
  int All = 1;                       // of all machines together
  int InPages = 0;
};

std::mutex Mutex;
std::condition_variable TurnsGiven;
int Share = 1;
int WaitingAMoment = 0;  // of all machines together
TPages Kinds[2];         // by TTurn::TKind

// The MPM offers no way to wake a connection that waits for its input; a socket whose reading side is shut down is
// readable, which wakes it. Nothing more is read from it, so the connection ends with this request's answer.
void Wake(TTurn& turn, TTurn::TState state) {
  turn.State = state;
  if (turn.OnThread) {
    TurnsGiven.notify_all();
  } else {
    apr_socket_shutdown(turn.Socket, APR_SHUTDOWN_READ);
  }
}

bool IsIdle(const TMachine& machine) {
  return machine.InPages <= 0 && machine.Waiting.empty() && machine.WaitingAMoment == 0;
}

// Under Mutex. Each machine in rotation sends its oldest request, as far as its share and the site's allow.
void GrantTurns(TPages& pages) {
  for (size_t looked = 0; pages.InPages < pages.All && looked < pages.Rotation.size();) {
    const std::string machine = pages.Rotation.front();
    pages.Rotation.pop_front();
    const auto found = pages.Machines.find(machine);
    if (found == pages.Machines.end() || found->second.Waiting.empty()) continue;
    TMachine& state = found->second;
    if (state.InPages < Share * state.Shares) {
      TTurn& turn = *state.Waiting.front();
      state.Waiting.pop_front();
      ++state.InPages;
      ++pages.InPages;
      Wake(turn, TTurn::Taken);
      looked = 0;
    } else {
      ++looked;
    }
    if (!state.Waiting.empty()) pages.Rotation.push_back(machine);
  }
}

void LookAtWaits(void* /*baton*/) {
  const std::scoped_lock lock(Mutex);
  const apr_time_t now = apr_time_now();
  for (TPages& pages : Kinds) {
    for (auto& [machine, state] : pages.Machines) {
      while (!state.Waiting.empty() && now - state.Waiting.front()->Since >= LongestWait) {
        Wake(*state.Waiting.front(), TTurn::Refused);
        state.Waiting.pop_front();
      }
    }
    std::erase_if(pages.Rotation, [&](const std::string& machine) {
      const auto found = pages.Machines.find(machine);
      return found == pages.Machines.end() || found->second.Waiting.empty();
    });
    std::erase_if(pages.Machines, [](const auto& each) { return IsIdle(each.second); });
  }
}

}  // namespace

void SetTurnShares(int threads) {
  const std::scoped_lock lock(Mutex);
  Share = std::max(1, threads / 4);
  // The pages that wait for the database leave a share of the threads to the others.
  Kinds[TTurn::Database].All = std::max(1, threads - Share);
  Kinds[TTurn::Fixed].All = threads;
}

bool TakeTurn(TTurn& turn, TTurn::TKind kind, const std::string& machine, int shares, apr_socket_t* socket) {
  std::unique_lock lock(Mutex);
  TPages& pages = Kinds[kind];
  TMachine& state = pages.Machines[machine];
  state.Shares = shares;
  turn.Kind = kind;
  turn.Machine = machine;
  turn.Socket = socket;
  if (state.Waiting.empty() && state.InPages < Share * shares && pages.InPages < pages.All) {
    ++state.InPages;
    ++pages.InPages;
    turn.State = TTurn::Taken;
    return true;
  }
  turn.State = TTurn::Waiting;
  turn.Since = apr_time_now();
  if (state.Waiting.empty()) pages.Rotation.push_back(machine);
  state.Waiting.push_back(&turn);
  if (state.WaitingAMoment < MomentWaitsPerMachine && WaitingAMoment < Share / 2) {
    ++state.WaitingAMoment;
    ++WaitingAMoment;
    turn.OnThread = true;
    TurnsGiven.wait_for(lock, Moment, [&] { return turn.State != TTurn::Waiting; });
    turn.OnThread = false;
    --state.WaitingAMoment;
    --WaitingAMoment;
    if (turn.State == TTurn::Taken) return true;
  }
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
  if (turn.State == TTurn::None) return;
  TPages& pages = Kinds[turn.Kind];
  const auto found = pages.Machines.find(turn.Machine);
  if (found != pages.Machines.end()) {
    if (turn.State == TTurn::Taken) {
      --found->second.InPages;
      --pages.InPages;
    } else if (turn.State == TTurn::Waiting) {
      std::erase(found->second.Waiting, &turn);
    }
  }
  turn.State = TTurn::None;
  try {
    GrantTurns(pages);
    if (found != pages.Machines.end() && IsIdle(found->second)) pages.Machines.erase(found);
  } catch (...) {
    // Only the rotation's copy of a name can fail; the waiting requests are still refused in time.
  }
}

}  // namespace velmarion
