#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/core/unData.h"
#include "modules/database/unEngine.h"
#include "modules/database/unExecutor.h"
#include "modules/database/unProtocol.h"

namespace velmarion {

class TTestDatabase;

constexpr TStatus Ok = TStatus::Ok;
constexpr TStatus NoRow = TStatus::ISC_STREAM_EOF;
constexpr int MissingId = 999999;

using TIds = std::vector<int>;

TDateTime Day(int number);

// Gives each field a value that no other field has, and no other round.
void Fill(const TColumns& fields, int round = 0);
std::vector<std::string> ValuesOf(const TColumns& fields);

// A new database and an executor on it.
class TExecutorTest : public testing::Test {
 protected:
  TExecutorTest();
  ~TExecutorTest() override;

  // A second connection to the database, such as another machine has.
  std::unique_ptr<TEngine> OtherEngine();

  int Number(const std::string& select);

  TContest& AddContest();
  TProblem& AddProblem(int contestId = 0);
  TUser& AddUser(const std::string& name);
  TProblemWatch& AddWatch(const TProblem& problem, const TUser& author);
  TAttempt& AddAttempt(const TProblemWatch& watch, TVerdict verdict = VWaiting);

  // The entity's row as it is stored now.
  template <class TEntity>
  TEntity& Stored(const TEntity& entity, TStatus (TExecutor::*getByID)(TEntity&)) {
    auto& stored = Recycle.New<TEntity>();
    stored.FID = entity.FID;
    EXPECT_EQ((Executor.*getByID)(stored), Ok);
    EXPECT_TRUE(stored.Loaded);
    return stored;
  }

  template <class TEntity>
  void ExpectStored(TEntity& entity, TStatus (TExecutor::*getByID)(TEntity&), const auto& fieldsOf) {
    EXPECT_EQ(ValuesOf(fieldsOf(Stored(entity, getByID))), ValuesOf(fieldsOf(entity)));
  }

  template <class TEntity>
  std::string Blob(TEntity& entity, TStatus (TExecutor::*getBlob)(TEntity&, std::string&)) {
    std::string bytes = "left over";
    EXPECT_EQ((Executor.*getBlob)(entity, bytes), Ok);
    return bytes;
  }

  // The ids that a list read gives, when its pack follows `arguments`.
  template <class TPack>
  TIds Listed(auto select, const auto&... arguments) {
    TPack pack(Recycle);
    EXPECT_EQ((Executor.*select)(arguments..., pack), Ok);
    return IdsOf(pack);
  }

  static TIds IdsOf(const auto& pack) {
    TIds ids;
    for (const TAdditionedObject& item : pack) ids.push_back(item.Loaded ? item.FID : -1);
    return ids;
  }

  const std::unique_ptr<TTestDatabase> Database;
  const std::string DatabaseFile;
  TEngine& Engine;
  TRecycle Recycle;
  TExecutor Executor{Engine, Recycle};
};

}  // namespace velmarion
