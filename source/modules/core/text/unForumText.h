// Dresses up a stored text, that is one which went through HtmlEncode, for showing. Links come first, then quotes.
// `visited` gives what is added the colour of posts that were read. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// Turns web addresses into links and masks e-mail addresses.
std::string LinkifyText(std::string_view text, bool visited);
// Writes a bullet for every "@", to keep the address from harvesters.
std::string MaskEmail(std::string_view text);
// Turns [quote] and [/quote] into nested boxes, always balanced. With `highlight`, pointing at a box that begins
// with "(number: author)" lights that post.
std::string RenderQuotes(std::string_view text, bool visited, bool highlight);

}  // namespace velmarion
