#pragma once

#include <string_view>

#include "modules/core/unLanguage.h"

namespace velmarion {

// As stored; a row may hold any other number, which has no text and counts for nothing.
enum TVerdict : int {
  VWaiting = 0,
  VWaitingC = 1,  // left to a machine that has the compiler
  VChecking = 2,
  VInternalCI = 3,
  VInternalError = 4,
  VRejectCE = 5,
  VRejectTL = 6,
  VRejectML = 7,
  VRejectRE = 8,
  VRejectSV = 9,
  VRejectPE = 10,
  VRejectWA = 11,
  VAccept = 12,
  VSuspended = 15,
};

// A table that any stored number may index: one without an entry gives the empty text.
template <size_t Size>
struct TTextTable {
  std::string_view Texts[Size];

  constexpr std::string_view operator[](int index) const {
    return index >= 0 && static_cast<size_t>(index) < Size ? Texts[index] : std::string_view();
  }
};

inline constexpr TTextTable<16> VerdictTexts = {{"Waiting...", "Waiting... (C)", "Checking...", "Bad Checker or Input",
                                                 "Internal Error", "Compilation Error", "Time Limit", "Memory Limit",
                                                 "Runtime Error", "Security Voilation", "Presentation Error",
                                                 "Wrong Answer", "Accepted!", "", "", "Suspended"}};

constexpr bool IsPendingVerdict(TVerdict verdict) { return verdict >= VWaiting && verdict <= VChecking; }
constexpr bool IsRejectVerdict(TVerdict verdict) { return verdict >= VRejectCE && verdict <= VRejectWA; }
constexpr bool IsAcceptVerdict(TVerdict verdict) { return verdict == VAccept; }

constexpr int DifficultyCount = 6;
constexpr bool IsDifficulty(int value) { return value >= 0 && value < DifficultyCount; }

inline constexpr TTextTable<DifficultyCount> DifficultyNamesRu = {
    {"Не указана", "Альфа", "Бета", "Гамма", "Дельта", "Эпсилон"}};
inline constexpr TTextTable<DifficultyCount> DifficultyNamesEn = {
    {"Not set", "Alpha", "Beta", "Gamma", "Delta", "Epsilon"}};
inline TText DifficultyName(int difficulty) { return {DifficultyNamesRu[difficulty], DifficultyNamesEn[difficulty]}; }
inline constexpr TTextTable<DifficultyCount> DifficultyImages = {
    {"alpha.png", "alpha.png", "beta.png", "gamma.png", "delta.png", "epsilon.png"}};

}  // namespace velmarion
