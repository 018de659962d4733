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
    // and Ruby's program had no DATA. The first two took a byte order mark for text.
    {TSyntaxNumber::Python,
     R"line("/usr/bin/python3" -c "import sys;sys.argv[0]=__file__='solver.py';[f.reconfigure(encoding='cp1251') for f in (sys.stdin,sys.stdout,sys.stderr)];del sys;exec(compile(open(__file__,'rb').read().decode('cp1251','replace'),__file__,'exec'))")line"},
    {TSyntaxNumber::Ruby,
     R"line("/usr/bin/ruby" -E Windows-1251 -e "$0='solver.rb';eval('# encoding: Windows-1251'+10.chr+File.read($0),TOPLEVEL_BINDING,$0,0)")line"},
    {TSyntaxNumber::Python,
     R"line("/usr/bin/python3" -c "import sys;sys.argv[0]=__file__='solver.py';[f.reconfigure(encoding='cp1251') for f in (sys.stdin,sys.stdout,sys.stderr)];del sys;exec(compile(open(__file__,'rb').read().removeprefix(b'\xef\xbb\xbf').decode('cp1251','replace'),__file__,'exec'))")line"},
    {TSyntaxNumber::Ruby,
     R"line("/usr/bin/ruby" -E Windows-1251 -e "$0='solver.rb';eval('# encoding: Windows-1251'+10.chr+File.binread($0).delete_prefix(239.chr+187.chr+191.chr),TOPLEVEL_BINDING,$0,0)")line"},
    // This one gave DATA from the wrong place to a program that declared an encoding and held letters beyond ASCII
    // before its end.
    {TSyntaxNumber::Ruby,
     R"line("/usr/bin/ruby" -E Windows-1251 -e "->{$0='solver.rb';s=File.binread($0);d=s[/\A(?:#!.*\n)?#.*coding[:=][ \t]*([\w.-]+)/,1];e=Encoding.find(d) rescue nil;s=s.force_encoding(e).encode('Windows-1251',invalid: :replace,undef: :replace) if e&&s.dup.force_encoding(e).valid_encoding?;i=s.b=~/^__END__\r?(\n|\z)/&&$~.end(0);Object.const_set(:DATA,File.open($0).tap{|f|f.pos=i}) if i;begin;eval('# encoding: Windows-1251'+10.chr+s.force_encoding('Windows-1251'),TOPLEVEL_BINDING,$0,0);rescue Exception=>x;b=x.backtrace&.grep_v(/\A-e:/);abort x.message if x.is_a?(SyntaxError)&&b==[];x.set_backtrace(b) if b;raise x;end}.()")line"},
    // These wrote everything through the code page's slow encoder, Python's open() took no argument by name, and a Ruby
    // program could not return from its top level.
    {TSyntaxNumber::Python,
     R"line("/usr/bin/python3" -c "import sys,io,re,codecs,encodings,builtins;n=sys.argv[0]=__file__='solver.py';codecs.register_error('windows-1251',lambda e:(''.join(chr(56320+b) for b in e.object[e.start:e.end]) if isinstance(e,UnicodeDecodeError) else bytes(ord(c)-56320 if ord(c) in range(56448,56576) else 63 for c in e.object[e.start:e.end]),e.end));[f.reconfigure(encoding='cp1251',errors=r) for f,r in ((sys.stdin,'windows-1251'),(sys.stdout,'windows-1251'),(sys.stderr,'backslashreplace'))];builtins.open=io.open=lambda f,mode='r',buffering=-1,encoding=None,errors=None,*a,o=io.open,**k:o(f,mode,buffering,*(('cp1251',errors or 'windows-1251') if 'b' not in mode and encoding in (None,'locale') else (encoding,errors)),*a,**k);io.text_encoding=lambda e,s=2:'locale' if e is None else e;sys.excepthook=lambda t,v,b,h=sys.excepthook:h(t,v.with_traceback(b and b.tb_next),b and b.tb_next);f=open(n,'rb');s=f.read();f.close();d=re.match(rb'[ \t\f]*#[^\r\n]*?coding[:=][ \t]*([-\w.]+)',s) or re.match(rb'[ \t\f]*(?:#[^\r\n]*)?\r?\n[ \t\f]*#[^\r\n]*?coding[:=][ \t]*([-\w.]+)',s);d=d and encodings.search_function(d[1].decode());c=compile(s if d and not any(ord(x) in range(56448,56576) for x in d.decode(s,'surrogateescape')[0]) else s.decode('cp1251','replace'),n,'exec');del sys,io,re,codecs,encodings,builtins,n,f,s,d;exec(globals().pop('c'))")line"},
    {TSyntaxNumber::Ruby,
     R"line("/usr/bin/ruby" -E Windows-1251 -e "->{$0='solver.rb';s=File.binread($0);i=s=~/^__END__\r?(\n|\z)/&&$~.end(0);d=s[/\A(?:#!.*\n)?#.*coding[:=][ \t]*([\w.-]+)/,1];e=Encoding.find(d) rescue nil;s=s.force_encoding(e).encode('Windows-1251',invalid: :replace,undef: :replace) if e&&s.dup.force_encoding(e).valid_encoding?;Object.const_set(:DATA,File.open($0).tap{|f|f.pos=i}) if i;begin;eval('# encoding: Windows-1251'+10.chr+s.force_encoding('Windows-1251'),TOPLEVEL_BINDING,$0,0);rescue Exception=>x;b=x.backtrace&.grep_v(/\A-e:/);abort x.message if x.is_a?(SyntaxError)&&b==[];x.set_backtrace(b) if b;raise x;end}.()")line"},
};

}  // namespace velmarion
