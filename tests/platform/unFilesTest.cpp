/*
 * Checks whole-file reading and writing, directory listing and the loading of shared libraries,
 * with real files and the system's math library.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/unFiles.h"
#include "platform/unLibrary.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Files, AreWrittenAppendedAndReadWhole) {
  const TTemporaryDirectory directory;
  const std::string large(100000, 'x');
  WriteFile(directory / "b", large);
  EXPECT_TRUE(AppendToFile(directory / "b", "end"));
  EXPECT_EQ(ReadFile(directory / "b"), large + "end");
  // The second argument caps the bytes returned; a longer file is cut, not refused.
  EXPECT_EQ(ReadFile(directory / "b", 2), "xx");
  EXPECT_THROW(WriteFile(directory / "missing/file", ""), std::system_error);

  // Opening a FIFO for reading normally blocks until a writer comes; here the read has to return,
  // and with nothing.
  ASSERT_EQ(mkfifo((directory / "a").c_str(), 0600), 0);
  EXPECT_EQ(ReadFile(directory / "a"), std::nullopt);
  // ElementsAre checks the order too: "a" was made after "b" and still comes first.
  EXPECT_THAT(ListDirectory(directory.Path()), testing::ElementsAre("a", "b"));
}

TEST(Libraries, SayWhatIsMissing) {
  const TDynamicLibrary library("libm.so.6");
  double (*function)(double) = nullptr;
  library.Bind(function, "sqrt");
  EXPECT_EQ(function(9), 3);
  EXPECT_THAT([&] { library.Bind(function, "nil"); },
              ThrowsMessage<std::runtime_error>(StrEq("Can't find procedure nil in libm.so.6")));
  EXPECT_THAT([] { const TDynamicLibrary missing("libnil.so"); },
              ThrowsMessage<std::runtime_error>(StrEq("Can't load library libnil.so")));
}

}  // namespace
}  // namespace velmarion
