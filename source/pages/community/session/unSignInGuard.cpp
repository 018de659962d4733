#include "pages/community/session/unSignInGuard.h"

#include <algorithm>

#include "pages/community/session/unBrowserCookie.h"
#include "platform/unAddress.h"

namespace velmarion {

// No address begins with a blank.
std::string TSignInGuard::Machine(std::string_view address) { return MachineOf(address); }
std::string TSignInGuard::Browser(std::string_view name) { return " " + std::string(name); }

TTimeSpan TSignInGuard::Take(int userId, const std::string& source, TDateTime now) {
  const std::scoped_lock lock(Mutex);
  TKey key(userId, source);
  auto found = AllBackAt.find(key);
  if (found == AllBackAt.end()) {
    MakeRoom(now);
    found = AllBackAt.emplace(std::move(key), now).first;
  }
  TDateTime& allBack = found->second;
  allBack = std::max(allBack, now);
  // The try is refused when taking it would put all the tries more than a full budget away.
  const TTimeSpan wait = (allBack + Budget.Period) - (now + Budget.Tries * Budget.Period);
  if (wait > TTimeSpan::zero()) return wait;
  allBack = allBack + Budget.Period;
  return TTimeSpan::zero();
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
  std::erase_if(AllBackAt, [now](const auto& entry) { return entry.second <= now; });
  if (AllBackAt.size() < MaxKeys) return;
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
  Pictures.insert_or_assign(std::move(key), TShown{numberId, Remembered++});
}

std::size_t TShownPictures::KeyCount() const {
  const std::scoped_lock lock(Mutex);
  return Pictures.size();
}

TShownPictures& ShownPictures() {
  static TShownPictures pictures;
  return pictures;
}

TSignInTry::TSignInTry(int userId, std::string_view cookie, std::string_view address, TSignInGuard& plain,
                       TSignInGuard& pictures)
    : UserId(userId),
      BrowserName(BrowserNameIn(userId, cookie)),
      Source(BrowserName ? TSignInGuard::Browser(*BrowserName) : TSignInGuard::Machine(address)),
      Plain(plain),
      Pictures(pictures) {}

TTimeSpan TSignInTry::Take(TDateTime now, bool pictureRead) {
  const TTimeSpan wait = Plain.Take(UserId, Source, now);
  Held = wait > TTimeSpan::zero();
  if (!WantsPicture() || !pictureRead) return wait;
  return Pictures.Take(UserId, Source, now);
}

void TSignInTry::Succeeded() {
  if (!Held) Plain.Forget(UserId, Source);
}

}  // namespace velmarion
