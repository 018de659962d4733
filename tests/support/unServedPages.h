// Pages as the dispatcher serves them, to a test: a new installation's database is the process's engine, and its
// directory the installation's, where the logs go.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "modules/web/http/unRequest.h"
#include "modules/web/http/unResponse.h"
#include "modules/web/producers/unProducerClassObject.h"
#include "support/unTestDatabase.h"

namespace velmarion {

class TServedPagesTest : public testing::Test {
 protected:
  TServedPagesTest();
  ~TServedPagesTest() override;

  static TIdHTTPResponseInfoFromApache Serve(std::span<const TProducerClassObject> pages,
                                             TIdHTTPRequestInfoFromApache& request);
  std::string ProduceLog() const;

  TTestDatabase Database;
};

}  // namespace velmarion
