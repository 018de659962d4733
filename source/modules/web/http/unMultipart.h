#pragma once

#include <string_view>
#include <vector>

namespace velmarion {

// One field of a multipart form, as views into the body.
struct TFormPart {
  std::string_view Name;
  std::string_view FileName;
  std::string_view Value;
};

// The body's first line is its boundary. Reading stops at the first part that is not whole.
std::vector<TFormPart> SplitMultipart(std::string_view body);

}  // namespace velmarion
