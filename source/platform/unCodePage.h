// Letter case and order of windows-1251 texts, the same under every locale.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace velmarion {

char ToUpper(char letter);
char ToLower(char letter);

// Comparisons that ignore the case of A to Z only, for names that belong to a format or a protocol.
bool SameText(std::string_view left, std::string_view right);
std::weak_ordering CompareText(std::string_view left, std::string_view right);

// Dictionary order: signs, digits, Latin letters, Cyrillic letters. Case only breaks a tie, small letters first.
std::weak_ordering CompareCollated(std::string_view left, std::string_view right);

// Names on disk are UTF-8. One that is not, or that has a letter which the code page lacks, stays as it is.
std::string FileNameToText(std::string_view name);
// Nothing when `text` is not UTF-8. A letter that the code page lacks becomes "?", so that every line keeps its place.
std::optional<std::string> Utf8ToText(std::string_view text);
// Nothing when `text` is not UTF-8 or holds a letter that the code page lacks.
std::optional<std::string> Utf8ToWholeText(std::string_view text);
// Every byte has a letter, the undefined 0x98 too, and every line keeps its place.
std::string TextToUtf8(std::string_view text);

// The code page that goes with the process's locale: 1251 for a Russian one, else 1252.
int GetLocaleAnsiCodePage();

}  // namespace velmarion
