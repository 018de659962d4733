#include "modules/web/host/unSlowHeads.h"

#include <ap_mpm.h>
#include <httpd.h>
// These need httpd.h before them.
#include <http_config.h>
#include <http_connection.h>
#include <http_protocol.h>
#include <util_filter.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/unAddress.h"

namespace velmarion {
namespace {

constexpr const char* FilterName = "VELMARION_SLOW_HEADS";
constexpr const char* StateKey = "velmarion-head";

// Of one connection, in its pool.
struct THead {
  std::string Address;
  bool Reading = false;
  // Its address already had its share when it began: it may take only what has arrived.
  bool Hurried = false;
};

std::mutex Mutex;
std::unordered_map<std::string, int> Reading;  // by address, only those with a head being read
ap_filter_rec_t* Filter = nullptr;

int Share() {
  int threads = 0;
  if (ap_mpm_query(AP_MPMQ_MAX_THREADS, &threads) != APR_SUCCESS) threads = 0;
  return std::max(1, threads / 4);
}

// The machine that a client is.
std::string AddressOf(const conn_rec& connection) {
  return connection.client_ip == nullptr ? "" : MachineOf(connection.client_ip);
}

THead* HeadOf(conn_rec* connection) {
  void* head = nullptr;
  apr_pool_userdata_get(&head, StateKey, connection->pool);
  return static_cast<THead*>(head);
}

void EndHead(THead& head) noexcept {
  if (!head.Reading) return;
  head.Reading = false;
  const std::scoped_lock lock(Mutex);
  if (const auto found = Reading.find(head.Address); found != Reading.end() && --found->second <= 0) {
    Reading.erase(found);
  }
}

apr_status_t DestroyHead(void* head) {
  static_cast<THead*>(head)->~THead();
  return APR_SUCCESS;
}

apr_status_t EndHeadWithRequest(void* head) {
  EndHead(*static_cast<THead*>(head));
  return APR_SUCCESS;
}

int PreConnection(conn_rec* connection, void* /*socket*/) {
  try {
    void* memory = apr_palloc(connection->pool, sizeof(THead));
    auto* head = new (memory) THead{AddressOf(*connection)};
    apr_pool_cleanup_register(connection->pool, head, DestroyHead, apr_pool_cleanup_null);
    apr_pool_userdata_setn(head, StateKey, nullptr, connection->pool);
    ap_add_input_filter_handle(Filter, head, nullptr, connection);
  } catch (...) {
    // Without its state the connection is only not limited.
  }
  return OK;
}

void PreReadRequest(request_rec* record, conn_rec* connection) {
  THead* head = HeadOf(connection);
  if (head == nullptr || head->Reading) return;
  static const int share = Share();
  try {
    const std::scoped_lock lock(Mutex);
    head->Hurried = ++Reading[head->Address] > share;
    head->Reading = true;
  } catch (...) {
    return;
  }
  apr_pool_cleanup_register(record->pool, head, EndHeadWithRequest, apr_pool_cleanup_null);
}

// Also after an internal redirect, when the head has long been read.
int PostReadRequest(request_rec* record) {
  if (THead* head = HeadOf(record->connection); head != nullptr) EndHead(*head);
  return DECLINED;
}

apr_status_t ReadHead(ap_filter_t* filter, apr_bucket_brigade* brigade, ap_input_mode_t mode, apr_read_type_e block,
                      apr_off_t bytes) {
  const auto& head = *static_cast<const THead*>(filter->ctx);
  if (!head.Reading || !head.Hurried) return ap_get_brigade(filter->next, brigade, mode, block, bytes);
  // Nothing is waited for: what has not arrived yet ends the request as if its time were up.
  const apr_status_t status = ap_get_brigade(filter->next, brigade, mode, APR_NONBLOCK_READ, bytes);
  const bool nothing = APR_STATUS_IS_EAGAIN(status) || (status == APR_SUCCESS && APR_BRIGADE_EMPTY(brigade));
  return nothing ? APR_TIMEUP : status;
}

}  // namespace

void RegisterSlowHeadHooks() {
  Filter = ap_register_input_filter(FilterName, ReadHead, nullptr, AP_FTYPE_CONNECTION);
  ap_hook_pre_connection(PreConnection, nullptr, nullptr, APR_HOOK_MIDDLE);
  ap_hook_pre_read_request(PreReadRequest, nullptr, nullptr, APR_HOOK_MIDDLE);
  ap_hook_post_read_request(PostReadRequest, nullptr, nullptr, APR_HOOK_REALLY_FIRST);
}

}  // namespace velmarion
