/*
 * Lets a test send requests through the dispatcher within its own process and read the log they
 * leave. The constructor points the global configuration and engine at the fixture's database, and
 * the destructor clears them.
 */
#include "support/unServedPages.h"

#include <memory>

#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/web/unDispatcher.h"
#include "modules/web/unServices.h"
#include "platform/unFiles.h"

namespace velmarion {

TServedPagesTest::TServedPagesTest() {
  Configuration.RootDirectory = Database.Directory.Path();
  Engine = std::make_unique<TEngine>(Database.File, "SYSDBA", "");
  ConfigProcessed = true;
}

TServedPagesTest::~TServedPagesTest() {
  ConfigProcessed = false;
  // The engine goes here because the Database member, with its directory, is destroyed right after
  // this body.
  Engine.reset();
  Configuration = {};
}

TIdHTTPResponseInfoFromApache TServedPagesTest::Serve(std::span<const TProducerClassObject> pages,
                                                      TIdHTTPRequestInfoFromApache& request) {
  TIdHTTPResponseInfoFromApache response;
  DispatchRequest(pages, request, response);
  return response;
}

std::string TServedPagesTest::ProduceLog() const { return ReadFile(Database.Directory / ProduceLogName).value_or(""); }

}  // namespace velmarion
