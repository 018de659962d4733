#include "modules/web/host/unClients.h"

#include <ap_mpm.h>
#include <apr_poll.h>
#include <apr_strings.h>
#include <httpd.h>
// These need httpd.h before them.
#include <http_config.h>
#include <http_connection.h>
#include <http_core.h>
#include <http_protocol.h>
#include <util_filter.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/unAddress.h"

namespace velmarion {
namespace {

constexpr const char* FilterName = "VELMARION_CLIENTS";
constexpr const char* StateKey = "velmarion-client";

constexpr apr_interval_time_t HeadTime = apr_time_from_sec(20);
constexpr size_t MaxHead = 64 * 1024;
// For a request beyond its client's share: what arrives in pieces close together still arrives in time.
constexpr apr_interval_time_t BriefWait = apr_time_from_sec(2);
constexpr int ConnectionsPerThread = 8;

enum TGrade : int { Full, Brief, None };

// Of one connection, in its pool.
struct TConnection {
  std::string Address;
  bool Counted = false;  // among its address's connections
  bool Refused = false;  // one too many of them
  apr_time_t HeadStarted = 0;
  bool AwaitsHead = false;  // has asked the MPM to come back when more arrives
  // Reads that would block give up at this moment; with 0 they wait as long as Apache's own timeouts allow.
  apr_time_t Deadline = 0;
  std::string Gathered;  // what has arrived and not been handed on yet
  ap_filter_t* Filter = nullptr;
  apr_bucket_brigade* Scratch = nullptr;
};

struct TAddress {
  int Connections = 0;
  int Waiting = 0;  // within the share
  int Hurried = 0;  // beyond it, and waited for briefly
};

std::mutex Mutex;
std::unordered_map<std::string, TAddress> Addresses;
std::unordered_set<std::string> Proxies;  // believed by mod_remoteip: seen to name other clients
ap_filter_rec_t* Filter = nullptr;

int Threads() {
  int threads = 0;
  if (ap_mpm_query(AP_MPMQ_MAX_THREADS, &threads) != APR_SUCCESS) threads = 0;
  return std::max(1, threads);
}

int Share() {
  static const int share = std::max(1, Threads() / 4);
  return share;
}

bool MpmWaitsForReading() {
  static const bool waits = [] {
    int can = 0;
    return ap_mpm_query(AP_MPMQ_CAN_WAITIO, &can) == APR_SUCCESS && can != 0;
  }();
  return waits;
}

// Under Mutex.
void ForgetIfIdle(const std::string& address) {
  if (const auto found = Addresses.find(address); found != Addresses.end()) {
    const TAddress& state = found->second;
    if (state.Connections <= 0 && state.Waiting <= 0 && state.Hurried <= 0) Addresses.erase(found);
  }
}

TGrade Enter(const std::string& address) {
  const std::scoped_lock lock(Mutex);
  TAddress& state = Addresses[address];
  if (state.Waiting < Share()) {
    ++state.Waiting;
    return Full;
  }
  if (state.Hurried < Share()) {
    ++state.Hurried;
    return Brief;
  }
  return None;
}

void Leave(const std::string& address, TGrade grade) noexcept {
  if (grade == None) return;
  const std::scoped_lock lock(Mutex);
  const auto found = Addresses.find(address);
  if (found == Addresses.end()) return;
  --(grade == Full ? found->second.Waiting : found->second.Hurried);
  ForgetIfIdle(address);
}

TConnection* ConnectionOf(conn_rec* connection) {
  void* state = nullptr;
  apr_pool_userdata_get(&state, StateKey, connection->pool);
  return static_cast<TConnection*>(state);
}

std::string ClientOf(const request_rec& record) {
  return record.useragent_ip == nullptr ? "" : MachineOf(record.useragent_ip);
}

// Blank lines before a request line are allowed, and a line may end without its CR.
bool HoldsWholeHead(std::string_view text) {
  const size_t start = text.find_first_not_of("\r\n");
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  return text.find("\n\n") != std::string_view::npos || text.find("\n\r\n") != std::string_view::npos;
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

enum class THead { Whole, Partial, Broken };

// Takes in what has arrived, without waiting.
THead Gather(TConnection& state) {
  const apr_time_t now = apr_time_now();
  if (state.HeadStarted == 0) state.HeadStarted = now;
  // The MPM came back because something arrived: when nothing has, the client has closed its side.
  const bool woken = std::exchange(state.AwaitsHead, false);
  bool gained = false;
  while (!HoldsWholeHead(state.Gathered)) {
    if (state.Gathered.size() >= MaxHead) return THead::Broken;
    apr_brigade_cleanup(state.Scratch);
    const apr_status_t status = ap_get_brigade(state.Filter->next, state.Scratch, AP_MODE_READBYTES, APR_NONBLOCK_READ,
                                               static_cast<apr_off_t>(MaxHead - state.Gathered.size()));
    if (APR_STATUS_IS_EAGAIN(status) || (status == APR_SUCCESS && APR_BRIGADE_EMPTY(state.Scratch))) {
      if ((woken && !gained) || now - state.HeadStarted >= HeadTime) return THead::Broken;
      state.AwaitsHead = true;
      return THead::Partial;
    }
    if (status != APR_SUCCESS || !Append(state.Gathered, state.Scratch)) return THead::Broken;
    gained = true;
  }
  state.HeadStarted = 0;
  return THead::Whole;
}

// Hands on the front of what was gathered, as the mode asks.
apr_status_t Serve(TConnection& state, apr_bucket_brigade* brigade, ap_input_mode_t mode, apr_off_t bytes,
                   apr_bucket_alloc_t* allocator) {
  std::string& text = state.Gathered;
  if (mode == AP_MODE_EATCRLF) {
    text.erase(0, std::min(text.find_first_not_of("\r\n"), text.size()));
    return APR_SUCCESS;
  }
  size_t size = text.size();
  if (mode == AP_MODE_GETLINE) size = std::min(size, text.find('\n') + 1);  // npos + 1 is 0
  if (size == 0) size = text.size();
  if (mode != AP_MODE_EXHAUSTIVE && bytes > 0) size = std::min(size, static_cast<size_t>(bytes));
  APR_BRIGADE_INSERT_TAIL(brigade, apr_bucket_heap_create(text.data(), size, nullptr, allocator));
  if (mode != AP_MODE_SPECULATIVE) text.erase(0, size);
  return APR_SUCCESS;
}

// A blocking read that gives up at the deadline.
apr_status_t ReadBefore(ap_filter_t* filter, apr_time_t deadline, apr_bucket_brigade* brigade, ap_input_mode_t mode,
                        apr_off_t bytes) {
  apr_pollfd_t descriptor{};
  descriptor.p = filter->c->pool;
  descriptor.desc_type = APR_POLL_SOCKET;
  descriptor.reqevents = APR_POLLIN;
  descriptor.desc.s = ap_get_conn_socket(filter->c);
  for (;;) {
    const apr_status_t status = ap_get_brigade(filter->next, brigade, mode, APR_NONBLOCK_READ, bytes);
    if (!APR_STATUS_IS_EAGAIN(status) && !(status == APR_SUCCESS && APR_BRIGADE_EMPTY(brigade))) return status;
    const apr_interval_time_t left = deadline - apr_time_now();
    apr_int32_t ready = 0;
    if (left <= 0 || apr_poll(&descriptor, 1, &ready, left) != APR_SUCCESS) return APR_TIMEUP;
  }
}

apr_status_t ReadThrough(ap_filter_t* filter, apr_bucket_brigade* brigade, ap_input_mode_t mode, apr_read_type_e block,
                         apr_off_t bytes) {
  auto& state = *static_cast<TConnection*>(filter->ctx);
  if (!state.Gathered.empty() && mode != AP_MODE_INIT) {
    return Serve(state, brigade, mode, bytes, filter->c->bucket_alloc);
  }
  if (state.Deadline == 0 || block == APR_NONBLOCK_READ)
    return ap_get_brigade(filter->next, brigade, mode, block, bytes);
  return ReadBefore(filter, state.Deadline, brigade, mode, bytes);
}

apr_status_t DestroyConnection(void* data) {
  auto* state = static_cast<TConnection*>(data);
  if (state->Counted) {
    const std::scoped_lock lock(Mutex);
    --Addresses[state->Address].Connections;
    ForgetIfIdle(state->Address);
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
    state->Scratch = apr_brigade_create(connection->pool, connection->bucket_alloc);
    state->Filter = ap_add_input_filter_handle(Filter, state, nullptr, connection);
    const std::scoped_lock lock(Mutex);
    if (!Proxies.contains(state->Address)) {
      state->Counted = true;
      state->Refused = ++Addresses[state->Address].Connections > ConnectionsPerThread * Threads();
    }
  } catch (...) {
    // Without its state the connection is only not limited.
  }
  return OK;
}

int ProcessConnection(conn_rec* connection) {
  TConnection* state = ConnectionOf(connection);
  if (state == nullptr || state->Filter == nullptr || connection->cs == nullptr || !MpmWaitsForReading()) {
    return DECLINED;
  }
  if (!state->Refused && !connection->aborted) {
    switch (Gather(*state)) {
      case THead::Whole: return DECLINED;  // for Apache to read, from what was gathered
      case THead::Partial:
        connection->cs->state = CONN_STATE_ASYNC_WAITIO;
        connection->cs->sense = CONN_SENSE_WANT_READ;
        return OK;
      case THead::Broken: break;
    }
  }
  connection->cs->state = CONN_STATE_LINGER;
  return OK;
}

// After mod_remoteip has named the client.
int PostReadRequest(request_rec* record) {
  conn_rec* connection = record->connection;
  TConnection* state = ConnectionOf(connection);
  if (state == nullptr || !state->Counted || record->useragent_ip == nullptr || connection->client_ip == nullptr ||
      std::string_view(record->useragent_ip) == connection->client_ip) {
    return DECLINED;
  }
  try {
    const std::scoped_lock lock(Mutex);
    Proxies.insert(state->Address);
    --Addresses[state->Address].Connections;
    ForgetIfIdle(state->Address);
    state->Counted = false;
  } catch (...) {
    // The proxy's connection stays counted.
  }
  return DECLINED;
}

apr_status_t LeaveWithRequest(void* address) {
  Leave(static_cast<const char*>(address), Full);
  return APR_SUCCESS;
}

}  // namespace

TBodyWait::TBodyWait(request_rec& record) : Record(record), Address(ClientOf(record)), Grade(Enter(Address)) {
  if (TConnection* state = ConnectionOf(record.connection); state != nullptr && Grade != Full) {
    state->Deadline = apr_time_now() + (Grade == Brief ? BriefWait : 0);
  }
}

TBodyWait::~TBodyWait() {
  if (TConnection* state = ConnectionOf(Record.connection); state != nullptr) state->Deadline = 0;
  Leave(Address, static_cast<TGrade>(Grade));
}

void FinishAnswer(request_rec& record) {
  const std::string address = ClientOf(record);
  const TGrade grade = Enter(address);
  if (grade == Full) {
    // The request's pool lasts until the MPM has sent all of its answer.
    apr_pool_cleanup_register(record.pool, apr_pstrdup(record.pool, address.c_str()), LeaveWithRequest,
                              apr_pool_cleanup_null);
    return;
  }
  apr_socket_t* socket = ap_get_conn_socket(record.connection);
  apr_interval_time_t timeout = 0;
  apr_socket_timeout_get(socket, &timeout);
  apr_socket_timeout_set(socket, grade == Brief ? BriefWait : 0);
  ap_rflush(&record);
  apr_socket_timeout_set(socket, timeout);
  Leave(address, grade);
}

void RegisterClientHooks() {
  Filter = ap_register_input_filter(FilterName, ReadThrough, nullptr, AP_FTYPE_CONNECTION);
  ap_hook_pre_connection(PreConnection, nullptr, nullptr, APR_HOOK_MIDDLE);
  ap_hook_process_connection(ProcessConnection, nullptr, nullptr, APR_HOOK_REALLY_FIRST);
  ap_hook_post_read_request(PostReadRequest, nullptr, nullptr, APR_HOOK_LAST);
}

}  // namespace velmarion
