// How often one machine may try the password of one account; of IPv6, a whole network of 2^64 addresses is one. A
// browser that has signed in to the account before has a budget of its own, which nobody else's tries use up. A try
// is taken before its password is hashed, so a refused one costs nothing but a look-up. Every Apache child keeps its
// own, in memory: several machines that serve the site each allow the same number, and a restart forgets. Any thread
// may call it.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/unDateTime.h"

namespace velmarion {

// A few tries at once, then one more for each period: the owner waits at most one period for a try of his own.
struct TSignInBudget {
  int Tries;
  TTimeSpan Period;
};

class TSignInGuard {
 public:
  static constexpr TSignInBudget Plain = {5, std::chrono::seconds(15)};
  // Of the tries that a picture read back lets past a machine that is held. A person needs longer than a period to
  // read a picture and type it with a password, so that one who guesses cannot keep the budget empty for the owner,
  // while a program that reads pictures gets no more than these.
  static constexpr TSignInBudget Pictures = {10, std::chrono::seconds(6)};
  // Of the tries at all accounts together from one machine, without a browser's own cookie, so that a program that
  // reads every picture cannot spray passwords over many accounts: 60 in the first minute, 20 a minute after. A class
  // signing in at once from one address uses little of it, since a right password gives its try back.
  static constexpr TSignInBudget Machines = {40, std::chrono::seconds(3)};
  // The user id under which the machines' budget counts the tries at every account.
  static constexpr int AnyAccount = 0;
  // A try that a picture read back could not let past an empty budget is given a turn in it, never further away.
  static constexpr TTimeSpan TurnsAhead = std::chrono::minutes(1);
  // Keys that vary in name and address take no more than this; the oldest is forgotten first.
  static constexpr std::size_t MaxKeys = 4096;

  explicit TSignInGuard(TSignInBudget budget = Plain) : Budget(budget) {}

  // Whose tries a budget counts: those of one machine, or those of one browser, by the name that its cookie gives it.
  static std::string Machine(std::string_view address);
  static std::string Browser(std::string_view name);

  // Takes a try, or gives how long it is until the next one may be taken.
  [[nodiscard]] TTimeSpan Take(int userId, const std::string& source, TDateTime now);
  // Takes the next try that nobody has taken yet, even when the budget is empty, and gives when it is due; nothing
  // when that is more than TurnsAhead away. Turns thus come in the order in which they were given.
  [[nodiscard]] std::optional<TDateTime> Reserve(int userId, const std::string& source, TDateTime now);
  // One try that was taken is given back.
  void GiveBack(int userId, const std::string& source);
  // After the right password: the tries that were taken are given back.
  void Forget(int userId, const std::string& source);

  std::size_t KeyCount() const;

  const TSignInBudget Budget;

 private:
  using TKey = std::pair<int, std::string>;

  void MakeRoom(TDateTime now);
  TDateTime& AllBack(int userId, const std::string& source, TDateTime now);

  mutable std::mutex Mutex;
  // For each key, when all its tries will be back: every try taken moves it one period on.
  std::map<TKey, TDateTime> AllBackAt;
};

// The three that the sign-in page asks.
TSignInGuard& SignInGuard();
TSignInGuard& PictureGuard();
TSignInGuard& MachineGuard();

// The picture that the held tries at one account from one address, or the views of the sign-up form there, were shown
// last. It is shown again while it may still be answered and each view may draw it, so that a flood of such requests
// writes few numbers. Everyone at the address sees the same picture, so whoever answers it wrongly spends it for all; a
// held try whose answer fails is therefore given a picture of its own, which nobody else is shown. Every Apache child
// keeps its own, in memory. Any thread may call it.
class TShownPictures {
 public:
  std::optional<int> Shown(int userId, const std::string& address) const;
  // The picture shown last, counted as shown once more, unless it was shown `most` times already.
  std::optional<int> ShowAgain(int userId, const std::string& address, int most);
  void Remember(int userId, const std::string& address, int numberId);

  std::size_t KeyCount() const;

 private:
  using TKey = std::pair<int, std::string>;
  struct TShown {
    int NumberId;
    std::size_t Order;
    int Showings = 1;
  };

  mutable std::mutex Mutex;
  std::map<TKey, TShown> Pictures;
  std::size_t Remembered = 0;
};

TShownPictures& ShownPictures();

// The turns that held tries were given, each with the picture that its visitor was shown for it: whoever comes back
// with that picture's digits in time has the turn, and nobody else, so that one who takes every try the moment it is
// free still lets the owner have his when it is due. Every Apache child keeps its own, in memory. Any thread may call
// it.
class TTurns {
 public:
  void Give(int numberId, int userId, TDateTime due);
  // The turn of the picture at the account, which is taken: a picture answers once.
  std::optional<TDateTime> Take(int numberId, int userId);

  std::size_t Count() const;

 private:
  struct TTurn {
    int UserId;
    TDateTime Due;
  };

  mutable std::mutex Mutex;
  std::map<int, TTurn> Turns;
};

TTurns& Turns();

// One try at the password of an account, taken as the sign-in page takes it, before the hash: out of the budget of
// the browser when it brings the cookie that the site gave it for the account, else out of its machine's at the account
// and its machine's at all accounts. When the machine is held, a picture read back lets the try through out of the
// pictures' budget and the machine's at all accounts, or gives it a turn in them.
class TSignInTry {
 public:
  // `cookie` is what the browser brought under BrowserCookieName(userId), if anything.
  TSignInTry(int userId, std::string_view cookie, std::string_view address, TSignInGuard& plain = SignInGuard(),
             TSignInGuard& pictures = PictureGuard(), TSignInGuard& machines = MachineGuard());

  struct TAnswer {
    TTimeSpan Wait;                 // zero when the password may be hashed
    std::optional<TDateTime> Turn;  // when the try is due, for the next picture that the visitor is shown
  };
  // `pictureRead` when the try read a picture back; `turn` when that picture was shown for a turn.
  [[nodiscard]] TAnswer Take(TDateTime now, bool pictureRead, std::optional<TDateTime> turn = std::nullopt);
  // Whether a picture read back would let the try through, or might after the time that Take gave.
  bool WantsPicture() const { return !BrowserName && Held; }
  // The browser's name in its cookie, when the cookie was the site's.
  const std::optional<std::string>& Browser() const { return BrowserName; }
  // After the right password: the try is given back to the machine's budget at all accounts, and so are the tries at
  // the account unless a picture let this one through, since the machine's budget is still spent by whoever spent it.
  void Succeeded();

 private:
  TAnswer TakeWithPicture(TDateTime now, std::optional<TDateTime> turn);

  const int UserId;
  const std::optional<std::string> BrowserName;
  const std::string Source;
  TSignInGuard& Plain;
  TSignInGuard& Pictures;
  TSignInGuard& Machines;
  bool Held = false;
  bool TookMachines = false;
};

}  // namespace velmarion
