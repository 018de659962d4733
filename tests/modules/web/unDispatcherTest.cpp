/*
 * Sends requests through the dispatcher to a page that always fails, then checks the redirect and
 * the error log. The page has already written some text when it fails, which shows that nothing
 * half-made reaches the visitor. Further tests measure how long log entries may grow and what
 * happens without the engine.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "modules/core/unLogBudget.h"
#include "modules/web/producers/unProducer.h"
#include "modules/web/unDispatcher.h"
#include "modules/web/unServices.h"
#include "support/unServedPages.h"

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
    // With "quiet" checked the requirement fails and the page reports its error and returns;
    // otherwise it goes on to the exception.
    if (!Require(!IsChecked("quiet"), TStatus::err_not_found)) return ReportPageError(*this);
    throw std::runtime_error("broken");
  }
};

class TDispatcherTest : public TServedPagesTest {
 protected:
  // Offers the dispatcher this one page class, so that a path about anything else would find no
  // page.
  static TIdHTTPResponseInfoFromApache Get(const std::string& path) {
    TIdHTTPRequestInfoFromApache request{.Command = "GET", .Document = path, .RemoteIP = "10.0.0.5"};
    return Serve({&PageClass<TFailingPR>, 1}, request);
  }
};

TEST_F(TDispatcherTest, AFailedPageAnswersOnlyWithTheWayToTheErrorPage) {
  const auto quiet = Get("/ru/about-quiet-yes");
  EXPECT_EQ(quiet.Location, "/ru/error-err-212");
  // Joining both texts checks at once that the half page was discarded and that nothing was
  // logged.
  EXPECT_EQ(quiet.Content + ProduceLog(), "");

  const auto thrown = Get("/en/about-cid-7");
  EXPECT_EQ(thrown.ResponseNo, THttpStatus::Found);
  EXPECT_EQ(thrown.Location, "/en/error-err-200");
  EXPECT_EQ(thrown.Content, "");
  // The entry shows the path without language or parameters; the cid taken from the path stands on
  // a line of its own.
  EXPECT_THAT(ProduceLog(),
              testing::HasSubstr("ERROR=<<<ERR_EXCEPTION>>> ip=10.0.0.5 note=EXCEPTION in Process (broken)"
                                 "\r\nGET /about\r\ncid=7\r\n"));
}

// What a visitor sends may be as long as a request can be; the log keeps the beginning of each text and says how much
// more there was, and one machine fills no more than its share.
TEST_F(TDispatcherTest, AnEntryHoldsOnlyTheBeginningOfEachTextAndAMachineOnlyItsShare) {
  const auto post = [](std::string address) {
    TIdHTTPRequestInfoFromApache request{.Command = "POST", .Document = "/en/about", .RemoteIP = std::move(address)};
    request.Params.Add("source", std::string(MaxRequestBody, 's'));
    request.Params.Add(std::string(100, 'n'), "v");
    request.Params.Add("upassword", std::string(1000, 'p'));
    for (int i = 0; i < 100; ++i) request.Params.Add("p" + std::to_string(i), "v");
    request.RawHeaders = {{"User-Agent", std::string(8000, 'u')}, {"Host", "judge"}};
    TIdHTTPResponseInfoFromApache response;
    DispatchRequest({&PageClass<TFailingPR>, 1}, request, response);
    EXPECT_EQ(response.Location, "/en/error-err-200");
  };

  post("10.0.0.6");
  const std::string entry = ProduceLog();
  // Values are cut after 200 bytes and names after 64, so the name of 100 leaves 36. The password
  // is masked whole, without even its length.
  EXPECT_THAT(entry,
              testing::HasSubstr("\r\nPOST /about\r\nsource=" + std::string(200, 's') + "... (317752 bytes cut)\r\n" +
                                 std::string(64, 'n') + "... (36 bytes cut)=v\r\nupassword=***\r\np0=v\r\n"));
  // Fifty parameters are shown: the first three and p0 to p46. The other 53, p47 to p99, take five
  // bytes each as in "p47=v", which makes 265.
  EXPECT_THAT(entry, testing::HasSubstr("\r\np46=v\r\n... (53 more parameters, 265 bytes cut)\r\n\r\nUser-Agent: " +
                                        std::string(200, 'u') + "... (7800 bytes cut)\r\nHost: judge\r\n"));
  EXPECT_LT(entry.size(), 3000);

  for (int i = 0; i < 100; ++i) post("10.0.0.6");
  // The bound leaves room for two minutes' shares, in case the requests run on into a second
  // minute.
  EXPECT_LT(ProduceLog().size(), 2 * TLogBudget::BytesPerMinute + 1000);
  // The log is returned whole each time, so the growth is the difference of two sizes.
  const size_t before = ProduceLog().size();
  post("10.0.0.7");
  // Another machine still gets its full entry. The sizes can be compared because both addresses
  // have the same length.
  EXPECT_EQ(ProduceLog().size() - before, entry.size());
}

TEST_F(TDispatcherTest, MakesNoPageWithoutTheEngine) {
  Engine.reset();
  // Here the exception reaches the caller, unlike one thrown inside a page, which becomes a
  // redirect.
  EXPECT_THROW(Get("/en/about"), std::runtime_error);
}

}  // namespace
}  // namespace velmarion
