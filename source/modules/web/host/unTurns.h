// Turns at the pages. All pages that read the database wait for its one connection, so a machine that kept many of
// them in progress would keep Apache's threads waiting for it, and others would wait for a thread even for a picture.
// So one machine has at most its share of such pages in progress at once, and all machines together leave a share of
// the threads to the pages that serve files and fixed texts; of those, too, one machine has at most its share. A
// request beyond that waits for its turn without a thread, in the order in which its machine sent them, and machines
// that wait take their turns in rotation; one that has waited longer than a person would is refused. A turn that is a
// moment away is awaited on the thread by a few requests at a time. Any thread may call these.
#pragma once

#include <cstdint>
#include <string>

struct apr_socket_t;

namespace velmarion {

// The turn of one connection's request; lives in the connection's pool, and is forgotten before the pool goes.
struct TTurn {
  enum TState : std::uint8_t { None, Waiting, Taken, Refused };
  enum TKind : std::uint8_t { Database, Fixed };
  std::string Machine;
  apr_socket_t* Socket = nullptr;
  std::int64_t Since = 0;
  TState State = None;
  TKind Kind = Database;
  bool OnThread = false;  // awaits its turn on the thread, for a moment
};

// Called once the MPM's threads are known.
void SetTurnShares(int threads);
// Whether the request may go to its page now. Otherwise it waits, and its connection is woken, by its socket becoming
// readable, when the turn comes or is refused.
bool TakeTurn(TTurn& turn, TTurn::TKind kind, const std::string& machine, int shares, apr_socket_t* socket);
// As it is now, under the lock.
TTurn::TState StateOf(const TTurn& turn);
// The page is done, or the request will not reach it, or the connection ends: the next waiting request may go.
void EndTurn(TTurn& turn) noexcept;

}  // namespace velmarion
