/*
 * Calls the functions that write single boxes of a page and searches the HTML they leave in the
 * response. The fixture supplies one page with a fixed creation time, so countdowns come out the
 * same on every run. Each test builds its contest, problems or topic in memory, has the box
 * written and takes the text before the next case.
 */
#include <gmock/gmock.h>

#include "modules/web/panels/unCollectionPanels.h"
#include "modules/web/panels/unProblemPanels.h"
#include "support/unTestDatabase.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class TBlankPR final : public TProducer {
 public:
  using TProducer::TProducer;

 private:
  // The tests call the box writers themselves, so the page has nothing of its own to serve.
  void Serve() override {}
};

class TPanelsTest : public testing::Test {
 protected:
  // Empties the content while returning it, so that a case sees only its own output.
  std::string TakeWritten() { return std::exchange(Response.Content, {}); }

  TTestDatabase Database;
  TIdHTTPRequestInfoFromApache Request;
  TIdHTTPResponseInfoFromApache Response;
  // Declared last because members are constructed in order of declaration and the page is given
  // the three above it.
  TBlankPR Page{{Request, Response, TLanguage::English, Database.Engine, TDateTime::FromCalendar({2010, 3, 10, 12})}};
};

TEST_F(TPanelsTest, TheClockCountsToTheStartAndThenToTheFinish) {
  const auto startingIn = [&](TTimeSpan wait) {
    TContest contest(Page.Recycle, 7);
    contest.FSTARTED = Page.CreatedAt + wait;
    contest.FFINISHED = contest.FSTARTED + 5h;
    WriteContestTimeBox(Page, contest);
    return TakeWritten();
  };
  // Hours are not folded into days: a wait of 26 hours shows as 26, while minutes and seconds are
  // padded to two digits.
  EXPECT_THAT(startingIn(26h + 3min + 4s), HasSubstr(R"(До начала: <span id="smt_hours">26</span>:)"
                                                     R"(<span id="smt_mins">03</span>:<span id="smt_secs">04</span>)"));
  EXPECT_THAT(startingIn(-10min + 1s), HasSubstr("The contest has started!"));
  // Ten minutes after the start the announcement gives way to the time left: 5 hours less 10
  // minutes, hence 04. One second earlier it was still shown.
  EXPECT_THAT(startingIn(-10min), AllOf(HasSubstr(R"(Осталось: <span id="smt_hours">04)"), Not(HasSubstr("started"))));
  EXPECT_THAT(startingIn(-6h), AllOf(HasSubstr("The contest is finished!"), Not(HasSubstr("tickTime"))));
}

TEST_F(TPanelsTest, TheProblemListShowsEightNeighboursOnEachSide) {
  constexpr int Count = 30;
  TProblemsPack problems(Page.Recycle);
  for (int id = 0; id < Count; ++id) problems.AddNew().FID = id;

  // Problem 20 has neighbours 12 to 28; near either end the range is cut short, not shifted.
  // Problem 99 is not in the pack, and then the whole pack is listed.
  const struct { int shown, first, last; } cases[] = {{20, 12, 28}, {2, 0, 10}, {29, 21, 29}, {99, 0, 29}};
  for (const auto& [shown, first, last] : cases) {
    WriteCollectionProblemsBox(Page, problems, TListContext::VolumeByPrefix, TProblem(Page.Recycle, shown));
    const std::string html = TakeWritten();
    for (int id = 0; id < Count; ++id) {
      // Ids appear in hexadecimal, 28 as 1c. The question mark ends the number, so that id 1 is
      // not found inside 1c.
      const bool listed = html.find(fmt::format("-pid-{:x}?", id)) != std::string::npos;
      EXPECT_EQ(listed, id >= first && id <= last) << id << " beside " << shown;
    }
  }
}

TEST_F(TPanelsTest, ClarificationsBlinkUntilTheParticipantHasReadThem) {
  TProblem problem(Page.Recycle, 30);
  problem.FCONTESTID = 7;
  TTopic& topic = *problem.DiscussTopic;
  topic.Loaded = topic.Watch->Loaded = true;
  topic.FREPLIESCOUNT = 2;
  const auto blinks = [&](bool loggedOn, int read) {
    Page.LoggedOn = loggedOn;
    topic.Watch->FREPLIESCOUNT = read;
    WriteProblemVisitorBox(Page, problem);
    return TakeWritten().find("blinkText('smt_discuss');") != std::string::npos;
  };
  // Two replies of which one is read make the link blink; with both read it rests, and for a
  // visitor who is not logged on it rests whatever the count.
  EXPECT_TRUE(blinks(true, 1));
  EXPECT_FALSE(blinks(true, 2));
  EXPECT_FALSE(blinks(false, 0));
}

}  // namespace
}  // namespace velmarion
