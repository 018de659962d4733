#include "modules/web/host/unClients.h"

#include <ap_mpm.h>
#include <apr_strings.h>
#include <httpd.h>
// These need httpd.h before them.
#include <http_config.h>
#include <http_connection.h>
#include <http_core.h>
#include <http_protocol.h>
#include <http_request.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "modules/web/host/unFormPages.h"
#include "modules/web/host/unGatherer.h"
#include "modules/web/host/unTurns.h"
#include "platform/unAddress.h"

namespace velmarion {
namespace {

constexpr const char* StateKey = "velmarion-client";
constexpr int ConnectionsPerThread = 8;
constexpr size_t MemoryShare = 32 * 1024 * 1024;
constexpr int ProxyShares = 4;
// Seconds; by then the pages it already has in progress have long been done.
constexpr const char* RetryAfter = "5";

// Of one connection, in its pool.
struct TConnection {
  std::string Machine;
  TRequestGatherer* Gatherer = nullptr;
  bool Counted = false;  // among its machine's connections
  bool Refused = false;  // one too many of them
  bool Parked = false;   // its whole request waits for its turn
  bool Waited = false;   // the request has waited, and the connection ends with it
  bool Turned = false;   // the request is answered that the client must try again later
  bool FixedContent = false;
  size_t Reserved = 0;  // for the body of the request being gathered, until Apache makes a request of it
  TTurn Turn;
};

struct TMachine {
  int Connections = 0;
  size_t Held = 0;
};

// Held until the request's pool goes, which is when the MPM has sent all of its answer.
struct THeld {
  const char* Machine;
  size_t Bytes;
};

std::mutex Mutex;
std::unordered_map<std::string, TMachine> Machines;
std::unordered_set<std::string> Proxies;  // believed by mod_remoteip: seen to name other clients

int Threads() {
  int threads = 0;
  if (ap_mpm_query(AP_MPMQ_MAX_THREADS, &threads) != APR_SUCCESS) threads = 0;
  return std::max(1, threads);
}

bool MpmWaitsForReading() {
  static const bool waits = [] {
    int can = 0;
    return ap_mpm_query(AP_MPMQ_CAN_WAITIO, &can) == APR_SUCCESS && can != 0;
  }();
  return waits;
}

// Under Mutex.
int SharesOf(const std::string& machine) { return Proxies.contains(machine) ? ProxyShares : 1; }

// Under Mutex.
void ForgetIfIdle(const std::string& machine) {
  if (const auto found = Machines.find(machine); found != Machines.end()) {
    if (found->second.Connections <= 0 && found->second.Held == 0) Machines.erase(found);
  }
}

// Whether the machine may have `bytes` more held for it; an answer that has begun is held whatever it holds.
bool Hold(const std::string& machine, size_t bytes, bool always = false) {
  const std::scoped_lock lock(Mutex);
  TMachine& state = Machines[machine];
  if (!always && state.Held + bytes > MemoryShare * SharesOf(machine)) {
    ForgetIfIdle(machine);
    return false;
  }
  state.Held += bytes;
  return true;
}

void Release(const std::string& machine, size_t bytes) noexcept {
  if (bytes == 0) return;
  const std::scoped_lock lock(Mutex);
  if (const auto found = Machines.find(machine); found != Machines.end()) {
    found->second.Held -= std::min(found->second.Held, bytes);
    ForgetIfIdle(machine);
  }
}

apr_status_t ReleaseHeld(void* data) {
  const auto& held = *static_cast<const THeld*>(data);
  Release(held.Machine, held.Bytes);
  return APR_SUCCESS;
}

void HoldWithRequest(request_rec& record, const std::string& machine, size_t bytes) {
  if (bytes == 0) return;
  auto* held = static_cast<THeld*>(apr_palloc(record.pool, sizeof(THeld)));
  *held = {apr_pstrdup(record.pool, machine.c_str()), bytes};
  apr_pool_cleanup_register(record.pool, held, ReleaseHeld, apr_pool_cleanup_null);
}

TConnection* ConnectionOf(conn_rec* connection) {
  void* state = nullptr;
  apr_pool_userdata_get(&state, StateKey, connection->pool);
  return static_cast<TConnection*>(state);
}

// The request that the head makes, as far as the pages are told of it before Apache reads it.
TIdHTTPRequestInfoFromApache AsApacheSees(const TRequestGatherer& gatherer) {
  TIdHTTPRequestInfoFromApache request;
  const std::string_view target = gatherer.Target();
  const size_t query = target.find('?');
  request.Command = gatherer.Method();
  request.Document = target.substr(0, query);
  if (query != std::string_view::npos) request.QueryParams = target.substr(query + 1);
  if (ap_unescape_url(request.Document.data()) != OK) request.Document.clear();
  request.Document.resize(std::char_traits<char>::length(request.Document.c_str()));
  return request;
}

int AwaitInput(conn_rec& connection) {
  connection.cs->state = CONN_STATE_ASYNC_WAITIO;
  connection.cs->sense = CONN_SENSE_WANT_READ;
  return OK;
}

int Close(conn_rec& connection) {
  connection.cs->state = CONN_STATE_LINGER;
  return OK;
}

// For Apache to read, from what was gathered.
int HandOn(TConnection& state) {
  state.Gatherer->HandOn();
  return DECLINED;
}

// A new head is whole: what the request before it left is given back, and its body may be gathered.
void BeginRequest(TConnection& state) {
  EndTurn(state.Turn);
  Release(state.Machine, std::exchange(state.Reserved, 0));
  state.Waited = false;
  state.Turned = false;
  const TIdHTTPRequestInfoFromApache request = AsApacheSees(*state.Gatherer);
  state.FixedContent = ServesFixedContent(request);
  // A page that reads no form answers at once, whatever the client still sends.
  const bool takesBody = request.Command == "POST" && TakesForm(request);
  const size_t body = takesBody ? state.Gatherer->KeptBody() : 0;
  if (Hold(state.Machine, body)) {
    state.Reserved = body;
  } else {
    state.Turned = true;
  }
  if (state.Turned || !takesBody) state.Gatherer->LeaveBody();
}

int Proceed(TConnection& state, conn_rec& connection) {
  TGathered gathered = state.Gatherer->Gather();
  if (gathered == TGathered::Head) {
    BeginRequest(state);
    gathered = state.Gatherer->IsWhole() ? TGathered::Whole : state.Gatherer->Gather();
  }
  if (gathered == TGathered::Broken) return Close(connection);
  if (gathered == TGathered::Partial) return AwaitInput(connection);
  if (state.Turned) return HandOn(state);
  int shares = 1;
  {
    const std::scoped_lock lock(Mutex);
    shares = SharesOf(state.Machine);
  }
  const TTurn::TKind kind = state.FixedContent ? TTurn::Fixed : TTurn::Database;
  if (TakeTurn(state.Turn, kind, state.Machine, shares, ap_get_conn_socket(&connection))) return HandOn(state);
  state.Parked = state.Waited = true;
  return AwaitInput(connection);
}

// Woken while the request waits for its turn: the turn has come or has been refused, or the client has sent more or
// gone.
int Resume(TConnection& state, conn_rec& connection) {
  TTurn::TState turn = StateOf(state.Turn);
  if (turn == TTurn::Waiting) {
    const bool gone = state.Gatherer->Gather() == TGathered::Broken;
    // The wake-up itself may have made the socket look closed.
    turn = StateOf(state.Turn);
    if (turn == TTurn::Waiting && !gone) return AwaitInput(connection);
    if (turn == TTurn::Waiting) {
      EndTurn(state.Turn);
      return Close(connection);
    }
  }
  state.Parked = false;
  state.Turned = turn == TTurn::Refused;
  return HandOn(state);
}

apr_status_t DestroyConnection(void* data) {
  auto* state = static_cast<TConnection*>(data);
  EndTurn(state->Turn);
  Release(state->Machine, state->Reserved);
  if (state->Counted) {
    const std::scoped_lock lock(Mutex);
    --Machines[state->Machine].Connections;
    ForgetIfIdle(state->Machine);
  }
  state->~TConnection();
  return APR_SUCCESS;
}

int PreConnection(conn_rec* connection, void* /*socket*/) {
  if (connection->master != nullptr) return OK;
  try {
    void* memory = apr_palloc(connection->pool, sizeof(TConnection));
    auto* state = new (memory) TConnection{connection->client_ip == nullptr ? "" : MachineOf(connection->client_ip)};
    apr_pool_cleanup_register(connection->pool, state, DestroyConnection, apr_pool_cleanup_null);
    apr_pool_userdata_setn(state, StateKey, nullptr, connection->pool);
    state->Gatherer = &TRequestGatherer::Attach(*connection);
    const std::scoped_lock lock(Mutex);
    state->Counted = true;
    state->Refused =
        ++Machines[state->Machine].Connections > ConnectionsPerThread * Threads() * SharesOf(state->Machine);
  } catch (...) {
    // Without its state the connection is only not limited.
  }
  return OK;
}

int ProcessConnection(conn_rec* connection) {
  TConnection* state = ConnectionOf(connection);
  if (state == nullptr || state->Gatherer == nullptr || connection->cs == nullptr || !MpmWaitsForReading()) {
    return DECLINED;
  }
  if (state->Refused) {
    // Nothing has been read or sent; it leaves the MPM's table at once rather than lingering there, counted among
    // its machine's connections, which would keep that machine's later connections out for as long as it floods.
    connection->aborted = 1;
    return Close(*connection);
  }
  if (connection->aborted) return Close(*connection);
  try {
    return state->Parked ? Resume(*state, *connection) : Proceed(*state, *connection);
  } catch (...) {
    return Close(*connection);
  }
}

// After mod_remoteip has named the client.
int PostReadRequest(request_rec* record) {
  conn_rec* connection = record->connection;
  TConnection* state = ConnectionOf(connection);
  if (state == nullptr || state->Gatherer == nullptr) return DECLINED;
  try {
    HoldWithRequest(*record, state->Machine, std::exchange(state->Reserved, 0));
    if (state->Gatherer->ToldToContinue()) record->expecting_100 = 0;
    if (state->Gatherer->Ends() || state->Waited) connection->keepalive = AP_CONN_CLOSE;
    if (record->useragent_ip != nullptr && connection->client_ip != nullptr &&
        std::string_view(record->useragent_ip) != connection->client_ip) {
      const std::scoped_lock lock(Mutex);
      Proxies.insert(state->Machine);
    }
  } catch (...) {
    // The body's memory is given back with the connection.
  }
  return DECLINED;
}

// Before any work on the request.
int TurnAway(request_rec* record) {
  const TConnection* state = ConnectionOf(record->connection);
  if (state == nullptr || !state->Turned) return DECLINED;
  apr_table_setn(record->err_headers_out, "Retry-After", RetryAfter);
  return HTTP_SERVICE_UNAVAILABLE;
}

void ChildInit(apr_pool_t* /*pool*/, server_rec* /*server*/) { SetTurnShares(Threads()); }

}  // namespace

void HoldAnswer(request_rec& record, size_t bytes) {
  const TConnection* state = ConnectionOf(record.connection);
  if (state == nullptr || bytes == 0) return;
  Hold(state->Machine, bytes, true);
  HoldWithRequest(record, state->Machine, bytes);
}

void EndPage(request_rec& record) noexcept {
  if (TConnection* state = ConnectionOf(record.connection); state != nullptr) EndTurn(state->Turn);
}

void RegisterClientHooks() {
  TRequestGatherer::RegisterFilter();
  ap_hook_child_init(ChildInit, nullptr, nullptr, APR_HOOK_MIDDLE);
  ap_hook_pre_connection(PreConnection, nullptr, nullptr, APR_HOOK_MIDDLE);
  ap_hook_process_connection(ProcessConnection, nullptr, nullptr, APR_HOOK_REALLY_FIRST);
  ap_hook_post_read_request(PostReadRequest, nullptr, nullptr, APR_HOOK_LAST);
  ap_hook_handler(TurnAway, nullptr, nullptr, APR_HOOK_REALLY_FIRST);
}

}  // namespace velmarion
