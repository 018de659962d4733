/*
 * Keeps the budgets, pictures and turns that decide whether a password try may go ahead now, later
 * or not yet. A budget is stored as one moment for each key, the time when all its tries are back,
 * so taking a try adds a period and giving one back subtracts it. TSignInTry asks the budgets in a
 * fixed order and returns what it took when a later one refuses. The maps are shared between
 * threads, so the public methods that touch them lock first, and the private helpers rely on that
 * lock.
 */
#include "pages/community/session/unSignInGuard.h"

#include <algorithm>

#include "pages/community/session/unBrowserCookie.h"
#include "platform/unAddress.h"

namespace velmarion {

// No address begins with a blank.
std::string TSignInGuard::Machine(std::string_view address) { return MachineOf(address); }
std::string TSignInGuard::Browser(std::string_view name) { return " " + std::string(name); }

// Under Mutex: when the account's tries from `source` are all back, now for one never seen.
TDateTime& TSignInGuard::AllBack(int userId, const std::string& source, TDateTime now) {
  TKey key(userId, source);
  auto found = AllBackAt.find(key);
  if (found == AllBackAt.end()) {
    // Room is made before the insertion: a new entry's time equals now, so MakeRoom would erase it
    // and leave `found` dangling.
    MakeRoom(now);
    found = AllBackAt.emplace(std::move(key), now).first;
  }
  // The reference points into the map, so it may be used only while the caller still holds Mutex.
  return found->second;
}

TTimeSpan TSignInGuard::Take(int userId, const std::string& source, TDateTime now) {
  const std::scoped_lock lock(Mutex);
  TDateTime& allBack = AllBack(userId, source, now);
  // A time in the past means a full budget. Without raising it to now, a long idle spell would
  // save up more than Tries.
  allBack = std::max(allBack, now);
  // The try is refused when taking it would put all the tries more than a full budget away.
  const TTimeSpan wait = (allBack + Budget.Period) - (now + Budget.Tries * Budget.Period);
  // With 5 tries and a period of 15 seconds, the fifth try at one moment finds allBack at now + 60
  // and a wait of zero; the sixth finds now + 75 and must wait 15 seconds. A refused try takes
  // nothing.
  if (wait > TTimeSpan::zero()) return wait;
  allBack = allBack + Budget.Period;
  return TTimeSpan::zero();
}

std::optional<TDateTime> TSignInGuard::Reserve(int userId, const std::string& source, TDateTime now) {
  const std::scoped_lock lock(Mutex);
  TDateTime& allBack = AllBack(userId, source, now);
  const TDateTime later = std::max(allBack, now) + Budget.Period;
  // The try is due when taking it would put all the tries no more than a full budget away.
  const TDateTime due = std::max(now, later - Budget.Tries * Budget.Period);
  // With 10 tries of 6 seconds, all just taken, the first turn is due at now + 6 and the tenth at
  // now + 60. The eleventh, at now + 66, is refused before allBack changes.
  if (due > now + TurnsAhead) return std::nullopt;
  allBack = later;
  return due;
}

void TSignInGuard::GiveBack(int userId, const std::string& source) {
  const std::scoped_lock lock(Mutex);
  const auto found = AllBackAt.find(TKey(userId, source));
  // A forgotten key needs nothing back, as a new entry starts full. The time may fall behind now,
  // which Take and Reserve even out with std::max.
  if (found != AllBackAt.end()) found->second = found->second - Budget.Period;
}

void TSignInGuard::Forget(int userId, const std::string& source) {
  const std::scoped_lock lock(Mutex);
  AllBackAt.erase(TKey(userId, source));
}

std::size_t TSignInGuard::KeyCount() const {
  const std::scoped_lock lock(Mutex);
  return AllBackAt.size();
}

void TSignInGuard::MakeRoom(TDateTime now) {
  if (AllBackAt.size() < MaxKeys) return;
  // These budgets are full again, so forgetting them changes nothing: a new entry starts the same.
  std::erase_if(AllBackAt, [now](const auto& entry) { return entry.second <= now; });
  if (AllBackAt.size() < MaxKeys) return;
  // When no budget is full, the one nearest to it goes, since forgetting it hands back the least.
  AllBackAt.erase(std::ranges::min_element(AllBackAt, {}, [](const auto& entry) { return entry.second; }));
}

TSignInGuard& SignInGuard() {
  static TSignInGuard guard;
  return guard;
}

TSignInGuard& PictureGuard() {
  static TSignInGuard guard(TSignInGuard::Pictures);
  return guard;
}

std::optional<int> TShownPictures::Shown(int userId, const std::string& address) const {
  const std::scoped_lock lock(Mutex);
  const auto found = Pictures.find(TKey(userId, address));
  if (found == Pictures.end()) return std::nullopt;
  return found->second.NumberId;
}

std::optional<int> TShownPictures::ShowAgain(int userId, const std::string& address, int most) {
  const std::scoped_lock lock(Mutex);
  const auto found = Pictures.find(TKey(userId, address));
  // Remember counts the first showing, so with `most` at 3 a picture is given here twice more and
  // then refused.
  if (found == Pictures.end() || found->second.Showings >= most) return std::nullopt;
  ++found->second.Showings;
  return found->second.NumberId;
}

// Forgetting a picture costs only a new one, so the one remembered first goes when there is no room.
void TShownPictures::Remember(int userId, const std::string& address, int numberId) {
  const std::scoped_lock lock(Mutex);
  TKey key(userId, address);
  if (!Pictures.contains(key) && Pictures.size() >= TSignInGuard::MaxKeys)
    Pictures.erase(std::ranges::min_element(Pictures, {}, [](const auto& entry) { return entry.second.Order; }));
  // A replaced picture gets a new Order and its Showings start at 1 again.
  Pictures.insert_or_assign(std::move(key), TShown{numberId, Remembered++});
}

std::size_t TShownPictures::KeyCount() const {
  const std::scoped_lock lock(Mutex);
  return Pictures.size();
}

TSignInGuard& MachineGuard() {
  static TSignInGuard guard(TSignInGuard::Machines);
  return guard;
}

TShownPictures& ShownPictures() {
  static TShownPictures pictures;
  return pictures;
}

// Forgetting a turn costs its visitor a new one, so the one due first goes when there is no room.
void TTurns::Give(int numberId, int userId, TDateTime due) {
  const std::scoped_lock lock(Mutex);
  if (!Turns.contains(numberId) && Turns.size() >= TSignInGuard::MaxKeys)
    Turns.erase(std::ranges::min_element(Turns, {}, [](const auto& entry) { return entry.second.Due; }));
  Turns.insert_or_assign(numberId, TTurn{userId, due});
}

std::optional<TDateTime> TTurns::Take(int numberId, int userId) {
  const std::scoped_lock lock(Mutex);
  const auto found = Turns.find(numberId);
  if (found == Turns.end()) return std::nullopt;
  const TTurn turn = found->second;
  // Erased before the accounts are compared, so a picture answered for another account loses its
  // turn too.
  Turns.erase(found);
  if (turn.UserId != userId) return std::nullopt;
  return turn.Due;
}

std::size_t TTurns::Count() const {
  const std::scoped_lock lock(Mutex);
  return Turns.size();
}

TTurns& Turns() {
  static TTurns turns;
  return turns;
}

// Source is built from BrowserName, which must stay declared before it in the class: members are
// initialised in the order of declaration.
TSignInTry::TSignInTry(int userId, std::string_view cookie, std::string_view address, TSignInGuard& plain,
                       TSignInGuard& pictures, TSignInGuard& machines)
    : UserId(userId),
      BrowserName(BrowserNameIn(userId, cookie)),
      Source(BrowserName ? TSignInGuard::Browser(*BrowserName) : TSignInGuard::Machine(address)),
      Plain(plain),
      Pictures(pictures),
      Machines(machines) {}

// A budget that lets the try through but is not the last to be asked gets it back when another refuses.
TSignInTry::TAnswer TSignInTry::Take(TDateTime now, bool pictureRead, std::optional<TDateTime> turn) {
  constexpr TTimeSpan none = TTimeSpan::zero();
  // No other budget is asked, so Held and TookMachines stay false and Succeeded only forgets this
  // browser's tries.
  if (BrowserName) return {Plain.Take(UserId, Source, now)};
  TTimeSpan wait = Plain.Take(UserId, Source, now);
  if (wait == none) {
    wait = Machines.Take(TSignInGuard::AnyAccount, Source, now);
    TookMachines = wait == none;
    if (TookMachines) return {none};
    Plain.GiveBack(UserId, Source);
  }
  // `wait` now comes from whichever budget refused. Held stays set even if a picture lets the try
  // through, and that keeps Succeeded from emptying the account's record for the machine.
  Held = true;
  if (!pictureRead) return {wait};
  return TakeWithPicture(now, turn);
}

TSignInTry::TAnswer TSignInTry::TakeWithPicture(TDateTime now, std::optional<TDateTime> turn) {
  constexpr TTimeSpan none = TTimeSpan::zero();
  // The turn's try was taken when it was given.
  if (turn) {
    TookMachines = *turn <= now;
    // A visitor who comes early gets the same due time back with the rest of the wait, and no
    // second try is taken.
    return TookMachines ? TAnswer{none} : TAnswer{*turn - now, turn};
  }
  if (Pictures.Take(UserId, Source, now) == none) {
    TookMachines = Machines.Take(TSignInGuard::AnyAccount, Source, now) == none;
    if (TookMachines) return {none};
    Pictures.GiveBack(UserId, Source);
  }
  const std::optional<TDateTime> pictures = Pictures.Reserve(UserId, Source, now);
  const std::optional<TDateTime> machines =
      pictures ? Machines.Reserve(TSignInGuard::AnyAccount, Source, now) : std::nullopt;
  // Both budgets need a place within TurnsAhead. If either has none, the answer carries a wait but
  // no turn, and nothing stays reserved.
  if (!machines) {
    if (pictures) Pictures.GiveBack(UserId, Source);
    return {TSignInGuard::TurnsAhead};
  }
  // The later time counts, since both budgets must allow the try: pictures due in 6 seconds and
  // machines in 3 make a turn in 6.
  const TDateTime due = std::max(*pictures, *machines);
  // The turn can be due at once when another thread gave tries back after the refusal above.
  TookMachines = due <= now;
  return TookMachines ? TAnswer{none} : TAnswer{due - now, due};
}

void TSignInTry::Succeeded() {
  if (TookMachines) Machines.GiveBack(TSignInGuard::AnyAccount, Source);
  if (!Held) Plain.Forget(UserId, Source);
}

}  // namespace velmarion
