#include "modules/core/entities/unProblem.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "modules/core/unConfiguration.h"

namespace velmarion {
namespace {

constexpr int FullSpeed = 100;

struct TLimitColumns {
  int TProblemRow::*Time;
  int TProblemRow::*Memory;
};

TLimitColumns LimitColumns(TSyntaxNumber syntax) {
  switch (GetRuntimeClass(syntax)) {
    case TRuntimeClass::Native: return {&TProblemRow::FTIMELIMITNATIVE, &TProblemRow::FMEMORYLIMITNATIVE};
    case TRuntimeClass::JavaVM: return {&TProblemRow::FTIMELIMITJAVAVM, &TProblemRow::FMEMORYLIMITJAVAVM};
    case TRuntimeClass::DotNet: return {&TProblemRow::FTIMELIMITDOTNET, &TProblemRow::FMEMORYLIMITDOTNET};
    case TRuntimeClass::Custom: break;
  }
  return {&TProblemRow::FTIMELIMITCUSTOM, &TProblemRow::FMEMORYLIMITCUSTOM};
}

int MachinePercent() { return Configuration.MachineTimeLimitFix > 0 ? Configuration.MachineTimeLimitFix : FullSpeed; }

int Scale(int64_t value, int numerator, int denominator) {
  using TLimits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value * numerator / denominator, TLimits::min(), TLimits::max()));
}

std::string Title(std::string_view prefix, std::string_view name) {
  return prefix.empty() ? std::string(name) : fmt::format("{}. {}", prefix, name);
}

}  // namespace

std::string TProblem::GetNameInContest(TLanguage language) const {
  return Title(GetPreContest(language), GetName(language));
}

std::string TProblem::GetNameInSection(TLanguage language) const {
  return Title(GetPreSection(language), GetName(language));
}

std::string TProblem::GetNameInVolume(TLanguage language) const {
  return Title(GetPreVolume(language), GetName(language));
}

int TProblem::GetTimeLimit(TSyntaxNumber syntax) const {
  return Scale(this->*LimitColumns(syntax).Time, MachinePercent(), FullSpeed);
}

void TProblem::SetTimeLimit(TSyntaxNumber syntax, int milliseconds) {
  this->*LimitColumns(syntax).Time = Scale(milliseconds, FullSpeed, MachinePercent());
}

int TProblem::GetMemoryLimit(TSyntaxNumber syntax) const { return this->*LimitColumns(syntax).Memory; }

void TProblem::SetMemoryLimit(TSyntaxNumber syntax, int kilobytes) { this->*LimitColumns(syntax).Memory = kilobytes; }

void TProblem::CopyTo(TProblem& dest) const { CopyRow<TProblemRow>(*this, dest); }

}  // namespace velmarion
