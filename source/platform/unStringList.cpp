/*
 * Keeps pairs as plain "name=value" lines and splits them anew at each lookup, which scans from
 * the front, so the first of several equal names wins.
 */
#include "platform/unStringList.h"

#include "platform/unCodePage.h"

namespace velmarion {
namespace {

std::string MakeLine(std::string_view name, std::string_view value) {
  return std::string(name).append("=").append(value);
}

}  // namespace

void TStringList::Add(std::string_view name, std::string_view value) { Add(MakeLine(name, value)); }

std::string_view TStringList::Value(std::string_view name) const {
  const size_t index = IndexOfName(name);
  return index < Lines.size() ? ValueOf(Lines[index]) : std::string_view();
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
  const size_t index = IndexOfName(name);
  if (index == Lines.size()) {
    // An empty value for a missing name adds nothing.
    if (!value.empty()) Add(name, value);
  } else if (value.empty()) {
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(index));
  } else {
    Lines[index] = MakeLine(name, value);
  }
}

std::string_view TStringList::NameOf(std::string_view line) {
  const size_t separator = line.find('=');
  return separator == std::string_view::npos ? std::string_view() : line.substr(0, separator);
}

std::string_view TStringList::ValueOf(std::string_view line) {
  // Splits at the first "=", so the value may contain more: "a=b=c" gives "b=c".
  const size_t separator = line.find('=');
  return separator == std::string_view::npos ? std::string_view() : line.substr(separator + 1);
}

// Returns the number of lines when no name matches; callers must check for that before indexing.
size_t TStringList::IndexOfName(std::string_view name) const {
  size_t index = 0;
  while (index < Lines.size() && !SameText(NameOf(Lines[index]), name)) ++index;
  return index;
}

}  // namespace velmarion
