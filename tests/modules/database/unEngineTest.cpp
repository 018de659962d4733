/*
 * Checks how an engine gets, keeps, loses and shares its connection to Firebird. Taps on the
 * client library count the attachments and put in chosen faults, while CountUsers serves as the
 * smallest real statement that reaches the server. Where threads are involved, promises hold one
 * call inside the engine until the others are known or likely to wait, and the tests then look at
 * the order and the results.
 */
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <future>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "modules/database/unEngineClient.h"
#include "modules/database/unExecutorFixture.h"
#include "modules/database/unFaults.h"
#include "modules/database/unFirebird.h"

namespace velmarion {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using Connection = TExecutorTest;

// Runs its tests without the client library and loads it again afterwards, because the library is
// shared by the whole process and later tests need it. TearDown runs even when a test has failed.
class ClientLibrary : public testing::Test {
 protected:
  void SetUp() override { UnloadFirebirdLibrary(); }
  void TearDown() override { LoadFirebirdLibrary(); }
};

// The count itself is dropped; only the status matters. The statement goes through
// isc_dsql_execute2, so a fault set on TSelectOneTap reaches it.
TStatus CountUsers(TEngine& engine) {
  TRecycle recycle;
  int count = 0;
  return TExecutor(engine, recycle).UserGetCount(count);
}

TEST_F(ClientLibrary, IsLoadedWholeOrNotAtAll) {
  EXPECT_THAT([] { LoadFirebirdLibrary("libmissing.so"); },
              ThrowsMessage<std::runtime_error>(StrEq("Can't load library libmissing.so")));
  // libm can be loaded but has none of the needed entry points. The error names the first one
  // missing, and the pointer must stay null, not refer to a half-filled table.
  EXPECT_THAT([] { LoadFirebirdLibrary("libm.so.6"); },
              ThrowsMessage<std::runtime_error>(StrEq("Can't find procedure isc_attach_database in libm.so.6")));
  EXPECT_FALSE(Firebird);
}

TEST_F(ClientLibrary, WithoutItEveryKindOfStatementSaysSo) {
  TEngine engine("nowhere.fdb", "SYSDBA", "");
  TRecycle recycle;
  TExecutor executor(engine, recycle);
  TUser user(recycle);
  TUsersPack users(recycle);
  // Covers a single read, a batch, a write, a list and a creation. The batch is empty and would
  // otherwise succeed without any statement, yet it has to report the missing library too.
  for (const TStatus status : {executor.UserGetByID(user), executor.UserGetByID_NX(users), executor.UserProps(user),
                               executor.UserSelectSortNMQ_R(AllRows, users), executor.UserCreate(user)}) {
    EXPECT_EQ(status, TStatus::ERR_NO_FIREBIRD_LIB);
  }
}

TEST_F(Connection, IsMadeAgainOnlyAfterItWasLost) {
  // Attaches is the number of new attachments expected after the fault: 0 where the connection is
  // still usable, 1 where it counts as lost.
  const struct {
    ISC_STATUS Fault;
    int Attaches;
  } cases[] = {{isc_stream_eof, 0},    {isc_io_error, 0},     {isc_unavailable, 1},
               {isc_network_error, 1}, {isc_net_read_err, 1}, {isc_att_shutdown, 1},
               {isc_shutdown, 1},      {isc_login_error, 1},  {isc_connect_reject, 1}};
  // Opens the connection in advance, so that the first attachment is not counted in a case.
  ASSERT_EQ(CountUsers(Engine), Ok);
  for (const auto& [fault, attaches] : cases) {
    TAttachTap attachments;
    TSelectOneTap selects;
    selects.Fail(fault);
    // The failing call reports the fault and is not repeated. The second call attaches again if
    // needed, and the third shows that the new connection is kept.
    EXPECT_EQ(CountUsers(Engine), static_cast<TStatus>(fault));
    EXPECT_EQ(CountUsers(Engine), Ok);
    EXPECT_EQ(CountUsers(Engine), Ok);
    EXPECT_EQ(attachments.Calls, attaches) << fault;
  }
}

TEST_F(Connection, RecoversWhenTheServerHasEndedIt) {
  const int attachment = Number("select current_connection from RDB$DATABASE");
  // Deleting the row from MON$ATTACHMENTS is Firebird's way to end another connection, so a second
  // engine has to do it.
  ASSERT_EQ(Write(*OtherEngine(), Sql("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = ?", attachment)), Ok);

  // The attachment is ended by a thread of the library, a moment later.
  TStatus status = Ok;
  while (Succeeded(status)) status = CountUsers(Engine);
  EXPECT_EQ(status, static_cast<TStatus>(isc_att_shutdown));
  EXPECT_EQ(CountUsers(Engine), Ok);
}

TEST_F(Connection, AFailedAttachIsReportedAndTriedAgain) {
  TAttachTap attachments;
  // The fault lasts for any number of attempts, so a retry inside the engine could not hide it.
  attachments.Fail(isc_login, 0, INT_MAX);
  const auto engine = OtherEngine();
  EXPECT_EQ(CountUsers(*engine), TStatus::ISC_LOGIN);
  // A fault of 0 lets the calls through to the library again.
  attachments.Fail(0);
  EXPECT_EQ(CountUsers(*engine), Ok);

  TEngine missing(DatabaseFile + ".missing", "SYSDBA", "");
  EXPECT_EQ(CountUsers(missing), TStatus::ISC_IO_ERROR);
  TEngine longPassword(DatabaseFile, "SYSDBA", std::string(255, 'x'));
  EXPECT_EQ(CountUsers(longPassword), TStatus::ISC_LOGIN);
}

TEST_F(Connection, EndsEvenAfterAnInterruptedSystemCall) {
  auto engine = OtherEngine();
  ASSERT_EQ(CountUsers(*engine), Ok);
  // Leaves behind the error code of an interrupted call. Closing the engine must still detach, so
  // that only the fixture's own attachment is counted below; the flag leaves out the server's
  // internal ones.
  errno = EINTR;
  engine.reset();
  EXPECT_EQ(Number("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0"), 1);
}

TEST_F(Connection, OutlivesAStatementThatIsStillRunning) {
  auto engine = OtherEngine();
  std::promise<void> started;
  TSelectOneTap selects;
  // Signals from inside the library call, so the engine is destroyed while the statement is
  // certainly running. The destructor has to wait for it, or the statement would lose its
  // connection.
  selects.BeforeCall = [&] {
    started.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  };
  auto result = std::async(std::launch::async, CountUsers, std::ref(*engine));
  started.get_future().wait();
  engine.reset();
  EXPECT_EQ(result.get(), Ok);
}

TEST_F(Connection, RunsWaitingCallsOneAtATimeAndPassesBackTheirFailures) {
  constexpr int Waiting = 8;
  std::promise<void> started;
  std::promise<void> release;
  // Occupies the engine until release is set, so that the later calls have to queue.
  auto first = std::async(std::launch::async, [&] {
    return Engine.Run([&](TFirebirdConnection&) {
      started.set_value();
      release.get_future().wait();
      return Ok;
    });
  });
  started.get_future().wait();

  std::atomic<int> running = 0;
  std::atomic<int> most = 0;
  std::vector<std::future<TStatus>> calls;
  calls.reserve(Waiting);
  for (int call = 0; call < Waiting; ++call) {
    calls.push_back(std::async(std::launch::async, [&, call] {
      return Engine.Run([&, call](TFirebirdConnection&) {
        // Counts the calls that are inside at this moment and keeps the highest number seen. The
        // short sleep gives a second call time to overlap if the engine let it in.
        most = std::max(most.load(), ++running);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --running;
        if (call == 3) throw std::logic_error("mistaken");
        return Ok;
      });
    }));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most of them queue behind the first
  release.set_value();

  EXPECT_EQ(first.get(), Ok);
  for (int call = 0; call < Waiting; ++call) {
    if (call == 3) {
      // The exception must reach the caller whose function threw it. The other calls still
      // succeed, so the engine goes on to the next one after a throw.
      EXPECT_THROW(static_cast<void>(calls[call].get()), std::logic_error);
    } else {
      EXPECT_EQ(calls[call].get(), Ok);
    }
  }
  EXPECT_EQ(most, 1);
  EXPECT_EQ(CountUsers(Engine), Ok);
}

// Each call arrives while all before it wait. One person calls from four threads, and a machine from two; the
// threads that name no client are one client together, and each with a client of its own is one.
TEST_F(Connection, TakesTheWaitingClientsInTurnAndEachClientsCallsInTheirOrder) {
  enum TClient { Named, Unnamed, Own };
  const struct {
    TClient Client;
    std::string_view Name;
    std::string_view Call;
  } arrivals[] = {{Named, "user 1f", "a1"},
                  {Named, "user 1f", "a2"},
                  {Named, "user 1f", "a3"},
                  {Named, "user 1f", "a4"},
                  {Named, "127.0.0.2", "b1"},
                  {Unnamed, "", "u1"},
                  {Named, "127.0.0.2", "b2"},
                  {Unnamed, "", "u2"},
                  {Own, "", "k1"},
                  {Own, "", "k2"}};
  std::promise<void> started;
  std::promise<void> release;
  std::vector<std::jthread> callers;
  callers.emplace_back([&] {
    const TStatus status = Engine.Run([&](TFirebirdConnection&) {
      started.set_value();
      release.get_future().wait();
      return Ok;
    });
    EXPECT_EQ(status, Ok);
  });
  started.get_future().wait();

  // Has no lock of its own, because the engine runs the functions that fill it one at a time.
  std::vector<std::string_view> order;
  int waiting = 0;
  for (const auto& arrival : arrivals) {
    callers.emplace_back([&] {
      // Lives until the thread's call is over. Left empty, the thread names no client.
      std::optional<TEngineClient> named;
      if (arrival.Client == Named) named.emplace(arrival.Name);
      if (arrival.Client == Own) named.emplace();
      const TStatus status = Engine.Run([&](TFirebirdConnection&) {
        order.push_back(arrival.Call);
        return Ok;
      });
      EXPECT_EQ(status, Ok);
    });
    // The next thread starts only when this call is in the queue, which makes the order of arrival
    // certain.
    ++waiting;
    while (Engine.WaitingCalls() < waiting) std::this_thread::yield();
  }
  release.set_value();
  // Joins the threads, so that the order is complete before it is compared.
  callers.clear();
  // Five clients wait, so the first round takes one call from each: a1, b1, u1, k1, k2. The second
  // takes a2, b2, u2, and then only the first client has calls left, a3 and a4.
  EXPECT_THAT(order, testing::ElementsAre("a1", "b1", "u1", "k1", "k2", "a2", "b2", "u2", "a3", "a4"));
}

}  // namespace
}  // namespace velmarion
