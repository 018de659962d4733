// Long lists, page by page. Pages and items are counted from 1. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unLanguage.h"

namespace velmarion {

int CountPages(int count, int perPage);
int PageOfItem(int itemNumber, int perPage);
// The item's page, kept within a list of `count` items; 1 for an empty list.
int ClampPageOfItem(int itemNumber, int perPage, int count);

// The line of links to pages. `urlPattern` holds "%s" for the page number; `current` is 0 when no page is shown.
// With `markVisited`, the pages up to `visitedUpTo` get the colour of what was read.
std::string FormatPager(std::string_view urlPattern, int current, int pageCount, int visitedUpTo, bool markVisited,
                        TLanguage language);

}  // namespace velmarion
