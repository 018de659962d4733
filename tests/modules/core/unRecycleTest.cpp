/*
 * Objects made through a TRecycle live as long as it does and are destroyed in reverse order, and
 * linked objects are made only when a link is followed.
 */
#include <gmock/gmock.h>

#include "modules/core/unData.h"
#include "modules/core/unRecycle.h"

namespace velmarion {
namespace {

TEST(Arena, FreesTheLatestFirst) {
  struct TWitness : TAdditionedObject {
    using TAdditionedObject::TAdditionedObject;
    ~TWitness() override { Freed->push_back(FID); }
    std::vector<int>* Freed = nullptr;
  };
  // Declared outside the inner block because the destructors still write to it while the recycler
  // goes.
  std::vector<int> freed;
  {
    TRecycle recycle;
    for (const int id : {1, 2, 3}) {
      auto& witness = recycle.New<TWitness>();
      witness.FID = id;
      witness.Freed = &freed;
    }
  }
  EXPECT_THAT(freed, testing::ElementsAre(3, 2, 1));
}

TEST(Arena, ALinkCostsNothingUntilItIsUsed) {
  TRecycle recycle;
  auto& attempt = recycle.New<TAttempt>();
  EXPECT_EQ(recycle.Count(), 1);
  attempt.Problem->Contest->FID = 7;
  // Following the links again must reach the same two objects, so the count is 3 and not 5.
  EXPECT_EQ(attempt.Problem->Contest->FID, 7);
  EXPECT_EQ(recycle.Count(), 3);
}

}  // namespace
}  // namespace velmarion
