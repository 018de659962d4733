"""Solutions as a Russian classroom writes them, with comments and texts in Russian, in every language of the site."""

from harness import FIRST_PROBLEM, Visitor, wait_until

# Each reads the two numbers of A+B and prints only their sum, as the problem asks.
SOURCES = {
    "C++ (GNU C++)": """// Сумма двух чисел
#include <iostream>
int main() {
  const char* hint = "Введите два числа";
  long long a, b;
  std::cin >> a >> b;
  std::cout << a + b << "\\n";
}
""",
    "Pascal (Free Pascal)": """{ Сумма двух чисел }
var a, b: Int64; hint: string;
begin
  hint := 'Введите два числа';
  ReadLn(a, b);
  WriteLn(a + b);
end.
""",
    "Java (Java Development Kit)": """import java.util.Scanner;
// Сумма двух чисел
public class solver {
  public static void main(String[] args) {
    String hint = "Введите два числа";
    Scanner in = new Scanner(System.in);
    System.out.println(in.nextLong() + in.nextLong());
  }
}
""",
    "C# .NET (Mono)": """using System;
// Сумма двух чисел
class Program {
  static void Main() {
    string hint = "Введите два числа";
    long a = long.Parse(Console.ReadLine()), b = long.Parse(Console.ReadLine());
    Console.WriteLine(a + b);
  }
}
""",
    "Python (Python)": """# Сумма двух чисел
hint = "Введите два числа"
a = int(input())
b = int(input())
print(a + b)
""",
    "Ruby (Ruby)": """# Сумма двух чисел
hint = "Введите два числа"
puts gets.to_i + gets.to_i
""",
    "PHP (PHP)": """<?php
// Сумма двух чисел
$hint = "Введите два числа";
echo (int)fgets(STDIN) + (int)fgets(STDIN), "\\n";
""",
}

EARLIER_LINES = {"python": '"/usr/bin/python3" solver.py', "ruby": '"/usr/bin/ruby" solver.rb'}


def test_a_solution_typed_in_russian_is_accepted_in_every_language(site, browser):
    browser.sign_in("User01", "47")
    for compiler, source in SOURCES.items():
        browser.open(f"problem-pid-{FIRST_PROBLEM:x}")
        browser.fill(asolversrctext=source, acompiler=compiler)
        browser.go("Submit")
        latest = "select FVERDICT from DATTEMPT order by FID desc rows 1"
        assert wait_until(lambda: (verdict := site.value(latest)) > 2 and verdict) == 12, compiler


def test_an_earlier_installation_reads_russian_too_and_keeps_the_lines_that_were_changed(new_site):
    site = new_site().start()
    site.stop()
    settings = site.log("velmarioncfg.xml")
    for syntax, line in EARLIER_LINES.items():
        start = settings.index("<ExecuteLine>", settings.index(f'syntax="{syntax}"')) + len("<ExecuteLine>")
        settings = settings[:start] + line + settings[settings.index("</ExecuteLine>", start):]
    own = ('<Compiler syntax="python" state="set"><CompilerName>Own</CompilerName><SourceFile>solver.py</SourceFile>'
           '<ExecuteLine>"/usr/bin/python3" -B solver.py</ExecuteLine></Compiler>')
    site.write("velmarioncfg.xml", settings.replace("</VelmarionConfiguration>", own + "</VelmarionConfiguration>"))
    site.start()

    user = Visitor.user01(site)
    for compiler in "Python (Python)", "Ruby (Ruby)":
        user.submit(FIRST_PROBLEM, SOURCES[compiler], compiler)
        assert user.wait_for_verdict(FIRST_PROBLEM) == "Accepted!", compiler
    user.submit(FIRST_PROBLEM, "print(int(input()) + int(input()))\n", "Python (Own)")
    assert user.wait_for_verdict(FIRST_PROBLEM) == "Accepted!"
    assert EARLIER_LINES["python"] in site.log("velmarioncfg.xml")
