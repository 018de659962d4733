/*
 * Writes the top of a page: a row of tabs with the current one raised, and the start of the table
 * that holds the page's content. TabBarOpening chooses between the logo and plain cells for the
 * left column and places the tabs beside it. The look of each tab and edge comes from comparing it
 * with the selected tab. The HTML ends inside an open cell, so whoever writes the page must go on
 * from there and close it.
 */
#include "modules/web/markup/unTabBar.h"

#include <fmt/core.h>

#include "modules/web/markup/unMarkup.h"

namespace velmarion {
namespace {

// One entry of the bar: the caption is kept in both languages, while the address is already built
// for one.
struct TTabLink {
  TTab Tab;
  TText Caption;
  std::string Url;
};

std::string_view TabClass(bool selected) { return selected ? "tabforemid" : "tabbackmid"; }

// The slanted edge between a tab and the next one.
std::string_view EdgeClass(TTab selected, TTab tab, const TTabLink* next) {
  // The last tab has no neighbour, so this test must come before next is read. With Contests
  // selected, the edge after Volumes is "tabbackrightfd", after Contests "tabforerightbd" and
  // after Sections "tabbackrightbd".
  if (next == nullptr) return tab == selected ? "tabforerightnd" : "tabbackrightnd";
  if (tab == selected) return "tabforerightbd";
  return next->Tab == selected ? "tabbackrightfd" : "tabbackrightbd";
}

std::string Tabs(TTab selected, TLanguage language) {
  // The order here is the order on the page, and it also decides the edges, since each tab looks
  // only at the one that follows.
  const TTabLink tabs[] = {
      {TTab::Home, {"Главная", "Home"}, IndexUrl(language)},
      {TTab::Volumes, VolumeKind.ListTitle, VolumeListUrl(language)},
      {TTab::Contests, ContestKind.ListTitle, ContestListUrl(language)},
      {TTab::Sections, SectionKind.ListTitle, SectionListUrl(language)},
      {TTab::Forums, {"Форумы", "Forums"}, ForumListUrl(language)},
      {TTab::Users, {"Участники", "Users"}, UserListUrl(TListContext::UsersByAccepts, 1, language)},
      {TTab::Print, {"Печать", "Print"}, PrintListUrl(language)},
      {TTab::Help, {"Помощь", "Help"}, HelpUrl(THelpQuestion::None, language)},
      {TTab::About, {"О системе", "About"}, AboutUrl(language)},
  };
  // The narrow first cell stands left of Home and takes its colour, so the two look like one tab.
  std::string html = fmt::format(R"(<table width="{}" cellspacing="0" cellpadding="0" border="0"><tbody><tr>)"
                                 R"(<td class="{}" align="center" valign="middle" width="5" height="25"></td>)",
                                 ChooseText("680", "550", language), TabClass(selected == TTab::Home));
  for (const TTabLink& link : tabs) {
    // Stepping to the neighbour by address works only because link is a reference into the array;
    // with a copy it would point elsewhere.
    const TTabLink* next = &link + 1 == std::end(tabs) ? nullptr : &link + 1;
    html += fmt::format(
        R"(<td class="{}" align="center" height="25">{}</td><td class="{}" width="10" height="25"></td>)",
        TabClass(link.Tab == selected), Link(link.Url, link.Caption.In(language)), EdgeClass(selected, link.Tab, next));
  }
  return html + "</tr></tbody></table>";
}

std::string LogoCell(TLanguage language) {
  // With rowspan 2 the cell also fills the left column of the second row, so that row must not
  // bring a cell of its own there.
  return fmt::format(R"(<td class="tabforemid" align="center" valign="middle" width="280" rowspan="2">)"
                     R"(<table width="250" cellspacing="1" cellpadding="4" border="0"><tbody><tr>)"
                     R"(<td class="tabforemid" align="left" valign="middle" width="10%">)"
                     R"(<img src="{}" alt="" width="225" height="45" border="0" /></td></tr></tbody></table></td>)",
                     ImageUrl("velmarion.png", language));
}

}  // namespace

// On the home page the logo takes the left cell of both rows.
std::string TabBarOpening(TTab selected, TLanguage language) {
  constexpr std::string_view BesideTabs =
      R"(<td class="tabbackmid" align="center" valign="middle" width="280" height="25">&nbsp;</td>)";
  // Holds the left column of the second row when no logo spans it; without it the content would
  // slide under the first column.
  constexpr std::string_view BesideHeading = "<td class=\"dark\" align=\"left\" valign=\"top\"></td>\r\n";
  const bool home = selected == TTab::Home;
  // Two tables stay open, each with its body, row and cell: the inner one for the content, within
  // the "dark" cell of the outer one. They have to be closed from the inside out after the
  // content. The logo's text is a temporary that lives until the formatting is done, so it can be
  // passed as a view.
  return fmt::format(R"(<table width="100%" cellspacing="0" cellpadding="0" border="0"><tbody><tr>{})"
                     R"(<td class="back" align="left" valign="middle">{}</td></tr><tr>{})"
                     R"(<td class="dark" align="left" valign="top">)"
                     R"(<table width="100%" cellspacing="2" cellpadding="8" border="0"><tbody><tr>)"
                     R"(<td class="dark" align="left" valign="top">)"
                     "\r\n",
                     home ? LogoCell(language) : BesideTabs, Tabs(selected, language), home ? "" : BesideHeading);
}

}  // namespace velmarion
