/*
 * Builds prefixed titles and reaches a problem's limits through the member pointers in
 * LimitColumns, chosen by the language's runtime class. Time columns hold unscaled values: reading
 * applies this machine's percentage and writing reverses it, while memory passes unchanged.
 */
#include "modules/core/entities/unProblem.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "modules/core/unConfiguration.h"

namespace velmarion {
namespace {

const TLimitColumns& ColumnsOf(TSyntaxNumber syntax) {
  // The enum value is the index, so the table must keep the order of TRuntimeClass; at throws for
  // a class without an entry.
  return LimitColumns.at(static_cast<size_t>(GetRuntimeClass(syntax)));
}

int Scale(int64_t value, int numerator, int denominator) {
  using TLimits = std::numeric_limits<int>;
  // The product is taken in 64 bits and clamped before narrowing. Division cuts toward zero: 1001
  // * 150 / 100 gives 1501.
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
  return Scale(this->*ColumnsOf(syntax).Time, Configuration.TimeLimitPercent(), UnscaledTimeLimits);
}

void TProblem::SetTimeLimit(TSyntaxNumber syntax, int milliseconds) {
  // The percentage is the divisor here, so it must not be 0.
  this->*ColumnsOf(syntax).Time = Scale(milliseconds, UnscaledTimeLimits, Configuration.TimeLimitPercent());
}

int TProblem::GetMemoryLimit(TSyntaxNumber syntax) const { return this->*ColumnsOf(syntax).Memory; }

void TProblem::SetMemoryLimit(TSyntaxNumber syntax, int kilobytes) { this->*ColumnsOf(syntax).Memory = kilobytes; }

void TProblem::SetDefaultLimits() {
  for (const TLimitColumns& columns : LimitColumns) {
    // Defaults are unscaled already and go straight into the columns; SetTimeLimit would scale
    // them.
    this->*columns.Time = columns.DefaultTime;
    this->*columns.Memory = columns.DefaultMemory;
  }
}

void TProblem::CopyTo(TProblem& dest) const { CopyRow<TProblemRow>(*this, dest); }

}  // namespace velmarion
