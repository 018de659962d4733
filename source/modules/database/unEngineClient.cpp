/*
 * Keeps the clients of each thread as a stack linked through the objects themselves; the engine
 * files a call under the innermost name.
 */
#include "modules/database/unEngineClient.h"

#include <atomic>
#include <string>
#include <utility>

namespace velmarion {
namespace {

thread_local const TEngineClient* CurrentClient = nullptr;

// No person is named with two blanks.
std::string NameOfOwnClient() {
  static std::atomic<unsigned> made = 0;
  return "own client " + std::to_string(++made);
}

}  // namespace

TEngineClient::TEngineClient(std::string_view name) : Name(name), Outer(std::exchange(CurrentClient, this)) {}

// Name is made before Outer, so a throw there leaves CurrentClient as it was.
TEngineClient::TEngineClient() : Name(NameOfOwnClient()), Outer(std::exchange(CurrentClient, this)) {}

// Objects must end in reverse order of their making, or CurrentClient may point to a dead one.
TEngineClient::~TEngineClient() { CurrentClient = Outer; }

std::string_view TEngineClient::Current() {
  return CurrentClient == nullptr ? std::string_view() : CurrentClient->Name;
}

}  // namespace velmarion
