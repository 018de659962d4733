/*
 * Does the arithmetic of paged lists and writes their line of page links. FormatPager gets an
 * ordered set of page numbers from PagesToOffer and walks it once, marking the gaps. Page numbers
 * are shown in decimal but go into the URL as hexadecimal.
 */
#include "modules/core/text/unPager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

// The first three, the last, the current one's neighbours, and round tens further away to leap by.
std::set<int> PagesToOffer(int64_t current, int pageCount, std::optional<int64_t> lastVisited) {
  // The set sorts the pages and merges repeats; FormatPager needs both to find the gaps.
  std::set<int> pages;
  const auto offer = [&](int64_t page) {
    if (page >= 1 && page <= pageCount) pages.insert(static_cast<int>(page));
  };
  for (const int page : {1, 2, 3, pageCount}) offer(page);
  for (int step = -3; step <= 3; ++step) offer(current + step);
  // With current 50 these give 20, 30, 40, 60, 70 and 150; the -103 leap falls below 1 and is
  // dropped by offer.
  for (const int leap : {-103, -23, -13, -3, 13, 23, 103}) offer((current + leap) / 10 * 10);
  if (lastVisited) {
    for (const int step : {-1, 0, 1}) offer(*lastVisited + step);
  }
  return pages;
}

}  // namespace

// Rounds up, in 64 bits so that the sum cannot overflow: 41 items by 20 give 60 / 20 = 3. perPage
// must be above 0.
int CountPages(int count, int perPage) { return static_cast<int>((int64_t{count} + perPage - 1) / perPage); }

// Item n is on the last page of a list of n items.
int PageOfItem(int itemNumber, int perPage) { return CountPages(itemNumber, perPage); }

int ClampPageOfItem(int itemNumber, int perPage, int count) {
  // The outer max comes last, so an empty list, with 0 pages, still gives 1.
  return std::max(1, std::min(PageOfItem(itemNumber, perPage), CountPages(count, perPage)));
}

std::string FormatPager(std::string_view urlPattern, int current, int pageCount, int visitedUpTo, bool markVisited,
                        TLanguage language) {
  std::string line(ChooseText("Страницы:", "Pages:", language));
  if (markVisited) line = R"(<span class="visited">)" + line + "</span>";

  // Starting from 0 keeps dots from appearing before page 1.
  int previous = 0;
  for (const int page : PagesToOffer(current, pageCount, markVisited ? std::optional(visitedUpTo) : std::nullopt)) {
    if (page - previous > 1) line += " &nbsp;...";
    previous = page;
    if (page == current) {
      line += fmt::format(" &nbsp;<b>[{}]</b>", page);
    } else {
      line += fmt::format(R"( &nbsp;<a{} href="{}">({})</a>)",
                          TextIf(markVisited && page <= visitedUpTo, R"( class="visited")"),
                          ReplacePercentS(urlPattern, IntToHexText(page)), page);
    }
  }
  return line;
}

}  // namespace velmarion
