/*
 * Cuts a multipart body into its named fields by searching for the boundary, without copying any
 * data. The body must therefore outlive the returned parts.
 */
#include "modules/web/http/unMultipart.h"

#include <optional>
#include <string>

namespace velmarion {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadersEnd = "\r\n\r\n";
constexpr size_t NotFound = std::string_view::npos;

// The word before the last "=" of `text`.
std::string_view AttributeName(std::string_view text) {
  // For `form-data; name=` this leaves `form-data; name`, then `name`.
  text = text.substr(0, text.rfind('='));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  return text.substr(text.find_last_of("; \t") + 1);
}

// Goes from one quoted value to the next, so that nothing inside a value passes for an attribute.
std::optional<std::string_view> FindAttribute(std::string_view headers, std::string_view name) {
  for (size_t open = headers.find('"'); open != NotFound; open = headers.find('"')) {
    const size_t close = headers.find('"', open + 1);
    if (close == NotFound) break;
    if (AttributeName(headers.substr(0, open)) == name) return headers.substr(open + 1, close - open - 1);
    headers.remove_prefix(close + 1);
  }
  return std::nullopt;
}

}  // namespace

std::vector<TFormPart> SplitMultipart(std::string_view body) {
  const size_t boundarySize = body.find(LineEnd);
  // An empty first line would make every line end a delimiter.
  if (boundarySize == NotFound || boundarySize == 0) return {};
  // The line end belongs to the delimiter, so a first line `--X` gives `\r\n--X`, and a value
  // keeps neither that line end nor breaks at `--X` in mid-line.
  const std::string delimiter = std::string(LineEnd).append(body, 0, boundarySize);

  std::vector<TFormPart> parts;
  for (std::string_view rest = body.substr(boundarySize);;) {
    const size_t headersSize = rest.find(HeadersEnd);
    // Also the normal end: after the last delimiter only `--` and a line end remain.
    if (headersSize == NotFound) return parts;
    const std::string_view headers = rest.substr(0, headersSize);
    rest.remove_prefix(headersSize + HeadersEnd.size());

    const size_t valueSize = rest.find(delimiter);
    if (valueSize == NotFound) return parts;
    // A part without a name is skipped, and reading goes on.
    if (const auto name = FindAttribute(headers, "name")) {
      parts.push_back({*name, FindAttribute(headers, "filename").value_or(""), rest.substr(0, valueSize)});
    }
    rest.remove_prefix(valueSize + delimiter.size());
  }
}

}  // namespace velmarion
