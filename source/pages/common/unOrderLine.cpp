/*
 * Builds the line by walking the choices in the order given: the current one becomes bold in
 * square brackets, the others stand in round ones, linked if they have a URL.
 */
#include "pages/common/unOrderLine.h"

namespace velmarion {

std::string OrderLine(const TLocalMarkup& markup, TText opening, TListContext current,
                      std::initializer_list<TOrderChoice> choices) {
  std::string line = markup.Text(opening);
  for (const auto& [order, name, url] : choices) {
    line += " &nbsp;";
    if (order == current) {
      line += Bold(fmt::format("[{}]", markup.Text(name)));
    } else {
      const std::string caption = fmt::format("({})", markup.Text(name));
      line += url.empty() ? caption : Link(url, caption);
    }
  }
  return line;
}

}  // namespace velmarion
