#pragma once

#include <functional>
#include <string>

#include "modules/core/unData.h"
#include "modules/database/unExecutor.h"
#include "platform/unClock.h"
#include "support/unTestDatabase.h"
#include "support/unUnprivilegedInstallation.h"

namespace velmarion {

// A clock whose pauses take no time.
class TTestClock : public TClock {
 public:
  TDateTime Now() const override { return Time; }
  bool Pause(TTimeSpan span, const std::stop_token& stop) override;

  TDateTime Time = SystemClock().Now();
  std::function<void()> DuringPause = [] {};
};

// A new installation that can judge: its database, its work area and the compilers that start-up would find.
class TJudgingInstallation {
 public:
  TJudgingInstallation();
  ~TJudgingInstallation();

  // Makes the user's watch too, if there is none. Failures throw.
  TAttempt& Submit(int problemId, int userId, TSyntaxNumber syntax, std::string_view source);
  TUser& AddUser(const std::string& name, TUserKind kind = TUserKind::Participant);

  TUnprivilegedInstallation Root;
  TTestDatabase Database;
  TTestClock Clock;
  TRecycle Recycle;
  TExecutor Executor{Database.Engine, Recycle};
};

// Throws unless the status is a success.
void Must(TStatus status);

}  // namespace velmarion
