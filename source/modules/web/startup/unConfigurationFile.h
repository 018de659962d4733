// Fills Configuration, Compilers and the counts in Syntaxes. For start-up, before any other thread runs.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unSyntax.h"

namespace velmarion {

constexpr std::string_view ConfigurationFileName = "velmarioncfg.xml";

// `rootDirectory` ends in "/".
void SetDefaultConfiguration(const std::string& rootDirectory);
// A missing file leaves the defaults, and so does whatever in it is not understood. Throws when it cannot be read.
void ReadConfigurationFile();
// Of two entries with one id the first stays, so the file's entries replace or deny the detected ones.
void AddCompiler(TCompiler compiler);
void CountEnabledCompilers();

// The interpreters' lines that earlier installations were given, which an installation's file still holds. Each is
// read as the line that a new installation gets.
struct TEarlierLine {
  TSyntaxNumber Syntax;
  std::string_view Line;
};

inline constexpr TEarlierLine EarlierInterpreterLines[] = {
    // These read a source as UTF-8 and wrote in the locale's code page.
    {TSyntaxNumber::Python, R"("/usr/bin/python3" solver.py)"},
    {TSyntaxNumber::Ruby, R"("/usr/bin/ruby" solver.rb)"},
    // These read every source in windows-1251, whatever it declared; Python's streams lost what the code page lacks,
    // and Ruby's program had no DATA.
    {TSyntaxNumber::Python,
     R"line("/usr/bin/python3" -c "import sys;sys.argv[0]=__file__='solver.py';[f.reconfigure(encoding='cp1251') for f in (sys.stdin,sys.stdout,sys.stderr)];del sys;exec(compile(open(__file__,'rb').read().removeprefix(b'\xef\xbb\xbf').decode('cp1251','replace'),__file__,'exec'))")line"},
    {TSyntaxNumber::Ruby,
     R"line("/usr/bin/ruby" -E Windows-1251 -e "$0='solver.rb';eval('# encoding: Windows-1251'+10.chr+File.binread($0).delete_prefix(239.chr+187.chr+191.chr),TOPLEVEL_BINDING,$0,0)")line"},
};

}  // namespace velmarion
