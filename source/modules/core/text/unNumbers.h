// Numbers as URLs carry them and as people read them. Any thread may call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/core/unLanguage.h"

namespace velmarion {

// The form of every id in URLs, cookies and forms: lower case, no leading zeros, "-" before a negative number.
std::string IntToHexText(int value);
// Accepts at most seven characters, the sign included.
std::optional<int> TryHexToInt(std::string_view text);
int HexToIntDef(std::string_view text, int fallback);
// Two lower-case digits for each byte, as keys and signatures are written.
std::string BytesToHexText(std::string_view bytes);

// The number, then its noun in the form that the number asks for.
std::string FormatMinuteCount(int count, TLanguage language);
std::string FormatProblemCount(int count, TLanguage language);
std::string FormatTopicCount(int count, TLanguage language);
std::string FormatPostCount(int count, TLanguage language);

// With "+" before a positive number.
std::string FormatSigned(int value);

}  // namespace velmarion
