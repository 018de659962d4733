#include "modules/web/unPersons.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "modules/core/text/unNumbers.h"
#include "modules/core/unRecycle.h"
#include "modules/database/unEngineClient.h"
#include "modules/database/unExecutor.h"
#include "modules/web/producers/unProducer.h"
#include "modules/web/unServices.h"
#include "platform/unAddress.h"
#include "platform/unCrypt.h"

namespace velmarion {
namespace {

// Only users whose rows have been read are here, so it grows no larger than the accounts.
std::shared_mutex Mutex;
std::unordered_map<int, std::string> Sessions;
// The machines of which a request reads a session now. One at a time each, so that cookies of made-up users, which are
// read every time, keep no more than one of the server's threads at the database before any turn is taken.
std::unordered_set<std::string> Reading;

// Whether this request may read sessions for its machine; it gives the right back when it goes.
class TReadingRight {
 public:
  explicit TReadingRight(std::string machine) : Machine(std::move(machine)) {
    const std::scoped_lock lock(Mutex);
    Held = Reading.insert(Machine).second;
  }
  ~TReadingRight() {
    if (!Held) return;
    const std::scoped_lock lock(Mutex);
    Reading.erase(Machine);
  }
  TReadingRight(const TReadingRight&) = delete;
  TReadingRight& operator=(const TReadingRight&) = delete;
  bool Held = false;

 private:
  std::string Machine;
};

// Of the user whose id the cookie holds: his noted session, unless none is noted.
std::optional<std::string> NotedSession(const TCookie& uid) {
  const auto id = IsHeld(uid, UserIdCookie) ? TryHexToInt(uid.Value) : std::nullopt;
  if (!id) return std::nullopt;
  const std::shared_lock lock(Mutex);
  const auto known = Sessions.find(*id);
  return known == Sessions.end() ? std::nullopt : std::optional(known->second);
}

}  // namespace

bool IsHeld(const TCookie& cookie, std::string_view name) {
  return cookie.Name == name && !cookie.Value.empty() && cookie.Value != DeletedCookieValue && cookie.Value != "-";
}

std::string PersonOf(const TIdHTTPRequestInfoFromApache& request, TSessionReader read) {
  std::vector<TCookie> cookies;
  AddCookies(cookies, request.Header("Cookie"));
  const auto isSession = [](const TCookie& cookie) { return IsHeld(cookie, SessionCookie); };
  if (std::ranges::none_of(cookies, isSession)) return MachineOf(request.RemoteIP);

  int looked = 0;
  std::optional<TReadingRight> right;
  for (const TCookie& uid : cookies) {
    const auto id = IsHeld(uid, UserIdCookie) ? TryHexToInt(uid.Value) : std::nullopt;
    if (!id) continue;
    std::optional<std::string> session = NotedSession(uid);
    if (!session && looked < 2 && (right ? right->Held : right.emplace(MachineOf(request.RemoteIP)).Held)) {
      ++looked;
      read(*id, request.RemoteIP);
      session = NotedSession(uid);
    }
    if (!session) continue;
    for (const TCookie& cookie : cookies) {
      if (isSession(cookie) && SameSecret(cookie.Value, *session)) return "user " + IntToHexText(*id);
    }
  }
  return MachineOf(request.RemoteIP);
}

void ReadSession(int user, std::string_view address) {
  if (!Engine) return;
  const TEngineClient client(MachineOf(address));
  TRecycle recycle;
  TExecutor executor(*Engine, recycle);
  TUser row(recycle, user);
  if (Succeeded(executor.UserGetByID(row))) NoteSession(row.FID, row.FSESSION, row.FBANNED != 0);
}

void NoteSession(int user, std::string_view session, bool banned) {
  const std::scoped_lock lock(Mutex);
  if (banned || session.empty()) {
    Sessions.erase(user);
  } else {
    Sessions.insert_or_assign(user, std::string(session));
  }
}

}  // namespace velmarion
