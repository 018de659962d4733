// Small helpers for windows-1251 texts. They keep no state, so any thread may call them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmarion {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view DecimalDigits = "0123456789";

constexpr std::string_view TextIf(bool flag, std::string_view text) { return flag ? text : std::string_view(); }

constexpr bool IsControlChar(char letter) { return static_cast<unsigned char>(letter) < ' '; }

// Without the blanks and control characters at both ends.
std::string Trim(std::string_view text);
// Trims, then drops a final full stop unless it stands alone or ends a run of them.
std::string TrimTrailingDot(std::string_view text);
std::string StripTrailingSlashes(std::string_view path);

std::string LowerCaseText(std::string_view text);
std::string UpperCaseText(std::string_view text);

// The whole text must be decimal digits, after an optional sign, and fit an int.
std::optional<int> TryTextToInt(std::string_view text);
int TextToIntDef(std::string_view text, int fallback);

// Replaces the first "%s" or "%S".
std::string ReplacePercentS(std::string_view pattern, std::string_view value);
// What was put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Views into `text`, empty ones included: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Keeps only Latin letters, digits, "_" and "-" as they are.
std::string PercentEncode(std::string_view text);
// Every LF without a CR before it gets one.
std::string NormalizeLineBreaks(std::string_view text);

}  // namespace velmarion
