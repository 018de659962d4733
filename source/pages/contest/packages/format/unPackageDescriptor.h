// The descriptor of a package: the words that its writer and its reader share, and the problem's properties both ways.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "modules/core/unXMLNode.h"
#include "pages/contest/packages/format/unPackage.h"

namespace velmarion {

using TAttributeList = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The root, still without children.
TXMLNode NewDescriptor();
// The result is valid until the parent gets another child.
TXMLNode& AddElement(TXMLNode& parent, std::string_view name, TAttributeList attributes = {});

// The value of a "lang" attribute.
constexpr std::string_view LanguageKey(TLanguage language) { return language == TLanguage::Russian ? "ru" : "en"; }

// The names, the collections, the limits and the like: all but the files.
void WriteProperties(const TPackage& package, TXMLNode& descriptor);
// Changes only what the descriptor has an element for.
void ReadProperties(const TXMLNode& descriptor, TPackage& package);

}  // namespace velmarion
