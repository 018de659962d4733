// A contest of 300 participants beside a large archive, served by Apache with judging and the keeper running.
#include <fmt/core.h>

#include <future>
#include <span>
#include <stdexcept>
#include <vector>

#include "modules/core/unVerdict.h"
#include "modules/web/urls/unUrls.h"
#include "pages/community/unCommunityPages.h"
#include "pages/contest/unContestPages.h"
#include "site/unBareCompiler.h"
#include "site/unBareReads.h"
#include "site/unCrowd.h"
#include "site/unLocalPage.h"
#include "site/unServer.h"
#include "unBench.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;
using TSteadyClock = std::chrono::steady_clock;

constexpr int ParticipantCount = 300;

struct TContestSite {
  explicit TContestSite(TContestDatabase::TPast past) : Database(ParticipantCount, past), Server(Database.File) {}

  const TParticipant& Somebody() const { return Database.Participants.front(); }

  TContestDatabase Database;
  TServer Server;
};

struct TPage {
  std::string_view Name;
  const TProducerClassObject& Class;
  TVisit (TParticipant::*Visit)() const;
  bool ShowsAllUsers = false;  // and so cannot help growing with the archive
};

// How many times a second the action can be repeated, over a short while.
double Rate(const std::function<void()>& action) {
  const auto start = TSteadyClock::now();
  int count = 0;
  for (; TSteadyClock::now() < start + 250ms; ++count) action();
  return count / std::chrono::duration<double>(TSteadyClock::now() - start).count();
}

// Through the front, as every client is served, or straight to Apache behind it.
enum class TWay { ThroughFront, Straight };

// Each browser asks again as soon as it has its answer; they take the addresses 127.0.0.1 and on in turn.
// Browser b makes the visit b of `visits`, round again where there are fewer.
double PageRate(const TServer& server, std::span<const TVisit> visits, int browsers, int addresses = 1,
                TWay way = TWay::ThroughFront) {
  std::vector<std::future<double>> rates;
  rates.reserve(browsers);
  for (int browser = 0; browser < browsers; ++browser) {
    rates.push_back(std::async(std::launch::async, [&, browser] {
      const std::string address = fmt::format("127.0.0.{}", 1 + browser % addresses);
      TBrowser from =
          way == TWay::ThroughFront ? TBrowser(server.Port, address) : TBrowser::Straight(server.ModulePort(), address);
      const TVisit& visit = visits[browser % visits.size()];
      return Rate([&] { from.Get(visit); });
    }));
  }
  double total = 0;
  for (auto& rate : rates) total += rate.get();
  return total;
}

double PageRate(const TServer& server, const TVisit& visit, int browsers, int addresses = 1,
                TWay way = TWay::ThroughFront) {
  return PageRate(server, std::span(&visit, 1), browsers, addresses, way);
}

// With enough browsers at once to keep the one database connection busy.
double PageRate(const TContestSite& site, const TPage& page) {
  constexpr int Browsers = 6;
  return PageRate(site.Server, (site.Somebody().*page.Visit)(), Browsers);
}

// The rates dip for a few seconds at a time: many short turns let the medians pass over the dips.
void MeasurePage(TContestSite& site, const TContestSite& withoutArchive, const TPage& page) {
  constexpr int Turns = 25;
  TEngine& engine = site.Database.Engine;
  TBareReads reads(engine, [&] { ServeLocally(engine, page.Class, (site.Somebody().*page.Visit)()); });

  std::vector<double> served;
  std::vector<double> bare;
  std::vector<double> servedWithoutArchive;
  for (int turn = 0; turn < Turns; ++turn) {
    bare.push_back(Rate([&] { reads.Repeat(); }));
    served.push_back(PageRate(site, page));
    if (!page.ShowsAllUsers) servedWithoutArchive.push_back(PageRate(withoutArchive, page));
  }
  Report(fmt::format("{}, against its statements alone", page.Name), {Median(served), Median(bare)}, "1/s",
         {TTarget::AtLeast, 0.8});
  if (page.ShowsAllUsers) return;
  Report(fmt::format("{}, against the same without the archive", page.Name),
         {Median(served), Median(servedWithoutArchive)}, "1/s", {TTarget::AtLeast, 0.9});
}

void MeasurePages(TContestSite& site) {
  const TContestSite withoutArchive(TContestDatabase::NoArchive);
  const TPage pages[] = {{"problem page", ProblemPage, &TParticipant::ProblemPage},
                         {"contest page", ContestPage, &TParticipant::ContestPage},
                         {"own submissions", AttemptListPage, &TParticipant::OwnTable},
                         {"scoreboard grid", ContestScoreboardGridPage, &TParticipant::Grid, true}};
  for (const TPage& page : pages) MeasurePage(site, withoutArchive, page);
}

// As many browsers as Apache has threads, each from a machine of its own, and one browser alone, beside the page's
// statements run bare. The page made in this process without Apache tells the cost of HTTP from the page's own, and the
// problem page asked of Apache straight, in the same turns, the cost of the front. The sign-in form is for a visitor
// without an account, and lists every user.
void MeasureThroughput(TContestSite& site) {
  constexpr int Turns = 15;
  constexpr int Machines = 64;
  const struct {
    std::string_view Name;
    const TProducerClassObject& Class;
    TVisit Visit;
    bool AgainstModuleAlone = false;
  } pages[] = {{"problem page", ProblemPage, site.Somebody().ProblemPage(), true},
               {"sign-in form", SignInPage, {SignInUrl(TLanguage::English), ""}}};
  // A signed-in participant is a person of his own wherever he is, so each browser of the crowd is another's, as in a
  // hall; the sign-in form's visitors have no account, and each address is one.
  std::vector<TVisit> problemPages;
  const auto& participants = site.Database.Participants;
  for (size_t at = 0; at < participants.size() && at < Machines; ++at)
    problemPages.push_back(participants[at].ProblemPage());
  TEngine& engine = site.Database.Engine;
  for (const auto& page : pages) {
    const auto serve = [&] { ServeLocally(engine, page.Class, page.Visit); };
    TBareReads reads(engine, serve);
    std::vector<double> bare;
    std::vector<double> local;
    std::vector<double> alone;
    std::vector<double> crowd;
    std::vector<double> aloneStraight;
    std::vector<double> crowdStraight;
    for (int turn = 0; turn < Turns; ++turn) {
      bare.push_back(Rate([&] { reads.Repeat(); }));
      local.push_back(Rate(serve));
      alone.push_back(PageRate(site.Server, page.Visit, 1));
      const std::span<const TVisit> crowdVisits =
          page.AgainstModuleAlone ? std::span<const TVisit>(problemPages) : std::span(&page.Visit, 1);
      crowd.push_back(PageRate(site.Server, crowdVisits, Machines, Machines));
      if (!page.AgainstModuleAlone) continue;
      aloneStraight.push_back(PageRate(site.Server, page.Visit, 1, 1, TWay::Straight));
      crowdStraight.push_back(PageRate(site.Server, crowdVisits, Machines, Machines, TWay::Straight));
    }
    Report(fmt::format("{}, made without Apache, against its statements alone", page.Name),
           {Median(local), Median(bare)}, "1/s", {TTarget::AtLeast, 0.7});
    Report(fmt::format("{}, one browser, against its statements alone", page.Name), {Median(alone), Median(bare)},
           "1/s", {TTarget::AtLeast, 0.4});
    Report(
        fmt::format("{}, {} browsers from {} addresses, against its statements alone", page.Name, Machines, Machines),
        {Median(crowd), Median(bare)}, "1/s", {TTarget::AtLeast, 0.8});
    if (!page.AgainstModuleAlone) continue;
    Report(fmt::format("{}, one browser, through the front against Apache alone", page.Name),
           {Median(alone), Median(aloneStraight)}, "1/s", {TTarget::AtLeast, 0.9});
    Report(fmt::format("{}, {} browsers from {} addresses, through the front against Apache alone", page.Name, Machines,
                       Machines),
           {Median(crowd), Median(crowdStraight)}, "1/s", {TTarget::AtLeast, 0.9});
  }
}

double VisitTime(TBrowser& browser, const TVisit& visit) {
  constexpr int Visits = 51;
  std::vector<double> times(Visits);
  for (double& time : times) time = Milliseconds([&] { browser.Get(visit); });
  return Median(times);
}

// One machine asks for the sign-in form from all of Apache's threads but one, each asking again as soon as it has its
// answer, while somebody at another address opens the problem page. The form's list of users is the longest statement
// of the two pages: served in turn, each of the problem page's statements waits for one such list at most, which makes
// the page take a few forms' time. Served in the order they came, it took some thirty times as long.
void MeasureFlood(const TContestSite& site) {
  constexpr int Flooders = 63;
  constexpr auto Start = 1s;
  const TVisit form{SignInUrl(TLanguage::English), ""};
  TBrowser visitor(site.Server.Port);
  const double formAlone = VisitTime(visitor, form);
  double pageAmidFlood = 0;
  {
    std::vector<std::jthread> flood;
    flood.reserve(Flooders);
    for (int flooder = 0; flooder < Flooders; ++flooder) {
      flood.emplace_back([&](const std::stop_token& stop) {
        TBrowser browser(site.Server.Port, "127.0.0.2");
        while (!stop.stop_requested()) {
          try {
            browser.Get(form);
          } catch (const std::runtime_error&) {  // refused: the flood asks again
          }
        }
      });
    }
    std::this_thread::sleep_for(Start);
    pageAmidFlood = VisitTime(visitor, site.Somebody().ProblemPage());
  }
  Report(fmt::format("problem page amid a flood of sign-in forms from {} browsers, against one form", Flooders),
         {pageAmidFlood, formAlone}, "ms", {TTarget::AtMost, 20});
}

void AwaitAccept(TBrowser& browser, const TParticipant& participant) {
  const auto deadline = TSteadyClock::now() + 30s;
  std::string_view table;
  while (AwaitsVerdict(table = browser.Get(participant.OwnTable())) && TSteadyClock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  // The newest comes first, and the oldest is a wrong answer.
  if (AwaitsVerdict(table) || table.find(VerdictTexts[VAccept]) > table.find(VerdictTexts[VRejectWA]))
    throw std::runtime_error("A right solution was not accepted");
}

// Each submission is sent within the pause that follows the verdict before, so the time from verdict to verdict holds
// exactly one such pause. The solution's and the checker's runs are too short to be worth taking off.
void MeasureVerdict(const TContestSite& site, const std::string& solution) {
  constexpr int Turns = 7;
  constexpr double CyclePause = 1000;
  constexpr double CompilerPause = 500;
  TBrowser browser(site.Server.Port);
  browser.Submit(site.Somebody(), solution);
  AwaitAccept(browser, site.Somebody());

  std::vector<double> overheads;
  std::vector<double> wholes;
  for (int turn = 0; turn < Turns; ++turn) {
    const double compiling = Milliseconds([&] { const TBareProgram program(solution); });
    const double sending = Milliseconds([&] { browser.Submit(site.Somebody(), solution); });
    const double period = compiling + sending + Milliseconds([&] { AwaitAccept(browser, site.Somebody()); });
    const double judging = period - CyclePause;
    overheads.push_back(sending + judging - compiling - CompilerPause);
    wholes.push_back(sending + CyclePause / 2 + judging);  // sent at a random moment, it waits out half the pause
  }
  Report("submission to verdict less compiler and pauses, against the whole", {Median(overheads), Median(wholes)}, "ms",
         {TTarget::AtMost, 0.1});
}

double IdleGridTime(const TContestSite& site) {
  TBrowser browser(site.Server.Port);
  std::vector<double> times(101);
  for (double& time : times) time = Milliseconds([&] { browser.Get(site.Somebody().Grid()); });
  return Median(times);
}

double MedianMemoryOver(const TServer& server, std::chrono::seconds span) {
  std::vector<double> sizes(span.count());
  for (double& size : sizes) {
    std::this_thread::sleep_for(1s);
    size = server.Megabytes("VmRSS");
  }
  return Median(sizes);
}

void MeasureContest(const TContestSite& site, const std::string& solution) {
  constexpr auto Third = 20s;
  const double idleGrid = IdleGridTime(site);
  TCrowd crowd(site.Server.Port, site.Database.Participants, solution);
  std::this_thread::sleep_for(Third);
  const double earlier = MedianMemoryOver(site.Server, Third);
  const double later = MedianMemoryOver(site.Server, Third);
  const TCrowd::TTally tally = crowd.Disperse();

  const size_t requests = tally.Milliseconds.size() + tally.Failures.size();
  Report(fmt::format("a minute of contest ({} submissions, {} verdicts): failures", tally.Submissions, tally.Verdicts),
         {static_cast<double>(tally.Failures.size()), static_cast<double>(requests)}, "", {TTarget::AtMost, 0});
  if (!tally.Failures.empty()) fmt::print("  the first: {}\n", tally.Failures.front());
  Report("99th percentile of its requests, against the grid when idle", {Percentile(tally.Milliseconds, 99), idleGrid},
         "ms", {TTarget::AtMost, 20});
  Report("server's memory in its last third, against the middle one", {later, earlier}, "MB", {TTarget::AtMost, 1.05});
  Report("server's peak memory, against the limit", {site.Server.Megabytes("VmHWM"), 300}, "MB", {TTarget::AtMost, 1});
}

void MeasureSite() {
  const std::string solution = ReadCheckoutFile("bench/samples/sum.cpp");
  TContestSite site(TContestDatabase::WithArchive);
  MeasurePages(site);
  MeasureThroughput(site);
  MeasureFlood(site);
  MeasureVerdict(site, solution);
  MeasureContest(site, solution);
  if (const std::string log = site.Server.ErrorLog(); !log.empty()) throw std::runtime_error("The site logged " + log);
}

const TBenchmark Benchmark("site", MeasureSite);

}  // namespace
}  // namespace velmarion
