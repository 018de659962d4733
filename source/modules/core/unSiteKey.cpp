#include "modules/core/unSiteKey.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "modules/core/text/unNumbers.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "platform/unCrypt.h"
#include "platform/unFiles.h"
#include "platform/unRandom.h"

namespace velmarion {
namespace {

constexpr size_t KeySize = 32;

std::string ToHex(std::string_view bytes, size_t digits) {
  std::string text = BytesToHexText(bytes);
  text.resize(std::min(digits, text.size()));
  return text;
}

}  // namespace

std::optional<std::string> TSiteKey::Sign(std::string_view purpose, std::string_view message, size_t digits) {
  const std::scoped_lock lock(Mutex);
  if (Key.empty() && !Load()) return std::nullopt;
  return ToHex(MakeHmac(Key, fmt::format("{}\n{}", purpose, message)), digits);
}

// The first to store a key wins, should two processes draw one at once: a new key is written under a name of its own
// and then linked under the key's name, which fails when that is taken.
bool TSiteKey::Load() {
  std::optional<std::string> stored = ReadFile(Path, KeySize + 1);
  if (!stored) {
    try {
      const std::string draft = fmt::format("{}.{}", Path, ToHex(RandomBytes(8), 16));
      WriteFile(draft, RandomBytes(KeySize));
      (void)MoveToNewName(draft, Path);
      (void)DeleteFile(draft);
    } catch (const std::exception& failure) {
      WriteErrorLog(fmt::format("Can't make the site's key {}: {}", Path, failure.what()));
    }
    stored = ReadFile(Path, KeySize + 1);
  }
  if (stored && stored->size() == KeySize) {
    Key = std::move(*stored);
  } else if (stored) {
    WriteErrorLog(fmt::format("The site's key {} is damaged; delete it, and a new one is made", Path));
  }
  return !Key.empty();
}

TSiteKey& SiteKey() {
  static TSiteKey key(Configuration.RootDirectory + std::string(SiteKeyName));
  return key;
}

}  // namespace velmarion
