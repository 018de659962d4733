/*
 * Runs one sample program per language under the runner that its syntax selects, and compares the
 * verdicts with those its behaviour deserves. A row of Languages gives the compile and execute
 * lines; the test places the source, compiles it if need be, and then runs the result again and
 * again with one word that tells it how to behave. The source and the compiled products stay in
 * the fixture's list of files, so one compilation serves all the runs.
 */
#include "modules/judge/runners/unRunnerFixture.h"

namespace velmarion {
namespace {

struct TLanguageCase {
  std::string Extension;
  TSyntaxNumber Syntax;
  std::string CompileLine;
  std::string ExecuteLine;
  // The last line of the report after an uncaught exception, without its line break.
  std::string UncaughtReport;
};

// GoogleTest finds this by its name and shows the extension in place of the bytes of the struct.
void PrintTo(const TLanguageCase& language, std::ostream* out) { *out << language.Extension; }

class RealRuntime : public TRunnerFixture, public testing::WithParamInterface<TLanguageCase> {
 protected:
  // Returns a reference to the fixture's own runner, so the test below can tell runners apart by
  // address.
  TDebugger& Runner() {
    switch (GetRuntimeClass(GetParam().Syntax)) {
      case TRuntimeClass::Native: return Native;
      case TRuntimeClass::JavaVM: return JavaVM;
      case TRuntimeClass::DotNet: return DotNet;
      default: return Custom;
    }
  }

  TVerdict Behave(const std::string& way) {
    Runner().Syntax = GetParam().Syntax;
    return Run(Runner(), GetParam().ExecuteLine + " " + way);
  }

  std::string Streams() const { return Report() + Read("stdout") + Read("stderr"); }
};

// One test for each language, since compiling is what takes the time.
TEST_P(RealRuntime, IsBlamedForWhatTheSolutionDoesAndNothingElse) {
  const TLanguageCase& language = GetParam();
  Place("behaves_as_told." + language.Extension, "solver." + language.Extension);
  // Interpreted languages have no compile line and run the placed source itself.
  if (!language.CompileLine.empty()) {
    Compile(language.CompileLine);
    ASSERT_FALSE(Native.Products.empty()) << Streams();
  }

  for (const bool strict : {false, true}) {
    Configuration.StrictSV = strict;
    EXPECT_EQ(Behave("honest"), VAccept);
    // input.txt holds 40 and stdin holds 2, hence 42. The report and stderr are part of the
    // comparison, so both must be empty.
    EXPECT_EQ(Streams(), "42\n");
    EXPECT_LT(Runner().MemoryUsed, 64 * 1024);

    EXPECT_EQ(Behave("throw"), VRejectRE) << Streams();
    EXPECT_THAT(Report(), testing::EndsWith(": RUNTIME ERROR!\r\n" + language.UncaughtReport + "\r\n"));
  }
  // The loop leaves StrictSV on, so the runs from here on are under the strict policy.
  EXPECT_EQ(Behave("grow"), VRejectML) << Streams();
  EXPECT_EQ(Behave("huge"), VRejectML) << Streams();
  if (&Runner() == &JavaVM || &Runner() == &DotNet) {
    EXPECT_EQ(Behave("connect"), VRejectSV) << Streams();
  }
}

const TLanguageCase Languages[] = {
    {"cpp", TSyntaxNumber::Cpp, "g++ -osolver.exe solver.cpp", "solver.exe",
     "ExceptionCode = cCppException / cCppException"},
    {"dpr", TSyntaxNumber::Pas, "fpc -Sh -Sd -osolver.exe solver.dpr", "solver.exe",
     "ExceptionCode = cDelphiException / cDelphiException"},
    {"java", TSyntaxNumber::Java, "javac solver.java",
     "java -XX:+UseSerialGC -Xms8m -Xmn4m -XX:-UsePerfData -XX:+ExitOnOutOfMemoryError -Xss32m solver", "ExitCode = 1"},
    {"cs", TSyntaxNumber::CsNet, "mcs -out:solver.exe solver.cs", "mono solver.exe",
     "ExceptionCode = 1 (0x00000001) / 1 (0x00000001)"},
    {"py", TSyntaxNumber::Python, "", "/usr/bin/python3 solver.py", "1 (0x00000001) / 1 (0x00000001)"},
    {"rb", TSyntaxNumber::Ruby, "", "ruby solver.rb", "1 (0x00000001) / 1 (0x00000001)"},
    {"php", TSyntaxNumber::Php, "", "php solver.php", "255 (0x000000FF) / 255 (0x000000FF)"},
};

INSTANTIATE_TEST_SUITE_P(, RealRuntime, testing::ValuesIn(Languages));

}  // namespace
}  // namespace velmarion
