#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmarion {

// An ordered list of lines, which may be read as name=value pairs. Names are compared ignoring the case of A to Z.
class TStringList {
 public:
  void Add(std::string line) { Lines.push_back(std::move(line)); }
  void Add(std::string_view name, std::string_view value);

  // The value of the first line of that name, empty when there is none. Valid until the list changes.
  std::string_view Value(std::string_view name) const;
  // Replaces the first line of that name, or adds one; an empty value removes the line.
  void SetValue(std::string_view name, std::string_view value);

  bool Empty() const { return Lines.empty(); }
  auto begin() const { return Lines.begin(); }
  auto end() const { return Lines.end(); }

  // The two halves of a line; both are empty for a line without "=".
  static std::string_view NameOf(std::string_view line);
  static std::string_view ValueOf(std::string_view line);

 private:
  size_t IndexOfName(std::string_view name) const;

  std::vector<std::string> Lines;
};

}  // namespace velmarion
