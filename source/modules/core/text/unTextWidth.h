// Cuts names to fit narrow columns, by the pixel widths of the page font. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

int MeasureTextWidth(std::string_view text);
int MeasureBoldTextWidth(std::string_view text);

// Take a stored text and give HTML: the text itself, or its beginning and "..." with the whole as a tooltip.
// Every tag that the result opens, it closes.
std::string FitTextToWidth(std::string_view text, int width);
std::string FitBoldTextToWidth(std::string_view text, int width);

}  // namespace velmarion
