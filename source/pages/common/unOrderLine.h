// The line above a list that names its order and links to the others.
#pragma once

#include <initializer_list>
#include <string>

#include "modules/core/unListContext.h"
#include "modules/web/markup/unLocalMarkup.h"

namespace velmarion {

struct TOrderChoice {
  TListContext Order;
  TText Name;
  std::string Url;  // empty for an order that the visitor may not choose
};

std::string OrderLine(const TLocalMarkup& markup, TText opening, TListContext current,
                      std::initializer_list<TOrderChoice> choices);

}  // namespace velmarion
