#include <gmock/gmock.h>

#include <stdexcept>

#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/web/producers/unProducer.h"
#include "modules/web/unDispatcher.h"
#include "modules/web/unServices.h"
#include "platform/unFiles.h"
#include "support/unTestDatabase.h"

namespace velmarion {
namespace {

// Begins an answer and then fails, quietly when asked to.
class TFailingPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsAboutPath;

 private:
  void Serve() override {
    Write("half a page");
    if (!Require(!IsChecked("quiet"), TStatus::err_not_found)) return ReportPageError(*this);
    throw std::runtime_error("broken");
  }
};

class TDispatcherTest : public testing::Test {
 protected:
  TDispatcherTest() {
    Configuration.RootDirectory = Database.Directory.Path();
    Engine = std::make_unique<TEngine>(Database.File, "SYSDBA", "");
    ConfigProcessed = true;
  }

  ~TDispatcherTest() override {
    ConfigProcessed = false;
    Engine.reset();
    Configuration = {};
  }

  static TIdHTTPResponseInfoFromApache Get(const std::string& path) {
    TIdHTTPRequestInfoFromApache request{.Command = "GET", .Document = path, .RemoteIP = "10.0.0.5"};
    TIdHTTPResponseInfoFromApache response;
    DispatchRequest({&PageClass<TFailingPR>, 1}, request, response);
    return response;
  }

  std::string ProduceLog() const { return ReadFile(Database.Directory / ProduceLogName).value_or(""); }

  TTestDatabase Database;
};

TEST_F(TDispatcherTest, AFailedPageAnswersOnlyWithTheWayToTheErrorPage) {
  const auto quiet = Get("/ru/about-quiet-yes");
  EXPECT_EQ(quiet.Location, "/ru/error-err-212");
  EXPECT_EQ(quiet.Content + ProduceLog(), "");

  const auto thrown = Get("/en/about-cid-7");
  EXPECT_EQ(thrown.ResponseNo, THttpStatus::Found);
  EXPECT_EQ(thrown.Location, "/en/error-err-200");
  EXPECT_EQ(thrown.Content, "");
  EXPECT_THAT(ProduceLog(),
              testing::HasSubstr("ERROR=<<<ERR_EXCEPTION>>> ip=10.0.0.5 note=EXCEPTION in Process (broken)"
                                 "\r\nGET /about\r\ncid=7\r\n"));
}

TEST_F(TDispatcherTest, MakesNoPageWithoutTheEngine) {
  Engine.reset();
  EXPECT_THROW(Get("/en/about"), std::runtime_error);
}

}  // namespace
}  // namespace velmarion
