#pragma once

#include <string>
#include <string_view>

#include "modules/web/producers/unProducer.h"

namespace velmarion {

// One framed box of a page's side column: filled piece by piece, then written.
class TSideBox {
 public:
  enum class TTitle { Plain, Heading };

  TSideBox(TProducer& page, TText title, TTitle kind = TTitle::Plain)
      : Page(page), Title(page.Text(title)), Kind(kind) {}

  TSideBox& Add(std::string_view html);
  // Each ends its line; an item begins with a bullet.
  TSideBox& Line(std::string_view html) { return Add(html).Add(LineBreak); }
  TSideBox& Item(std::string_view html) { return Add(BulletLine(html)); }
  TSideBox& LinkItem(std::string_view url, TText caption) { return Item(Link(url, Page.Text(caption))); }
  // A link that asks first, and one that only explains why it does nothing.
  TSideBox& DeleteItem(std::string_view url, TText caption, TText question, std::string_view storedName);
  TSideBox& RefusedItem(TText caption, TText reason);

  void Write(std::string_view bodyClass = "lightgrad45") const;

 private:
  TProducer& Page;
  std::string Title;
  TTitle Kind;
  std::string Body;
};

constexpr TText AdminBoxTitle = {"Администратор", "Administrator"};
constexpr TText UserBoxTitle = {"Участник", "User"};
constexpr TText GuestBoxTitle = {"Гость", "Guest"};

}  // namespace velmarion
