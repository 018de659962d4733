/*
 * A lenient XML reader and its writer are tried on short documents: what is accepted, tidied or
 * dropped, how the output is laid out and how deep nesting may go.
 */
#include <gtest/gtest.h>

#include "modules/core/unXMLNode.h"

namespace velmarion {
namespace {

TEST(Xml, IsReadLeniently) {
  const auto root =
      LoadXMLNode("<?xml v?>\n< a x=\" 1 \"\n y=\"\" z='2'><!-- c --><B n=\"Ab/\"> &amp; </b></B><b/>t</a><z>");
  ASSERT_TRUE(root);
  // The value of x is trimmed; the empty y and the z in single quotes are dropped.
  EXPECT_EQ(std::vector(root->Attributes.begin(), root->Attributes.end()), std::vector<std::string>{"x=1"});
  // The comment counts as a child and comes first, so the two b elements are at 1 and 2. Names
  // match in either case, and the second closing tag of B is ignored.
  ASSERT_EQ(root->Children.size(), 3);
  EXPECT_EQ(root->FindChild("b"), &root->Children[1]);
  EXPECT_EQ(root->FindChildByAttribute("b", "N", "aB/"), &root->Children[1]);
  // A missing attribute equals an empty one, which is why this finds the element without n.
  EXPECT_EQ(root->FindChildByAttribute("b", "n", ""), &root->Children[2]);
  EXPECT_EQ(root->FindChild("z"), nullptr);
  // Entities stay as they were written, and the text of the root keeps the tags of its children.
  EXPECT_TRUE(root->Children[1].Text.starts_with("&amp;"));
  EXPECT_TRUE(root->Text.ends_with("</B><b/>t"));
  for (const char* nothing : {"", "text", "<?xml?>", "< "}) EXPECT_FALSE(LoadXMLNode(nothing)) << nothing;
}

TEST(Xml, IsWrittenOneChildToALine) {
  // Only direct children of the root get a line each; c stays on the line of b.
  TXMLNode root{.Name = "r", .Children = {{.Name = "a", .Text = "t"}, {.Name = "b", .Children = {{.Name = "c"}}}}};
  root.Attributes.Add("k", "v=w");
  std::string document;
  root.SaveToStream(document);
  EXPECT_EQ(document,
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
            "<r k=\"v=w\">\r\n  <a>t</a>\r\n  <b><c /></b>\r\n</r>\r\n");
  EXPECT_EQ(LoadXMLNode(document).value().Children.at(0).Text, "t");
}

TEST(Xml, NestsOnlySoDeep) {
  std::string document;
  // None of these elements is closed. Levels beyond the maximum must be dropped, or reading them
  // could use up the stack.
  for (int level = 0; level < 50000; ++level) document += "<a>";
  const auto root = LoadXMLNode(document);
  int depth = 0;
  for (const TXMLNode* node = root.value().FindChild("a"); node != nullptr; node = node->FindChild("a")) ++depth;
  EXPECT_EQ(depth, MaxXMLDepth);
}

}  // namespace
}  // namespace velmarion
