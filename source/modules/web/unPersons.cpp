#include "modules/web/unPersons.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "modules/core/text/unNumbers.h"
#include "modules/web/producers/unProducer.h"
#include "platform/unAddress.h"
#include "platform/unCrypt.h"

namespace velmarion {
namespace {

// Only users whose rows the pages have read are here, so it grows no larger than the accounts that sign in.
std::shared_mutex Mutex;
std::unordered_map<int, std::string> Sessions;

}  // namespace

bool IsHeld(const TCookie& cookie, std::string_view name) {
  return cookie.Name == name && !cookie.Value.empty() && cookie.Value != DeletedCookieValue && cookie.Value != "-";
}

std::string PersonOf(const TIdHTTPRequestInfoFromApache& request) {
  std::vector<TCookie> cookies;
  AddCookies(cookies, request.Header("Cookie"));
  {
    const std::shared_lock lock(Mutex);
    for (const TCookie& uid : cookies) {
      const auto id = IsHeld(uid, UserIdCookie) ? TryHexToInt(uid.Value) : std::nullopt;
      const auto known = id ? Sessions.find(*id) : Sessions.end();
      if (known == Sessions.end()) continue;
      for (const TCookie& session : cookies) {
        if (IsHeld(session, SessionCookie) && SameSecret(session.Value, known->second)) {
          return "user " + IntToHexText(*id);
        }
      }
    }
  }
  return MachineOf(request.RemoteIP);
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
