#include "modules/web/host/unClients.h"

#include <ap_mpm.h>
#include <httpd.h>
// These need httpd.h before them.
#include <http_config.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "modules/web/host/unFormPages.h"

namespace velmarion {
namespace {

// Requests wait on their threads, so that a stall of the database, as when a child starts, or a class that signs in at
// once from one address, turns nobody away; but not for as long as a person waits before asking again.
constexpr auto LongestWait = std::chrono::seconds(5);
// Seconds; by then the pages that the person already has in progress have long been done.
constexpr const char* RetryAfter = "1";

// Made once the MPM's threads are known, before the first request.
std::unique_ptr<TPageTurns> DatabaseTurns;
std::unique_ptr<TPageTurns> FixedTurns;

// Of the threads, three eighths may be in pages that read the database, a third of those one person's, so that the
// database's one connection always has a few persons to serve in turn; a quarter may wait for a turn, all of them one
// person's while nobody else asks for one, as when a class signs in at once. The rest never wait: whatever comes while
// every place is taken finds a thread to be turned away at once, or to take the wait of whoever holds the most.
// Pictures, scripts, styles and distributions are sent from memory or by the kernel in a moment, so they may be on any
// thread but those that wait, beside the pages; a flood of them passes too quickly to hold the threads.
void ChildInit(apr_pool_t* /*pool*/, server_rec* /*server*/) {
  int threads = 0;
  if (ap_mpm_query(AP_MPMQ_MAX_THREADS, &threads) != APR_SUCCESS) threads = 0;
  threads = std::max(8, threads);
  const int pages = threads * 3 / 8;
  const int share = pages / 3;
  const int waiting = threads / 4;
  DatabaseTurns = std::make_unique<TPageTurns>(TPageTurnBounds{share, pages, waiting, waiting});
  FixedTurns = std::make_unique<TPageTurns>(TPageTurnBounds{share, threads - waiting, waiting, waiting});
}

}  // namespace

bool TakeTurn(TPageTurn& turn, const TIdHTTPRequestInfoFromApache& request, std::string person) {
  TPageTurns* turns = ServesFixedContent(request) ? FixedTurns.get() : DatabaseTurns.get();
  return turns == nullptr || turns->Take(turn, std::move(person), LongestWait);
}

int TurnAway(request_rec& record) {
  apr_table_setn(record.err_headers_out, "Retry-After", RetryAfter);
  return HTTP_SERVICE_UNAVAILABLE;
}

void RegisterClientHooks() { ap_hook_child_init(ChildInit, nullptr, nullptr, APR_HOOK_MIDDLE); }

}  // namespace velmarion
