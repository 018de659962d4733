#pragma once

#include <string_view>

namespace velmarion {

enum class TLanguage { None = 0, Russian = 1, English = 2 };

// The text of a language, or the other one when that is empty. The result is one of the arguments, not a copy.
constexpr std::string_view ChooseText(std::string_view ru, std::string_view en, TLanguage language) {
  if (language == TLanguage::Russian) return ru.empty() ? en : ru;
  if (language == TLanguage::English) return en.empty() ? ru : en;
  return {};
}

// The text of a language even when it is empty, for the forms that edit it.
constexpr std::string_view ChooseTextStrict(std::string_view ru, std::string_view en, TLanguage language) {
  if (language == TLanguage::Russian) return ru;
  return language == TLanguage::English ? en : std::string_view();
}

// One text in both languages, side by side; with only `Ru` given, both languages show that. It owns neither.
struct TText {
  std::string_view Ru;
  std::string_view En;

  constexpr std::string_view In(TLanguage language) const { return ChooseText(Ru, En, language); }
};

}  // namespace velmarion
