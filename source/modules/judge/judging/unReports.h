// The reports that are stored with a verdict, made from what judging has left in the work area.
#pragma once

#include <string>

#include "modules/core/unData.h"

namespace velmarion {

// The attempt's Problem and Author are loaded, if they exist. `checker` is null when none was found.
std::string MakeAttemptReport(const TAttempt& attempt, const TJudge* checker);
std::string MakeJudgeReport(const TJudge& judge);

}  // namespace velmarion
