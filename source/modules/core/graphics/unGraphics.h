#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// Draws the code that a visitor must read to sign up. Every call has canvases of its own, so any number of threads
// may draw at once.
class TGraphics {
 public:
  // Appends a BMP file that shows the first four characters of `text`. They are laid out for 154 by 50 pixels.
  void DrawNumber(std::string_view text, std::string& out, int width, int height) const;
};

}  // namespace velmarion
