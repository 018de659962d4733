// The XML of the configuration file and of package descriptors: elements, double-quoted attributes and text, with no
// entities either way. A tree is a plain value and belongs to one thread at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unStringList.h"

namespace velmarion {

// Elements nested deeper are read as if they had no content.
constexpr int MaxXMLDepth = 32;

struct TXMLNode {
  std::string Name;
  TStringList Attributes;
  std::vector<TXMLNode> Children;
  // After loading: all that stood between the tags, the children's markup included, trimmed.
  std::string Text;

  // The first match or null. The case of A to Z is ignored, and a missing attribute counts as an empty one.
  const TXMLNode* FindChild(std::string_view name) const;
  const TXMLNode* FindChildByAttribute(std::string_view name, std::string_view attribute, std::string_view value) const;

  // Appends a document with this node as its root.
  void SaveToStream(std::string& out) const;
};

// The first element after the declaration, a comment counting as one. Malformed input gives what can be made of it.
std::optional<TXMLNode> LoadXMLNode(std::string_view document);

}  // namespace velmarion
