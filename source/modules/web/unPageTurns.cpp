#include "modules/web/unPageTurns.h"

#include <algorithm>

namespace velmarion {

TPageTurn::TState TPageTurn::State() const {
  if (Owner == nullptr) return Current;
  const std::scoped_lock lock(Owner->Mutex);
  return Current;
}

void TPageTurn::End() noexcept {
  if (Owner == nullptr) return;
  const std::scoped_lock lock(Owner->Mutex);
  Owner->Forget(*this);
  try {
    Owner->GrantTurns();
  } catch (...) {
    // Only a copy of a name in the rotation can fail; whoever waits gives up in a moment all the same.
  }
  Owner = nullptr;
}

TPageTurn::TState TPageTurns::Ask(TPageTurn& turn, std::string person) {
  const std::scoped_lock lock(Mutex);
  TPerson& state = Persons[person];
  turn.Owner = this;
  turn.Person = std::move(person);
  if (state.Waiting.empty() && state.InPages < Bounds.InPagesEach && InPages < Bounds.InPagesAll) {
    ++state.InPages;
    ++InPages;
    return turn.Current = TPageTurn::Taken;
  }
  if (static_cast<int>(state.Waiting.size()) >= Bounds.WaitingEach ||
      (Waiting >= Bounds.WaitingAll && !MakeRoom(state.Holds() + 1))) {
    turn.Owner = nullptr;
    ForgetIfIdle(turn.Person);
    return turn.Current = TPageTurn::None;
  }
  if (state.Waiting.empty()) Rotation.push_back(turn.Person);
  state.Waiting.push_back(&turn);
  ++Waiting;
  return turn.Current = TPageTurn::Waiting;
}

bool TPageTurns::Await(TPageTurn& turn, std::chrono::milliseconds moment) {
  std::unique_lock lock(Mutex);
  TurnsGiven.wait_for(lock, moment, [&] { return turn.Current != TPageTurn::Waiting; });
  if (turn.Current == TPageTurn::Taken) return true;
  Forget(turn);
  turn.Owner = nullptr;
  return false;
}

size_t TPageTurns::KnownPersons() {
  const std::scoped_lock lock(Mutex);
  return Persons.size();
}

// Gives back what the turn holds or waits for, and forgets its person if that was all he had.
void TPageTurns::Forget(TPageTurn& turn) {
  const auto found = Persons.find(turn.Person);
  if (found != Persons.end()) {
    TPerson& state = found->second;
    if (turn.Current == TPageTurn::Taken) {
      --state.InPages;
      --InPages;
    } else if (turn.Current == TPageTurn::Waiting && std::erase(state.Waiting, &turn) > 0) {
      --Waiting;
      if (state.Waiting.empty()) std::erase(Rotation, turn.Person);
    }
  }
  turn.Current = TPageTurn::None;
  ForgetIfIdle(turn.Person);
}

void TPageTurns::ForgetIfIdle(const std::string& person) {
  const auto found = Persons.find(person);
  if (found != Persons.end() && found->second.InPages <= 0 && found->second.Waiting.empty()) Persons.erase(found);
}

// Of the persons who wait, the one who holds the most gives up his newest wait, if he then still holds at least as much
// as the asker, who is to hold `holds`. Returns whether someone did.
bool TPageTurns::MakeRoom(int holds) {
  TPerson* most = nullptr;
  std::string name;
  for (const std::string& person : Rotation) {
    const auto found = Persons.find(person);
    if (found == Persons.end() || found->second.Waiting.empty()) continue;
    if (most == nullptr || found->second.Holds() > most->Holds()) {
      most = &found->second;
      name = person;
    }
  }
  if (most == nullptr || most->Holds() - 1 < holds) return false;
  TPageTurn& given = *most->Waiting.back();
  most->Waiting.pop_back();
  --Waiting;
  if (most->Waiting.empty()) std::erase(Rotation, name);
  given.Current = TPageTurn::None;
  TurnsGiven.notify_all();
  return true;
}

// Each person in rotation sends his oldest waiting request, as far as his share and the site's allow.
void TPageTurns::GrantTurns() {
  bool granted = false;
  for (size_t looked = 0; InPages < Bounds.InPagesAll && looked < Rotation.size();) {
    const std::string person = Rotation.front();
    Rotation.pop_front();
    const auto found = Persons.find(person);
    if (found == Persons.end() || found->second.Waiting.empty()) continue;
    TPerson& state = found->second;
    if (state.InPages < Bounds.InPagesEach) {
      TPageTurn& turn = *state.Waiting.front();
      state.Waiting.pop_front();
      --Waiting;
      ++state.InPages;
      ++InPages;
      turn.Current = TPageTurn::Taken;
      granted = true;
      looked = 0;
    } else {
      ++looked;
    }
    if (!state.Waiting.empty()) Rotation.push_back(person);
  }
  if (granted) TurnsGiven.notify_all();
}

}  // namespace velmarion
