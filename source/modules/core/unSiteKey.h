// The installation's own secret, with which the site signs what it hands to a browser and must know again when the
// browser brings it back. It is drawn at the first need and kept in a file that only the site's user may read, so that
// it outlives restarts; each machine that serves the site draws its own. Any thread may call these.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace velmarion {

constexpr std::string_view SiteKeyName = "signing.key";

class TSiteKey {
 public:
  explicit TSiteKey(std::string path) : Path(std::move(path)) {}

  // The first `digits` hexadecimal digits of the signature of `message` for `purpose`, which keeps the signatures of
  // one purpose from passing for another's. Nothing while the key can be neither read nor made; it is tried again at
  // the next call.
  std::optional<std::string> Sign(std::string_view purpose, std::string_view message, size_t digits);

 private:
  bool Load();

  const std::string Path;
  std::mutex Mutex;
  std::string Key;
};

// The installation's, in its root directory.
TSiteKey& SiteKey();

}  // namespace velmarion
