/*
 * Writes a configuration file into a temporary installation, reads it back and inspects the global
 * settings and the global list of compilers. A test calls StartWith first, which resets the
 * settings and reads the file; detection may then add the compilers found on disk, and counting
 * comes last. The order matters because entries from the file take precedence over detected ones.
 * The last test checks which stored command lines are replaced on reading and which are left
 * alone.
 */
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
  // May be called repeatedly within a test, each time starting over from the defaults. The
  // defaults are set before the file is read, so that an element which is absent or not understood
  // leaves its default in place. The name of the root element does not matter.
  void StartWith(const std::string& elements) {
    WriteFile(Root / ConfigurationFileName, "<anything>" + elements + "</anything>");
    SetDefaultConfiguration(Root.Path());
    ReadConfigurationFile();
  }

  // Lists one syntax's compilers in their order in the global list, with + for enabled and - for
  // disabled, so that a single comparison covers order, names and state.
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
  // The lower-case spelling is accepted, and the second element of the same name does not override
  // the first.
  EXPECT_EQ(Configuration.Machine, 7);
  // The word "true" does not switch a setting on.
  EXPECT_FALSE(Configuration.StrictSV);
  EXPECT_FALSE(Configuration.LaunchThreadKeeper);
  EXPECT_EQ(Configuration.DatabaseFile, Root / "database/VELMARIONDB.FDB");
  EXPECT_EQ(Configuration.DatabasePassword + Configuration.InitialAdminPassword + Configuration.InitialUserPassword,
            "");

  // Values are held between 10 and 600 seconds: 5 is raised to 10 and 1000 lowered to 600. Text
  // that is not a number gives 10.
  for (const auto& [text, seconds] : {std::pair{"5", 10}, {"45", 45}, {"1000", 600}, {"soon", 10}}) {
    StartWith(std::string("<ScoreboardRefresh>") + text + "</ScoreboardRefresh>");
    EXPECT_EQ(Configuration.ScoreboardRefresh, seconds) << text;
  }
}

TEST_F(TConfigurationTest, TheFilesCompilersComeBeforeAndInsteadOfTheDetectedOnes) {
  // Empty files are enough, since detection here goes by the presence of a program. There is no
  // clang and no java among them.
  for (const char* program : {"g++", "fpc", "javac", "mcs", "mono"}) WriteFile(Root / "bin/" + program, "");
  std::filesystem::create_directories(Root / "lib/mono/4.5");
  WriteFile(Root / "lib/mono/4.5/I18N.Other.dll", "");
  // Of two entries with the same syntax and name the first one counts, so Own stays enabled. The
  // state is compared in exact case, which rules out "Set", and an entry with an unknown syntax is
  // dropped.
  StartWith(R"(<Compiler syntax="pas" state="deny"><CompilerName>Free Pascal</CompilerName></Compiler>
               <Compiler syntax="cpp" state="set"><CompilerName>Own</CompilerName><ExecuteLine>a</ExecuteLine></Compiler>
               <Compiler syntax="cpp" state="deny"><CompilerName>Own</CompilerName></Compiler>
               <Compiler syntax="cpp" state="Set"><CompilerName>Bad state</CompilerName></Compiler>
               <Compiler syntax="c" state="set"><CompilerName>Bad syntax</CompilerName></Compiler>)");
  // Must follow the reading of the file: it adds to the list what the file has not already named,
  // and a later StartWith would begin the list anew.
  DetectCompilers(Root / "bin", Root / "lib");
  CountEnabledCompilers();

  using testing::ElementsAre;
  // Clang is listed but disabled because its program is absent. Each syntax ends with a disabled
  // "Unknown compiler", which detection adds: after StartWith alone the list holds just the file's
  // entries.
  EXPECT_THAT(Entries(TSyntaxNumber::Cpp), ElementsAre("+Own", "+GNU C++", "-Clang", "-Unknown compiler"));
  // The fpc program is there, but the file denies Free Pascal, so detection neither enables it nor
  // lists it twice.
  EXPECT_THAT(Entries(TSyntaxNumber::Pas), ElementsAre("-Free Pascal", "-Unknown compiler"));
  // The javac program alone does not enable the kit.
  EXPECT_THAT(Entries(TSyntaxNumber::Java), ElementsAre("-Java Development Kit", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::CsNet), ElementsAre("+Mono", "-Unknown compiler"));
  EXPECT_THAT(Entries(TSyntaxNumber::VbNet), ElementsAre("-Unknown compiler"));
  // Own from the file and the detected GNU C++; disabled entries are not counted.
  EXPECT_EQ(GetSyntax(TSyntaxNumber::Cpp).EnabledCompilers, 2);

  // Without its Cyrillic code pages Mono still judges what is written in ASCII, and start-up says what it lacks.
  std::filesystem::remove(Root / "lib/mono/4.5/I18N.Other.dll");
  // An empty configuration drops the entries read above, so what follows comes from detection
  // alone.
  StartWith("");
  DetectCompilers(Root / "bin", Root / "lib");
  EXPECT_THAT(Entries(TSyntaxNumber::CsNet), ElementsAre("+Mono", "-Unknown compiler"));
  // If no log was written, value_or gives an empty text and the expectation fails with a readable
  // message.
  EXPECT_THAT(ReadFile(Root / ErrorLogName).value_or(""),
              testing::HasSubstr("Mono lacks " + Root / "lib/mono/4.5/I18N.Other.dll"));
}

// The interpreters' entries are written into the file at an installation's first start, and stay there: these are the
// lines that the installations of each earlier version were given.
TEST_F(TConfigurationTest, AnEarlierInstallationsInterpretersGetTodaysLinesUnlessTheyWereChanged) {
  // Each shipped file holds one entry, so the three can be joined and placed under a single root
  // element.
  std::string shipped;
  for (const char* name : {"python3", "ruby", "php"})
    shipped += Root.ReadCheckoutFile(std::string("installation/compilers/") + name + ".xml");
  StartWith(shipped);
  // A copy, because every later StartWith replaces the global list.
  const std::vector<TCompiler> today = Compilers;
  ASSERT_EQ(today.size(), 3);

  // Builds an entry around a stored line. The line goes in unescaped, so the reader must also cope
  // with the bare && of the Ruby lines.
  const auto entry = [](std::string_view syntax, std::string_view line) {
    const bool python = syntax == "python";
    return fmt::format(R"(<Compiler syntax="{}" state="set"><CompilerName>{}</CompilerName>
                          <SourceFile>solver.{}</SourceFile><ExecuteLine>{}</ExecuteLine></Compiler>)",
                       syntax, python ? "Python" : "Ruby", python ? "py" : "rb", line);
  };
  // The lines must stay exactly as they are, since one changed character would make them a line of
  // the user's own. The delimiter "line" is needed because the texts contain a bracket followed by
  // a quote, which would end a plain raw string. The bytes 239, 187 and 191 in Ruby are the ef bb
  // bf of Python, the UTF-8 byte order mark. The last Ruby line looks for __END__ before
  // converting the text, because the offset serves as a position in the file.
  const std::pair<TSyntaxNumber, std::string_view> stored[] = {
      {TSyntaxNumber::Python, R"("/usr/bin/python3" solver.py)"},
      {TSyntaxNumber::Ruby, R"("/usr/bin/ruby" solver.rb)"},
      {TSyntaxNumber::Python,
       R"line("/usr/bin/python3" -c "import sys;sys.argv[0]=__file__='solver.py';[f.reconfigure(encoding='cp1251') for f in (sys.stdin,sys.stdout,sys.stderr)];del sys;exec(compile(open(__file__,'rb').read().decode('cp1251','replace'),__file__,'exec'))")line"},
      {TSyntaxNumber::Ruby,
       R"line("/usr/bin/ruby" -E Windows-1251 -e "$0='solver.rb';eval('# encoding: Windows-1251'+10.chr+File.read($0),TOPLEVEL_BINDING,$0,0)")line"},
      {TSyntaxNumber::Python,
       R"line("/usr/bin/python3" -c "import sys;sys.argv[0]=__file__='solver.py';[f.reconfigure(encoding='cp1251') for f in (sys.stdin,sys.stdout,sys.stderr)];del sys;exec(compile(open(__file__,'rb').read().removeprefix(b'\xef\xbb\xbf').decode('cp1251','replace'),__file__,'exec'))")line"},
      {TSyntaxNumber::Ruby,
       R"line("/usr/bin/ruby" -E Windows-1251 -e "$0='solver.rb';eval('# encoding: Windows-1251'+10.chr+File.binread($0).delete_prefix(239.chr+187.chr+191.chr),TOPLEVEL_BINDING,$0,0)")line"},
      {TSyntaxNumber::Python,
       R"line("/usr/bin/python3" -c "import sys,io,re,codecs,encodings,builtins;n=sys.argv[0]=__file__='solver.py';codecs.register_error('windows-1251',lambda e:(''.join(chr(56320+b) for b in e.object[e.start:e.end]) if isinstance(e,UnicodeDecodeError) else bytes(ord(c)-56320 if ord(c) in range(56448,56576) else 63 for c in e.object[e.start:e.end]),e.end));[f.reconfigure(encoding='cp1251',errors=r) for f,r in ((sys.stdin,'windows-1251'),(sys.stdout,'windows-1251'),(sys.stderr,'backslashreplace'))];builtins.open=io.open=lambda f,mode='r',buffering=-1,encoding=None,errors=None,*a,o=io.open,**k:o(f,mode,buffering,*(('cp1251',errors or 'windows-1251') if 'b' not in mode and encoding in (None,'locale') else (encoding,errors)),*a,**k);io.text_encoding=lambda e,s=2:'locale' if e is None else e;sys.excepthook=lambda t,v,b,h=sys.excepthook:h(t,v.with_traceback(b and b.tb_next),b and b.tb_next);f=open(n,'rb');s=f.read();f.close();d=re.match(rb'[ \t\f]*#[^\r\n]*?coding[:=][ \t]*([-\w.]+)',s) or re.match(rb'[ \t\f]*(?:#[^\r\n]*)?\r?\n[ \t\f]*#[^\r\n]*?coding[:=][ \t]*([-\w.]+)',s);d=d and encodings.search_function(d[1].decode());c=compile(s if d and not any(ord(x) in range(56448,56576) for x in d.decode(s,'surrogateescape')[0]) else s.decode('cp1251','replace'),n,'exec');del sys,io,re,codecs,encodings,builtins,n,f,s,d;exec(globals().pop('c'))")line"},
      {TSyntaxNumber::Ruby,
       R"line("/usr/bin/ruby" -E Windows-1251 -e "->{$0='solver.rb';s=File.binread($0);d=s[/\A(?:#!.*\n)?#.*coding[:=][ \t]*([\w.-]+)/,1];e=Encoding.find(d) rescue nil;s=s.force_encoding(e).encode('Windows-1251',invalid: :replace,undef: :replace) if e&&s.dup.force_encoding(e).valid_encoding?;i=s.b=~/^__END__\r?(\n|\z)/&&$~.end(0);Object.const_set(:DATA,File.open($0).tap{|f|f.pos=i}) if i;begin;eval('# encoding: Windows-1251'+10.chr+s.force_encoding('Windows-1251'),TOPLEVEL_BINDING,$0,0);rescue Exception=>x;b=x.backtrace&.grep_v(/\A-e:/);abort x.message if x.is_a?(SyntaxError)&&b==[];x.set_backtrace(b) if b;raise x;end}.()")line"},
      {TSyntaxNumber::Ruby,
       R"line("/usr/bin/ruby" -E Windows-1251 -e "->{$0='solver.rb';s=File.binread($0);i=s=~/^__END__\r?(\n|\z)/&&$~.end(0);d=s[/\A(?:#!.*\n)?#.*coding[:=][ \t]*([\w.-]+)/,1];e=Encoding.find(d) rescue nil;s=s.force_encoding(e).encode('Windows-1251',invalid: :replace,undef: :replace) if e&&s.dup.force_encoding(e).valid_encoding?;Object.const_set(:DATA,File.open($0).tap{|f|f.pos=i}) if i;begin;eval('# encoding: Windows-1251'+10.chr+s.force_encoding('Windows-1251'),TOPLEVEL_BINDING,$0,0);rescue Exception=>x;b=x.backtrace&.grep_v(/\A-e:/);abort x.message if x.is_a?(SyntaxError)&&b==[];x.set_backtrace(b) if b;raise x;end}.()")line"},
  };
  for (const auto& [syntax, line] : stored) {
    StartWith(entry(syntax == TSyntaxNumber::Python ? "python" : "ruby", line));
    ASSERT_EQ(Compilers.size(), 1);
    // Whichever line was stored, reading the file must yield the line that is shipped for that
    // syntax.
    EXPECT_EQ(Compilers[0].ExecuteLine, std::ranges::find(today, syntax, &TCompiler::Syntax)->ExecuteLine) << line;
  }
  // An added option or argument makes the line differ from the stored ones, so it counts as the
  // user's choice and is kept to the letter.
  StartWith(entry("python", R"("/usr/bin/python3" -O solver.py)") +
            entry("ruby", R"("/usr/bin/ruby" solver.rb extra)"));
  ASSERT_EQ(Compilers.size(), 2);
  EXPECT_EQ(Compilers[0].ExecuteLine, R"("/usr/bin/python3" -O solver.py)");
  EXPECT_EQ(Compilers[1].ExecuteLine, R"("/usr/bin/ruby" solver.rb extra)");
}

}  // namespace
}  // namespace velmarion
