// For whom the database works while a thread waits for it. When many wait, the engine serves the waiting clients in
// turn, so that a person who asks from many threads at once stands in front of another's statement for one of his own
// at most. A request names the person who asks (a signed-in user, or else a machine); a background thread is a client
// of its own; the calls of a thread that names none (the upgrader, tests) together make one more client.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// Names the client of the calls that this thread makes while the object lives. It belongs to the thread that made it.
class TEngineClient {
 public:
  // Calls under the same name are one client's, from whichever threads.
  explicit TEngineClient(std::string_view name);
  // A client that no other shares.
  TEngineClient();
  ~TEngineClient();
  TEngineClient(const TEngineClient&) = delete;
  TEngineClient& operator=(const TEngineClient&) = delete;

  // Of this thread; empty when it names none. Valid while the object that named it lives.
  static std::string_view Current();

 private:
  const std::string Name;
  const TEngineClient* const Outer;
};

}  // namespace velmarion
