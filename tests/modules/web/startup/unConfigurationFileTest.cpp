#include <gmock/gmock.h>

#include "modules/core/unConfiguration.h"
#include "modules/web/startup/unCompilerDetection.h"
#include "modules/web/startup/unConfigurationFile.h"
#include "platform/unFiles.h"
#include "support/unTemporaryDirectory.h"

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

  TTemporaryDirectory Root;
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
  for (const char* program : {"g++", "fpc", "javac", "mcs", "mono"}) WriteFile(Root / program, "");
  StartWith(R"(<Compiler syntax="pas" state="deny"><CompilerName>Free Pascal</CompilerName></Compiler>
               <Compiler syntax="cpp" state="set"><CompilerName>Own</CompilerName><ExecuteLine>a</ExecuteLine></Compiler>
               <Compiler syntax="cpp" state="deny"><CompilerName>Own</CompilerName></Compiler>
               <Compiler syntax="cpp" state="Set"><CompilerName>Bad state</CompilerName></Compiler>
               <Compiler syntax="c" state="set"><CompilerName>Bad syntax</CompilerName></Compiler>)");
  DetectCompilers(Root.Path());
  CountEnabledCompilers();

  using testing::ElementsAre;
  EXPECT_THAT(Entries(TSyntaxNumber::Cpp), ElementsAre("+Own", "+GNU C++", "-Clang", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::Pas), ElementsAre("-Free Pascal", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::Java), ElementsAre("-Java Development Kit", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::CsNet), ElementsAre("+Mono", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::VbNet), ElementsAre("-Unknown compiler"));
  EXPECT_EQ(GetSyntax(TSyntaxNumber::Cpp).EnabledCompilers, 2);
}

}  // namespace
}  // namespace velmarion
