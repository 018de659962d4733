#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/web/startup/unCompilerDetection.h"
#include "modules/web/startup/unConfigurationFile.h"
#include "platform/unFiles.h"
#include "support/unUnprivilegedInstallation.h"

namespace velmarion {
namespace {

class TConfigurationTest : public testing::Test {
 protected:
  void StartWith(const std::string& elements) {
    WriteFile(Root / ConfigurationFileName, "<anything>" + elements + "</anything>");
    SetDefaultConfiguration(Root.Path());
    ReadConfigurationFile();
  }

  static std::vector<std::string> Entries(TSyntaxNumber syntax) {
    std::vector<std::string> names;
    for (const TCompiler& each : Compilers) {
      if (each.Syntax == syntax) names.push_back((each.Enabled ? "+" : "-") + each.CompilerName);
    }
    return names;
  }

  TUnprivilegedInstallation Root;
};

TEST_F(TConfigurationTest, TakesWhatItUnderstandsAndHoldsNoPasswordOfItsOwn) {
  StartWith(
      "<machine>7</machine><Machine>8</Machine><StrictSV>true</StrictSV><LaunchThreadKeeper>0</LaunchThreadKeeper>");
  EXPECT_EQ(Configuration.Machine, 7);
  EXPECT_FALSE(Configuration.StrictSV);
  EXPECT_FALSE(Configuration.LaunchThreadKeeper);
  EXPECT_EQ(Configuration.DatabaseFile, Root / "database/VELMARIONDB.FDB");
  EXPECT_EQ(Configuration.DatabasePassword + Configuration.InitialAdminPassword + Configuration.InitialUserPassword,
            "");

  for (const auto& [text, seconds] : {std::pair{"5", 10}, {"45", 45}, {"1000", 600}, {"soon", 10}}) {
    StartWith(std::string("<ScoreboardRefresh>") + text + "</ScoreboardRefresh>");
    EXPECT_EQ(Configuration.ScoreboardRefresh, seconds) << text;
  }
}

TEST_F(TConfigurationTest, TheFilesCompilersComeBeforeAndInsteadOfTheDetectedOnes) {
  for (const char* program : {"g++", "fpc", "javac", "mcs", "mono"}) WriteFile(Root / "bin/" + program, "");
  std::filesystem::create_directories(Root / "lib/mono/4.5");
  WriteFile(Root / "lib/mono/4.5/I18N.Other.dll", "");
  StartWith(R"(<Compiler syntax="pas" state="deny"><CompilerName>Free Pascal</CompilerName></Compiler>
               <Compiler syntax="cpp" state="set"><CompilerName>Own</CompilerName><ExecuteLine>a</ExecuteLine></Compiler>
               <Compiler syntax="cpp" state="deny"><CompilerName>Own</CompilerName></Compiler>
               <Compiler syntax="cpp" state="Set"><CompilerName>Bad state</CompilerName></Compiler>
               <Compiler syntax="c" state="set"><CompilerName>Bad syntax</CompilerName></Compiler>)");
  DetectCompilers(Root / "bin", Root / "lib");
  CountEnabledCompilers();

  using testing::ElementsAre;
  EXPECT_THAT(Entries(TSyntaxNumber::Cpp), ElementsAre("+Own", "+GNU C++", "-Clang", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::Pas), ElementsAre("-Free Pascal", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::Java), ElementsAre("-Java Development Kit", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::CsNet), ElementsAre("+Mono", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::VbNet), ElementsAre("-Unknown compiler"));
  EXPECT_EQ(GetSyntax(TSyntaxNumber::Cpp).EnabledCompilers, 2);

  // Without its Cyrillic code pages Mono still judges what is written in ASCII, and start-up says what it lacks.
  std::filesystem::remove(Root / "lib/mono/4.5/I18N.Other.dll");
  StartWith("");
  DetectCompilers(Root / "bin", Root / "lib");
  EXPECT_THAT(Entries(TSyntaxNumber::CsNet), ElementsAre("+Mono", "-Unknown compiler"));
  EXPECT_THAT(ReadFile(Root / ErrorLogName).value_or(""),
              testing::HasSubstr("Mono lacks " + Root / "lib/mono/4.5/I18N.Other.dll"));
}

// The interpreters' entries are written into the file at an installation's first start, and stay there.
TEST_F(TConfigurationTest, AnEarlierInstallationsInterpretersGetTodaysLinesUnlessTheyWereChanged) {
  std::string shipped;
  for (const char* name : {"python3", "ruby", "php"})
    shipped += Root.ReadCheckoutFile(std::string("installation/compilers/") + name + ".xml");
  StartWith(shipped);
  const std::vector<TCompiler> today = Compilers;
  ASSERT_EQ(today.size(), 3);

  const auto entry = [](std::string_view syntax, std::string_view line) {
    const bool python = syntax == "python";
    return fmt::format(R"(<Compiler syntax="{}" state="set"><CompilerName>{}</CompilerName>
                          <SourceFile>solver.{}</SourceFile><ExecuteLine>{}</ExecuteLine></Compiler>)",
                       syntax, python ? "Python" : "Ruby", python ? "py" : "rb", line);
  };
  for (const auto& [syntax, line] : EarlierInterpreterLines) {
    StartWith(entry(syntax == TSyntaxNumber::Python ? "python" : "ruby", line));
    ASSERT_EQ(Compilers.size(), 1);
    EXPECT_EQ(Compilers[0].ExecuteLine, std::ranges::find(today, syntax, &TCompiler::Syntax)->ExecuteLine) << line;
  }
  StartWith(entry("python", R"("/usr/bin/python3" -O solver.py)") +
            entry("ruby", R"("/usr/bin/ruby" solver.rb extra)"));
  ASSERT_EQ(Compilers.size(), 2);
  EXPECT_EQ(Compilers[0].ExecuteLine, R"("/usr/bin/python3" -O solver.py)");
  EXPECT_EQ(Compilers[1].ExecuteLine, R"("/usr/bin/ruby" solver.rb extra)");
}

}  // namespace
}  // namespace velmarion
