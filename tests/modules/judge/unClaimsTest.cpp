/*
 * Checks how the status of a failed database read becomes an outcome: the end of the stream is an
 * internal error, while network and I/O errors give an empty outcome.
 */
#include <gtest/gtest.h>

#include "modules/database/unEngine.h"
#include "modules/judge/judging/unClaims.h"

namespace velmarion {
namespace {

TEST(FailedRead, IsAnInternalErrorUnlessItMayPass) {
  const struct {
    TStatus status;
    TOutcome outcome;
  } cases[] = {
      {TStatus::ISC_STREAM_EOF, VInternalError}, {TStatus::ISC_NETWORK_ERROR, {}}, {TStatus::ISC_IO_ERROR, {}}};
  TEngine engine("", "", "");
  TBackgroundTask task("", engine);
  for (const auto& [status, outcome] : cases) {
    // The failure is set by hand, so the test itself runs no query.
    task.LastFailure = status;
    EXPECT_EQ(OutcomeOfFailure(task), outcome) << ErrorCodeName(status);
  }
}

}  // namespace
}  // namespace velmarion
