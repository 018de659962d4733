#include <gmock/gmock.h>

#include "modules/web/http/unMultipart.h"

namespace velmarion {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::string Part(const std::string& attributes, const std::string& value) {
  return "--x\r\nContent-Disposition: form-data; " + attributes + "\r\n\r\n" + value + "\r\n";
}

TEST(Multipart, GivesEveryPartInOrder) {
  const std::string body = Part(R"(name="empty")", "") +
                           Part("name=\"file\"; filename=\"a b.txt\"\r\nContent-Type: text/plain", "1\r\n\r\n--\r\n") +
                           Part(R"(filename="name="; name="filename")", "2") + "--x--\r\n";
  EXPECT_THAT(SplitMultipart(body),
              ElementsAre(FieldsAre("empty", "", ""), FieldsAre("file", "a b.txt", "1\r\n\r\n--\r\n"),
                          FieldsAre("filename", "name=", "2")));
}

TEST(Multipart, LooksForNamesInThePartsOwnHeadersOnly) {
  const std::string source = "name = \"a\"; filename = \"input.txt\";\r\n\r\nint main() {}";
  const std::string body = Part(R"(name="source")", source) + Part("nameless", source) + "--x--\r\n";
  EXPECT_THAT(SplitMultipart(body), ElementsAre(FieldsAre("source", "", source)));
}

TEST(Multipart, StopsAtThePartThatIsNotWhole) {
  const std::string first = Part(R"(name="a")", "1");
  const std::string body = first + Part(R"(name="b")", "2");
  for (size_t size = 0; size <= body.size(); ++size) {
    const size_t wholeParts = size >= first.size() + std::string_view("--x").size() ? 1 : 0;
    EXPECT_EQ(SplitMultipart(std::string_view(body).substr(0, size)).size(), wholeParts) << size;
  }
  EXPECT_THAT(SplitMultipart("\r\n" + body), testing::IsEmpty());
}

}  // namespace
}  // namespace velmarion
