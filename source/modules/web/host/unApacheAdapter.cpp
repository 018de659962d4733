#include "modules/web/host/unApacheAdapter.h"

#include <apr_strings.h>
#include <httpd.h>
// These need httpd.h before them.
#include <http_protocol.h>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace velmarion {
namespace {

// The site sees no others.
constexpr const char* KnownHeaders[] = {"Accept",
                                        "Accept-Charset",
                                        "Accept-Encoding",
                                        "Accept-Language",
                                        "Authorization",
                                        "Cache-Control",
                                        "Connection",
                                        "Content-Length",
                                        "Content-Type",
                                        "Cookie",
                                        "Cookie2",
                                        "From",
                                        "Host",
                                        "If-Modified-Since",
                                        "If-None-Match",
                                        "Origin",
                                        "Password",
                                        "Proxy-Connection",
                                        "Range",
                                        "Referer",
                                        "Sec-Fetch-Site",
                                        "TE",
                                        "User-Agent",
                                        "Username",
                                        "X-Forwarded-Host"};

const char* OrEmpty(const char* text) { return text == nullptr ? "" : text; }

// Returns whether `body` is all of it. One that is sent without its length is not read, and the connection ends with
// the answer.
bool ReadBody(request_rec& record, std::string& body) {
  // The front drops a body beyond its own bound and passes the request on without it, saying so.
  if (apr_table_get(record.headers_in, "X-Body-Dropped") != nullptr) return false;
  if (ap_setup_client_block(&record, REQUEST_CHUNKED_DECHUNK) != OK) return false;
  if (record.read_chunked != 0) {
    record.connection->keepalive = AP_CONN_CLOSE;
    return false;
  }
  if (ap_should_client_block(&record) == 0) return true;

  const auto announced = static_cast<size_t>(record.remaining);
  body.resize(std::min(announced, MaxRequestBody));
  size_t received = 0;
  while (received < body.size()) {
    const long count = ap_get_client_block(&record, body.data() + received, body.size() - received);
    if (count <= 0) break;
    received += count;
  }
  body.resize(received);

  const bool whole = received == announced;
  // The front has read the whole body before it passed the request on, so the rest comes at once.
  if (!whole) ap_discard_request_body(&record);
  return whole;
}

// What the client sent after the head is dropped: the front passes it on at once, and the kept connection to the
// front then serves its next request.
void LeaveBody(request_rec& record) {
  if (ap_discard_request_body(&record) != OK) record.connection->keepalive = AP_CONN_CLOSE;
}

void WriteHeaders(const TIdHTTPResponseInfoFromApache& response, request_rec& record, apr_off_t length) {
  for (const auto& [name, value] : response.ComposeHeaders())
    apr_table_add(record.headers_out, name.c_str(), value.c_str());
  if (!response.ContentType.empty())
    ap_set_content_type(&record, apr_pstrdup(record.pool, response.ContentType.c_str()));
  ap_set_content_length(&record, length);
  record.status = static_cast<int>(response.ResponseNo);
}

// Apache may send the file after the handler has returned, so the request's pool keeps it open until then.
apr_file_t* HandOver(TDescriptor descriptor, apr_pool_t* pool) {
  auto* kept = new (apr_palloc(pool, sizeof(TDescriptor))) TDescriptor(std::move(descriptor));
  const auto close = [](void* data) -> apr_status_t {
    std::destroy_at(static_cast<TDescriptor*>(data));
    return APR_SUCCESS;
  };
  apr_pool_cleanup_register(pool, kept, close, apr_pool_cleanup_null);
  apr_os_file_t number = kept->Get();
  apr_file_t* file = nullptr;
  apr_os_file_put(&file, &number, APR_FOPEN_READ, pool);
  return file;
}

void WriteFileResponse(TIdHTTPResponseInfoFromApache& response, request_rec& record) {
  const auto size = static_cast<apr_off_t>(response.ContentFile->Size);
  apr_file_t* file = HandOver(std::move(response.ContentFile->Descriptor), record.pool);
  WriteHeaders(response, record, size);
  apr_size_t sent = 0;
  ap_send_fd(file, &record, 0, static_cast<apr_size_t>(size), &sent);
}

}  // namespace

void FillRequestFromApache(TIdHTTPRequestInfoFromApache& request, const request_rec& record) {
  request.Command = OrEmpty(record.method);
  request.Document = OrEmpty(record.uri);
  request.QueryParams = OrEmpty(record.args);
  request.RemoteIP = OrEmpty(record.useragent_ip);
  for (const char* name : KnownHeaders) {
    if (const char* value = apr_table_get(record.headers_in, name)) request.RawHeaders.push_back({name, value});
  }
}

void ReadBodyFromApache(TIdHTTPRequestInfoFromApache& request, request_rec& record,
                        bool (*takesBody)(const TIdHTTPRequestInfoFromApache& request)) {
  if (request.Command == "POST" && takesBody(request)) {
    request.BodyIsCut = !ReadBody(record, request.FormParams);
  } else {
    LeaveBody(record);
  }
  request.Parse();
}

void WriteResponseToApache(TIdHTTPResponseInfoFromApache& response, request_rec& record) {
  if (response.ContentFile) return WriteFileResponse(response, record);
  WriteHeaders(response, record, static_cast<apr_off_t>(response.Content.size()));
  ap_rwrite(response.Content.data(), static_cast<int>(response.Content.size()), &record);
}

}  // namespace velmarion
