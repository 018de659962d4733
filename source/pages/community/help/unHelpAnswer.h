// The help page's answers. Each is the file answers/NAME.ru.html and, if its own words are translated,
// NAME.en.html, with these markers in its text:
//   {{samples FILE...}}  listings of files from samples/, side by side
//   {{text NAME}}        another file from answers/, which several answers share, in the page's language
//   {{question NUMBER}}  the address of that question; the number is decimal
//   {{url PAGE}}         the address of "problem" (A+B), its "checkers", the "user-list" upload or "about"
//   {{site WORDS}}, {{forum WORDS}}  a sentence that ends in a link to SiteUrl or SiteForumUrl; nothing without one
//   {{version}}          the program's version; it works in samples too
// Any thread may call this.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unLanguage.h"

namespace velmarion {

// An unknown name or marker is a programming error.
std::string MakeHelpAnswer(std::string_view name, TLanguage language);

}  // namespace velmarion
