// Turns at the pages of one kind. The pages that read the database all wait for its one connection, so a person who
// kept many of them in progress would keep the server's threads waiting for him, and everybody else would wait for a
// thread. So each person (unPersons.h) has at most his share of the pages in progress, and all together at most what
// the site allows. A request beyond that waits on its own thread a few seconds at most, only so many at a time, and
// persons who wait take their turns in rotation. When all the places to wait are taken, a person who asks takes the
// newest of whoever holds the most, pages in progress and waits together, if that one holds more than he would; so a
// class behind one address that signs in at once waits whole while nobody else needs the places, and a flood keeps none
// of them from anybody. Otherwise a request is turned away at once and told to come back. Nobody waits without a
// thread: the front before the site keeps the client's connection meanwhile. Any thread may call these.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace velmarion {

struct TPageTurnBounds {
  int InPagesEach = 1;  // of one person
  int InPagesAll = 1;   // of all persons together
  int WaitingEach = 1;  // waiting on their threads, of one person
  int WaitingAll = 1;   // waiting on their threads, of all persons together
};

class TPageTurns;

// One request's turn, on the stack of the thread that serves it. It gives its place back when it goes.
class TPageTurn {
 public:
  enum TState : std::uint8_t { None, Waiting, Taken };

  TPageTurn() = default;
  ~TPageTurn() { End(); }
  TPageTurn(const TPageTurn&) = delete;
  TPageTurn& operator=(const TPageTurn&) = delete;

  TState State() const;
  // The page is done, or the request will not reach it: the next waiting request may go.
  void End() noexcept;

 private:
  friend class TPageTurns;
  TPageTurns* Owner = nullptr;
  std::string Person;
  TState Current = None;
};

class TPageTurns {
 public:
  explicit TPageTurns(TPageTurnBounds bounds) : Bounds(bounds) {}
  // Each pending turn must have ended.
  ~TPageTurns() = default;
  TPageTurns(const TPageTurns&) = delete;
  TPageTurns& operator=(const TPageTurns&) = delete;

  // Takes the person's turn now if his share and the site's allow; otherwise queues it, if there is room to wait, and
  // returns whether it is waiting. Never blocks. A turn that was taken before must have ended.
  TPageTurn::TState Ask(TPageTurn& turn, std::string person);
  // Waits at most `moment` for a waiting turn to come. Returns whether it is taken; if not, the turn has given up its
  // place, and leaves nothing behind.
  bool Await(TPageTurn& turn, std::chrono::milliseconds moment);
  // Both: whether the request may go to its page, after `longest` at most.
  bool Take(TPageTurn& turn, std::string person, std::chrono::milliseconds longest) {
    const TPageTurn::TState state = Ask(turn, std::move(person));
    return state == TPageTurn::Taken || (state == TPageTurn::Waiting && Await(turn, longest));
  }

  // How many persons the turns know of now: those with pages in progress or waiting.
  size_t KnownPersons();

 private:
  friend class TPageTurn;
  struct TPerson {
    int InPages = 0;
    std::deque<TPageTurn*> Waiting;

    int Holds() const { return InPages + static_cast<int>(Waiting.size()); }
  };

  // Under Mutex.
  void Forget(TPageTurn& turn);
  void GrantTurns();
  bool MakeRoom(int holds);
  void ForgetIfIdle(const std::string& person);

  const TPageTurnBounds Bounds;
  std::mutex Mutex;
  std::condition_variable TurnsGiven;
  std::unordered_map<std::string, TPerson> Persons;
  std::deque<std::string> Rotation;  // each person who waits, once
  int InPages = 0;
  int Waiting = 0;
};

}  // namespace velmarion
