#include "modules/web/host/unGatherer.h"

#include <apr_strings.h>
#include <httpd.h>
// These need httpd.h before them.
#include <http_connection.h>
#include <http_core.h>
#include <util_filter.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "modules/web/http/unRequest.h"
#include "platform/unCodePage.h"

namespace velmarion {
namespace {

constexpr const char* FilterName = "VELMARION_GATHERER";
constexpr apr_interval_time_t HeadTime = apr_time_from_sec(20);
constexpr size_t MaxHead = 64 * 1024;
constexpr size_t ReadPiece = 64 * 1024;
// As mod_reqtimeout would allow a body that Apache reads itself.
constexpr apr_interval_time_t BodyTime = apr_time_from_sec(10);
constexpr apr_interval_time_t LongestBodyTime = apr_time_from_sec(30);
constexpr std::uint64_t BytesPerSecond = 1000;
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";

ap_filter_rec_t* FilterRecord = nullptr;

// Where the head ends, past its blank line. Blank lines before a request line are allowed, and a line may end without
// its CR.
std::optional<size_t> HeadEnd(std::string_view text) {
  const size_t start = text.find_first_not_of("\r\n");
  if (start == std::string_view::npos) return std::nullopt;
  for (size_t line = text.find('\n', start); line != std::string_view::npos; line = text.find('\n', line + 1)) {
    if (line + 1 < text.size() && text[line + 1] == '\n') return line + 2;
    if (line + 2 < text.size() && text[line + 1] == '\r' && text[line + 2] == '\n') return line + 3;
  }
  return std::nullopt;
}

struct THeadFacts {
  std::string_view Method;
  std::string_view Target;
  std::optional<std::uint64_t> Body;  // its length, when the head announces one by its length alone
  bool ExpectsContinue = false;
};

std::string_view Trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// As far as gathering needs it; Apache parses the head itself afterwards and refuses what is malformed, to which the
// body that the head seemed to announce does not matter.
THeadFacts ReadHead(std::string_view head) {
  THeadFacts facts;
  head.remove_prefix(head.find_first_not_of("\r\n"));
  const std::string_view requestLine = head.substr(0, head.find('\n'));
  const size_t targetStart = requestLine.find(' ');
  facts.Method = requestLine.substr(0, targetStart);
  if (targetStart != std::string_view::npos) {
    const std::string_view rest = requestLine.substr(targetStart + 1);
    facts.Target = rest.substr(0, rest.find_first_of(" \r"));
  }
  const bool oneOne = Trimmed(requestLine).ends_with("HTTP/1.1");
  int lengths = 0;
  bool transferCoded = false;
  std::uint64_t length = 0;
  bool validLength = true;
  for (size_t start = head.find('\n'); start != std::string_view::npos && start + 1 < head.size();) {
    const size_t end = head.find('\n', start + 1);
    const std::string_view line = head.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
    start = end;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameText(name, "Content-Length")) {
      ++lengths;
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      validLength = error == std::errc{} && stop == value.data() + value.size() && !value.empty();
    } else if (SameText(name, "Transfer-Encoding")) {
      transferCoded = true;
    } else if (SameText(name, "Expect")) {
      facts.ExpectsContinue = oneOne && SameText(value, "100-continue");
    }
  }
  if (lengths == 1 && validLength && !transferCoded) facts.Body = length;
  return facts;
}

bool Append(std::string& text, apr_bucket_brigade* brigade) {
  for (apr_bucket* bucket = APR_BRIGADE_FIRST(brigade); bucket != APR_BRIGADE_SENTINEL(brigade);
       bucket = APR_BUCKET_NEXT(bucket)) {
    if (APR_BUCKET_IS_EOS(bucket)) return false;
    const char* data = nullptr;
    apr_size_t length = 0;
    if (apr_bucket_read(bucket, &data, &length, APR_NONBLOCK_READ) != APR_SUCCESS) return false;
    text.append(data, length);
  }
  apr_brigade_cleanup(brigade);
  return true;
}

}  // namespace

// Apache reads the connection through here: from what was gathered while there is any.
struct TGathererFilter {
  static apr_status_t ReadThrough(ap_filter_t* filter, apr_bucket_brigade* brigade, ap_input_mode_t mode,
                                  apr_read_type_e block, apr_off_t bytes) {
    auto& self = *static_cast<TRequestGatherer*>(filter->ctx);
    if (mode != AP_MODE_INIT && !self.Gathered.empty()) return Serve(self.Gathered, brigade, mode, bytes, filter);
    if (mode != AP_MODE_INIT && self.Ended) return APR_EOF;
    return ap_get_brigade(filter->next, brigade, mode, block, bytes);
  }

  // Hands on the front of what was gathered, as the mode asks.
  static apr_status_t Serve(std::string& text, apr_bucket_brigade* brigade, ap_input_mode_t mode, apr_off_t bytes,
                            ap_filter_t* filter) {
    if (mode == AP_MODE_EATCRLF) {
      text.erase(0, std::min(text.find_first_not_of("\r\n"), text.size()));
      return APR_SUCCESS;
    }
    size_t size = text.size();
    if (mode == AP_MODE_GETLINE) size = std::min(size, text.find('\n') + 1);  // npos + 1 is 0
    if (size == 0) size = text.size();
    if (mode != AP_MODE_EXHAUSTIVE && bytes > 0) size = std::min(size, static_cast<size_t>(bytes));
    APR_BRIGADE_INSERT_TAIL(brigade, apr_bucket_heap_create(text.data(), size, nullptr, filter->c->bucket_alloc));
    if (mode != AP_MODE_SPECULATIVE) text.erase(0, size);
    // A kept connection that once sent a large body would otherwise keep its room, which nobody counts any more.
    if (text.empty()) std::string().swap(text);
    return APR_SUCCESS;
  }

  static apr_status_t Destroy(void* data) {
    std::destroy_at(static_cast<TRequestGatherer*>(data));
    return APR_SUCCESS;
  }
};

void TRequestGatherer::RegisterFilter() {
  FilterRecord = ap_register_input_filter(FilterName, TGathererFilter::ReadThrough, nullptr, AP_FTYPE_CONNECTION);
}

TRequestGatherer& TRequestGatherer::Attach(conn_rec& connection) {
  void* memory = apr_palloc(connection.pool, sizeof(TRequestGatherer));
  auto* self = new (memory) TRequestGatherer(connection);
  apr_pool_cleanup_register(connection.pool, self, TGathererFilter::Destroy, apr_pool_cleanup_null);
  self->Scratch = apr_brigade_create(connection.pool, connection.bucket_alloc);
  self->Filter = ap_add_input_filter_handle(FilterRecord, self, nullptr, &connection);
  return *self;
}

TRequestGatherer::TRequestGatherer(conn_rec& connection) : Connection(connection) {}

TGathered TRequestGatherer::Gather() {
  const apr_time_t now = apr_time_now();
  // The MPM came back because something arrived: when nothing has, the client has closed its side.
  const bool woken = std::exchange(AwaitsMore, false);
  if (Stage == THanded) {
    Stage = THead;
    StageStarted = now;
    Continued = false;
    Kept = 0;
    Announced = 0;
    ToDrop = 0;
  }
  switch (Stage) {
    case THead: return GatherHead(now, woken);
    case TBody: return GatherBody(now, woken);
    default: return Watch(woken);
  }
}

TRequestGatherer::TRead TRequestGatherer::Read(size_t most) {
  apr_brigade_cleanup(Scratch);
  const apr_status_t status =
      ap_get_brigade(Filter->next, Scratch, AP_MODE_READBYTES, APR_NONBLOCK_READ, static_cast<apr_off_t>(most));
  if (APR_STATUS_IS_EAGAIN(status) || (status == APR_SUCCESS && APR_BRIGADE_EMPTY(Scratch))) return TRead::Nothing;
  if (status != APR_SUCCESS || !Append(Gathered, Scratch)) return TRead::Closed;
  return TRead::Gained;
}

TGathered TRequestGatherer::GatherHead(std::int64_t now, bool woken) {
  bool gained = false;
  std::optional<size_t> end;
  while (!(end = HeadEnd(Gathered))) {
    if (Gathered.size() >= MaxHead) return TGathered::Broken;
    switch (Read(MaxHead - Gathered.size())) {
      case TRead::Closed: return TGathered::Broken;
      case TRead::Nothing:
        if ((woken && !gained) || now - StageStarted >= HeadTime) return TGathered::Broken;
        AwaitsMore = true;
        return TGathered::Partial;
      case TRead::Gained: gained = true;
    }
  }
  HeadSize = *end;
  BeginBody(now);
  return TGathered::Head;
}

void TRequestGatherer::BeginBody(std::int64_t now) {
  const THeadFacts head = ReadHead(std::string_view(Gathered).substr(0, HeadSize));
  MethodText = head.Method;
  TargetText = head.Target;
  Announced = head.Body.value_or(0);
  Kept = static_cast<size_t>(std::min<std::uint64_t>(Announced, MaxRequestBody));
  ToDrop = Announced - Kept;
  Stage = TBody;
  StageStarted = now;
  WantsContinue = Announced > 0 && head.ExpectsContinue;
}

// What arrived beyond the kept part of the body is the part to drop, as far as it goes; any more is the next request.
void TRequestGatherer::DropBeyondKept() {
  const size_t keptEnd = HeadSize + Kept;
  if (Gathered.size() <= keptEnd || ToDrop == 0) return;
  const auto dropped = static_cast<size_t>(std::min<std::uint64_t>(Gathered.size() - keptEnd, ToDrop));
  Gathered.erase(keptEnd, dropped);
  ToDrop -= dropped;
}

std::int64_t TRequestGatherer::BodyDeadline() const {
  const std::uint64_t received = std::min(Gathered.size(), HeadSize + Kept) - HeadSize + (Announced - Kept - ToDrop);
  return StageStarted +
         std::min(LongestBodyTime, BodyTime + apr_time_from_sec(static_cast<apr_time_t>(received / BytesPerSecond)));
}

TGathered TRequestGatherer::GatherBody(std::int64_t now, bool woken) {
  if (std::exchange(WantsContinue, false)) {
    apr_size_t length = Continue.size();
    Continued = apr_socket_send(ap_get_conn_socket(&Connection), Continue.data(), &length) == APR_SUCCESS;
  }
  // Grown piece by piece, it could take twice what its client is held to.
  Gathered.reserve(HeadSize + Kept);
  bool gained = false;
  for (;;) {
    DropBeyondKept();
    const size_t keptEnd = HeadSize + Kept;
    if (Gathered.size() >= keptEnd && ToDrop == 0) {
      Stage = TWhole;
      AwaitsMore = true;  // from now on, only the client's leaving wakes the connection
      // The page sees a body cut at what it reads, and Apache never reads the dropped rest.
      if (Announced > Kept) Ended = true;
      return TGathered::Whole;
    }
    const std::uint64_t wanted = (Gathered.size() < keptEnd ? keptEnd - Gathered.size() : 0) + ToDrop;
    switch (Read(static_cast<size_t>(std::min<std::uint64_t>(wanted, ReadPiece)))) {
      case TRead::Closed: return EndHere();
      case TRead::Nothing:
        if ((woken && !gained) || now >= BodyDeadline()) return EndHere();
        AwaitsMore = true;
        return TGathered::Partial;
      case TRead::Gained: gained = true;
    }
  }
}

// The body is handed on as far as it came.
TGathered TRequestGatherer::EndHere() {
  Ended = true;
  Stage = TWhole;
  AwaitsMore = true;
  return TGathered::Whole;
}

// While a whole request waits for its turn, the client may close, or send on ahead of the answer within the bounds of
// a head.
TGathered TRequestGatherer::Watch(bool woken) {
  bool gained = false;
  for (;;) {
    if (Ended || Gathered.size() >= HeadSize + Kept + MaxHead) return TGathered::Broken;
    switch (Read(HeadSize + Kept + MaxHead - Gathered.size())) {
      case TRead::Closed: return TGathered::Broken;
      case TRead::Nothing:
        if (woken && !gained) return TGathered::Broken;
        AwaitsMore = true;
        return TGathered::Whole;
      case TRead::Gained: gained = true;
    }
  }
}

}  // namespace velmarion
