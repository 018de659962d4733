// What a connection sends, gathered without a thread and handed to Apache a whole request at a time, so that a client
// that sends slowly costs only its memory. First the head: whole within 64 KB, and by its first piece after 20 seconds.
// Then the body that the head announces by its length, within the time a body is allowed (10 seconds and one more for
// every 1000 bytes, 30 at most); the site reads no more of it than its largest form, and the rest is dropped as it
// arrives. A body that ends early, comes too late or is too long is handed on as far as it came, and the connection
// ends with its answer. Only the thread that serves the connection touches its gatherer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ap_filter_t;
struct apr_bucket_brigade;
struct conn_rec;

namespace velmarion {

// Head: the head is whole, and the body that it announces is gathered from the next call on, unless it is refused.
enum class TGathered { Head, Whole, Partial, Broken };

class TRequestGatherer {
 public:
  // Called when the module registers its hooks.
  static void RegisterFilter();
  // Lives in the connection's pool, as the first of its input filters.
  static TRequestGatherer& Attach(conn_rec& connection);

  // Takes in what has arrived, without waiting. When the request is whole and has not been handed on, looks only
  // whether the client has gone.
  [[nodiscard]] TGathered Gather();
  // Apache reads the whole request from here on; the next call to Gather begins the next one.
  void HandOn() {
    Stage = THanded;
    AwaitsMore = false;
  }
  // The body is not gathered: the head goes on alone, and when it announces a body the connection ends with its answer.
  void LeaveBody() {
    Stage = TWhole;
    Ended = Announced > 0;
  }

  bool IsWhole() const { return Stage == TWhole; }
  // Of the request whose head is whole: its method, the path it asks for as sent, and the bytes of body that are kept.
  std::string_view Method() const { return MethodText; }
  std::string_view Target() const { return TargetText; }
  size_t KeptBody() const { return Kept; }
  // Whether the gatherer has already asked the client to send the body, which Apache must not do again.
  bool ToldToContinue() const { return Continued; }
  // Whether nothing beyond the gathered request is read: the connection ends with its answer.
  bool Ends() const { return Ended; }

 private:
  enum TStage : std::uint8_t { THead, TBody, TWhole, THanded };

  explicit TRequestGatherer(conn_rec& connection);
  TGathered GatherHead(std::int64_t now, bool woken);
  TGathered GatherBody(std::int64_t now, bool woken);
  void BeginBody(std::int64_t now);
  TGathered Watch(bool woken);
  TGathered EndHere();
  void DropBeyondKept();
  std::int64_t BodyDeadline() const;
  enum class TRead { Gained, Nothing, Closed };
  TRead Read(size_t most);
  friend struct TGathererFilter;

  conn_rec& Connection;
  ap_filter_t* Filter = nullptr;
  apr_bucket_brigade* Scratch = nullptr;
  TStage Stage = THanded;
  bool AwaitsMore = false;  // has asked the MPM to come back when more arrives
  bool WantsContinue = false;
  bool Continued = false;
  bool Ended = false;
  std::int64_t StageStarted = 0;
  std::string Gathered;  // what has arrived and not been handed on yet
  std::string MethodText;
  std::string TargetText;
  size_t HeadSize = 0;
  size_t Kept = 0;
  std::uint64_t Announced = 0;
  std::uint64_t ToDrop = 0;  // of the body, beyond what is kept
};

}  // namespace velmarion
