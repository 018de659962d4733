/*
 * Reads a small XML dialect into a tree of nodes and writes such a tree back. The reader consumes
 * one view of the document from front to back: ReadTag takes a tag with its attributes, while
 * ReadContent and ReadChildren call each other for what stands inside. Malformed input shortens or
 * bends the result instead of raising an error. Nodes own their strings, so a loaded tree does not
 * depend on the document.
 */
#include "modules/core/unXMLNode.h"

#include <fmt/core.h>

#include <algorithm>

#include "modules/core/text/unText.h"
#include "platform/unCodePage.h"

namespace velmarion {
namespace {

enum class TTagKind { Opening, Closing, SelfClosing };

struct TTag {
  TXMLNode Node;
  TTagKind Kind = TTagKind::Opening;
};

class TXMLReader {
 public:
  explicit TXMLReader(std::string_view document) : Rest(document) {}

  std::optional<TXMLNode> ReadRoot() {
    SkipDeclaration();
    std::optional<TTag> root = ReadTag();
    if (!root) return std::nullopt;
    ReadContent(*root, 0);
    return std::move(root->Node);
  }

 private:
  struct TScan {
    std::string_view Text;
    // The end of the document ends a tag, and so counts as ">".
    char Stop;
  };

  // Moves past the first of `stops`.
  TScan ScanTo(std::string_view stops) {
    // When nothing is found, find_first_of gives npos and the minimum turns it into the whole
    // rest; the same guard below keeps remove_prefix within the view.
    const size_t length = std::min(Rest.find_first_of(stops), Rest.size());
    const TScan scan{Rest.substr(0, length), length < Rest.size() ? Rest[length] : '>'};
    Rest.remove_prefix(std::min(length + 1, Rest.size()));
    return scan;
  }

  void SkipDeclaration() {
    const size_t start = Rest.find('<');
    const size_t end = Rest.find('>', start);
    // Without a "<" both start and end are npos, so Rest[start + 1] is read only when a ">" lies
    // behind the "<".
    if (end != std::string_view::npos && Rest[start + 1] == '?') Rest.remove_prefix(end + 1);
  }

  std::optional<TTag> ReadTag() {
    ScanTo("<");
    while (Rest.starts_with(' ')) Rest.remove_prefix(1);
    if (Rest.empty()) return std::nullopt;

    TTag tag;
    const TScan scan = ScanTo(" >");
    // A blank after the name means that attributes may follow. scan.Text stays usable meanwhile,
    // as it views the document itself and not the member Rest.
    for (bool open = scan.Stop == ' '; open;) open = ReadAttribute(tag);

    std::string& name = tag.Node.Name = Trim(scan.Text);
    // A slash stuck to the name, as in "br/", is taken off here; one after a blank is met by
    // ReadAttribute. A name that is only a slash is kept.
    if (name.size() > 1 && name.ends_with('/')) {
      name.pop_back();
      tag.Kind = TTagKind::SelfClosing;
    }
    if (name.size() > 1 && name.starts_with('/')) {
      name.erase(0, 1);
      tag.Kind = TTagKind::Closing;
    } else if (name.starts_with('!')) {
      tag.Kind = TTagKind::SelfClosing;
    }
    return tag;
  }

  // Returns whether the tag goes on.
  bool ReadAttribute(TTag& tag) {
    const TScan nameScan = ScanTo("=/>");
    const char stop = nameScan.Stop == '=' ? ScanTo("\"/>").Stop : nameScan.Stop;
    if (stop == '/') tag.Kind = TTagKind::SelfClosing;
    if (stop != '"') return stop != '>';

    const TScan valueScan = ScanTo("\">");
    const std::string name = Trim(nameScan.Text);
    const std::string value = Trim(valueScan.Text);
    // An attribute with an empty value is dropped, which lookups can't tell from a missing one.
    if (!name.empty() && !value.empty()) tag.Node.Attributes.Add(name, value);
    return valueScan.Stop != '>';
  }

  void ReadContent(TTag& tag, int depth) {
    const std::string_view content = Rest;
    const bool hasChildren = tag.Kind == TTagKind::Opening && depth < MaxXMLDepth;
    const std::string_view tail = hasChildren ? ReadChildren(tag.Node, depth) : content;
    // The text runs to the first "<" behind the last child. For "<a>x<b>y</b>z</a>" the content of
    // a has 14 characters, the tail "z</a>" has 5 and its "<" is at 1, so 14 - 5 + 1 = 10
    // characters are kept: "x<b>y</b>z".
    const size_t length = content.size() - tail.size() + std::min(tail.find('<'), tail.size());
    tag.Node.Text = Trim(content.substr(0, length));
  }

  // Reads through the parent's closing tag, skipping stray ones. Returns the document from the end of the last child
  // on.
  std::string_view ReadChildren(TXMLNode& parent, int depth) {
    while (true) {
      const std::string_view tail = Rest;
      std::optional<TTag> tag = ReadTag();
      // The end of the document closes the open elements, too. Names must match in case here,
      // unlike in FindChild.
      if (!tag || (tag->Kind == TTagKind::Closing && tag->Node.Name == parent.Name)) return tail;
      if (tag->Kind == TTagKind::Closing) continue;
      ReadContent(*tag, depth + 1);
      parent.Children.push_back(std::move(tag->Node));
    }
  }

  std::string_view Rest;
};

// The root and its children get lines of their own; whatever is deeper stays inline.
void WriteXMLNode(const TXMLNode& node, int depth, std::string& out) {
  out += fmt::format("{}<{}", TextIf(depth == 1, "  "), node.Name);
  for (const std::string& line : node.Attributes) {
    if (line.find('=') == std::string::npos) continue;
    out += fmt::format(R"( {}="{}")", TStringList::NameOf(line), TStringList::ValueOf(line));
  }
  if (node.Children.empty() && node.Text.empty()) {
    out += " />";
  } else {
    out += fmt::format(">{}{}", TextIf(depth == 0, CrLf), node.Text);
    for (const TXMLNode& child : node.Children) WriteXMLNode(child, depth + 1, out);
    out += fmt::format("</{}>", node.Name);
  }
  out += TextIf(depth <= 1, CrLf);
}

// The pointer goes into the vector, so a change to that vector can invalidate it.
const TXMLNode* FindAmong(const std::vector<TXMLNode>& nodes, auto matches) {
  const auto found = std::ranges::find_if(nodes, matches);
  return found == nodes.end() ? nullptr : &*found;
}

}  // namespace

const TXMLNode* TXMLNode::FindChild(std::string_view name) const {
  return FindAmong(Children, [&](const TXMLNode& child) { return SameText(child.Name, name); });
}

const TXMLNode* TXMLNode::FindChildByAttribute(std::string_view name, std::string_view attribute,
                                               std::string_view value) const {
  return FindAmong(Children, [&](const TXMLNode& child) {
    return SameText(child.Name, name) && SameText(child.Attributes.Value(attribute), value);
  });
}

void TXMLNode::SaveToStream(std::string& out) const {
  out.append(R"(<?xml version="1.0" encoding="windows-1251"?>)").append(CrLf);
  WriteXMLNode(*this, 0, out);
}

std::optional<TXMLNode> LoadXMLNode(std::string_view document) { return TXMLReader(document).ReadRoot(); }

}  // namespace velmarion
