// How often one machine may try the password of one account; of IPv6, a whole network of 2^64 addresses is one. A
// browser that has signed in to the account before has a budget of its own, which nobody else's tries use up. A try
// is taken before its password is hashed, so a refused one costs nothing but a look-up. Every Apache child keeps its
// own, in memory: several machines that serve the site each allow the same number, and a restart forgets. Any thread
// may call it.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/unDateTime.h"

namespace velmarion {

class TSignInGuard {
 public:
  // A few tries at once, then one more for each period: the owner waits at most one period for a try of his own.
  static constexpr int Tries = 5;
  static constexpr TTimeSpan Period = std::chrono::seconds(15);
  // Keys that vary in name and address take no more than this; the oldest is forgotten first.
  static constexpr std::size_t MaxKeys = 4096;

  // Whose tries a budget counts: those of one machine, or those of one browser, by the name that its cookie gives it.
  static std::string Machine(std::string_view address);
  static std::string Browser(std::string_view name);

  // Takes a try, or gives how long it is until the next one may be taken.
  [[nodiscard]] TTimeSpan Take(int userId, const std::string& source, TDateTime now);
  // After the right password: the tries that were taken are given back.
  void Forget(int userId, const std::string& source);

  std::size_t KeyCount() const;

 private:
  using TKey = std::pair<int, std::string>;

  void MakeRoom(TDateTime now);

  mutable std::mutex Mutex;
  // For each key, when all its tries will be back: every try taken moves it one period on.
  std::map<TKey, TDateTime> AllBackAt;
};

// The one that the sign-in page asks.
TSignInGuard& SignInGuard();

}  // namespace velmarion
