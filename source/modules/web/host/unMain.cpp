// The module as Apache sees it: its record, its one directive and its hooks. No exception may leave a hook.
#include <apr_strings.h>
#include <httpd.h>
// These need httpd.h before them.
#include <http_config.h>
#include <http_protocol.h>

#include <array>
#include <string>

#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/database/unEngineClient.h"
#include "modules/web/host/unApacheAdapter.h"
#include "modules/web/host/unClients.h"
#include "modules/web/host/unFormPages.h"
#include "modules/web/host/unPageTable.h"
#include "modules/web/host/unStartUp.h"
#include "modules/web/unDispatcher.h"
#include "modules/web/unPersons.h"
#include "platform/unCodePage.h"

extern "C" [[gnu::visibility("default")]] module velmarion_module;

namespace velmarion {
namespace {

// The root path, ending in "/"; empty without the directive.
using TServerConfig = std::array<char, 256>;

// Apache knows the home page by this name, which keeps its own handling of directories away from it.
constexpr std::string_view HomePageAlias = "/index.htm";

TServerConfig& ServerConfigOf(const server_rec& server) {
  return *static_cast<TServerConfig*>(ap_get_module_config(server.module_config, &velmarion_module));
}

void* CreateServerConfig(apr_pool_t* pool, server_rec* /*server*/) { return apr_pcalloc(pool, sizeof(TServerConfig)); }

// Only the main server's path is ever used.
void* MergeServerConfig(apr_pool_t* /*pool*/, void* base, void* /*virtualHost*/) { return base; }

const char* SetRootPath(cmd_parms* command, void* /*directory*/, const char* argument) {
  TServerConfig& config = ServerConfigOf(*command->server);
  const char* absolute = ap_server_root_relative(command->temp_pool, argument);
  const std::string path = StripTrailingSlashes(absolute == nullptr ? argument : absolute) + "/";
  if (path.size() >= config.size()) return "RootPath is longer than 255 characters";
  apr_cpystrn(config.data(), path.c_str(), config.size());
  return nullptr;
}

apr_status_t ChildCleanup(void* /*data*/) {
  ShutDown();
  return APR_SUCCESS;
}

void ChildInit(apr_pool_t* pool, server_rec* server) {
  const std::string root = ServerConfigOf(*server).data();
  if (root.empty()) return;
  StartUp(root);
  // Before the pool's other cleanups; the child ends without running static destructors.
  apr_pool_pre_cleanup_register(pool, nullptr, ChildCleanup);
}

bool IsInstalled() { return !Configuration.RootDirectory.empty(); }

int PostReadRequest(request_rec* record) {
  if (IsInstalled() && record->uri != nullptr && std::string_view(record->uri) == "/") {
    record->uri = apr_pstrdup(record->pool, HomePageAlias.data());
  }
  return DECLINED;
}

bool IsForThisSite(const request_rec& record) {
  const server_rec& server = *record.server;
  if (server.is_virtual == 0) return true;
  return record.hostname != nullptr && server.server_hostname != nullptr &&
         SameText(record.hostname, server.server_hostname);
}

void LogException(int stage, const request_rec& record) noexcept {
  constexpr int LinesAbove = 8;
  constexpr int LinesBelow = 7;
  constexpr std::string_view Stars = "*****************************************************************";
  for (int line = 0; line < LinesAbove; ++line) WriteProduceLog(Stars);
  WriteProduceLog(apr_psprintf(record.pool, "EXCEPTION  in Handler.%d: %s %s from %s", stage, record.method, record.uri,
                               record.useragent_ip));
  for (int line = 0; line < LinesBelow; ++line) WriteProduceLog(Stars);
}

int Handler(request_rec* record) {
  enum TStage { Reading = 2, Dispatching = 3, Writing = 4 };

  if (!IsInstalled()) return DECLINED;
  if (record->uri == HomePageAlias) record->uri = apr_pstrdup(record->pool, "/");
  if (!IsForThisSite(*record)) return DECLINED;

  TStage stage = Reading;
  try {
    TIdHTTPRequestInfoFromApache request;
    FillRequestFromApache(request, *record);
    std::string person = PersonOf(request, ReadSession);
    TPageTurn turn;  // given back whichever way the handler ends
    if (!TakeTurn(turn, request, person)) return TurnAway(*record);
    const TEngineClient client(person);
    ReadBodyFromApache(request, *record, TakesForm);
    TIdHTTPResponseInfoFromApache response;
    stage = Dispatching;
    DispatchRequest(PageTable(), request, response);
    if (response.ResponseNo == THttpStatus::NotFound) return DECLINED;
    stage = Writing;
    WriteResponseToApache(response, *record);
    return OK;
  } catch (const std::exception&) {
    LogException(stage, *record);
    return DECLINED;
  }
}

void RegisterHooks(apr_pool_t* /*pool*/) {
  ap_hook_child_init(ChildInit, nullptr, nullptr, APR_HOOK_MIDDLE);
  ap_hook_handler(Handler, nullptr, nullptr, APR_HOOK_MIDDLE);
  ap_hook_post_read_request(PostReadRequest, nullptr, nullptr, APR_HOOK_MIDDLE);
  RegisterClientHooks();
}

const command_rec Directives[] = {
    AP_INIT_TAKE1("RootPath", SetRootPath, nullptr, RSRC_CONF | EXEC_ON_READ,
                  "the installation directory of Velmarion"),
    {},
};

}  // namespace
}  // namespace velmarion

// In C++20 a line that begins with "module" declares one, hence the other name of the type.
module_struct velmarion_module = {STANDARD20_MODULE_STUFF,
                                  nullptr,
                                  nullptr,
                                  velmarion::CreateServerConfig,
                                  velmarion::MergeServerConfig,
                                  velmarion::Directives,
                                  velmarion::RegisterHooks,
                                  AP_MODULE_FLAG_NONE};
