// The top of every full page: the tabs, and the frame in which the page writes its heading.
#pragma once

#include <string>
#include <string_view>

#include "modules/web/urls/unCollectionKind.h"

namespace velmarion {

std::string TabBarOpening(TTab selected, TLanguage language);

constexpr std::string_view TabBarClosing =
    R"(</td></tr></tbody></table></td></tr>)"
    R"(<tr><td class="back" align="left" valign="top" height="3"></td></tr></tbody></table>)";

}  // namespace velmarion
