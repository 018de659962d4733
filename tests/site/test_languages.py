"""Solutions as a Russian classroom writes them, with comments and texts in Russian, in every language of the site."""

import codecs

import pytest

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

# The same sums read from input.txt, as many schools' problems ask.
FROM_INPUT_FILE = {
    "C++ (GNU C++)": """// Сумма двух чисел из файла
#include <fstream>
#include <iostream>
int main() {
  std::ifstream in("input.txt");
  long long a, b;
  in >> a >> b;
  std::cout << a + b << "\\n";  // ответ
}
""",
    "Pascal (Free Pascal)": """{ Сумма двух чисел из файла }
var a, b: Int64; f: Text;
begin
  Assign(f, 'input.txt');
  Reset(f);
  Read(f, a, b);
  WriteLn(a + b);
end.
""",
    "Java (Java Development Kit)": """import java.io.File;
import java.util.Scanner;
// Сумма двух чисел из файла
public class solver {
  public static void main(String[] args) throws Exception {
    Scanner in = new Scanner(new File("input.txt"));
    System.out.println(in.nextLong() + in.nextLong());  // ответ
  }
}
""",
    "C# .NET (Mono)": """using System;
using System.IO;
// Сумма двух чисел из файла
class Program {
  static void Main() {
    string[] words = File.ReadAllText("input.txt").Split((char[])null, StringSplitOptions.RemoveEmptyEntries);
    Console.WriteLine(long.Parse(words[0]) + long.Parse(words[1]));
  }
}
""",
    "Python (Python)": """# Сумма двух чисел из файла
with open("input.txt") as numbers:
    print(sum(map(int, numbers.read().split())))
""",
    "Ruby (Ruby)": """# Сумма двух чисел из файла
puts File.read("input.txt").split.map(&:to_i).sum
""",
    "PHP (PHP)": """<?php
// Сумма двух чисел из файла
$words = preg_split('/\\s+/', trim(file_get_contents("input.txt")));
echo $words[0] + $words[1], "\\n";
""",
}
EXTENSIONS = {"C++ (GNU C++)": "cpp", "Pascal (Free Pascal)": "pas", "Java (Java Development Kit)": "java",
              "C# .NET (Mono)": "cs", "Python (Python)": "py", "Ruby (Ruby)": "rb", "PHP (PHP)": "php"}
ACCEPTED = 12


def verdict_of(site, attempt):
    """Once it is judged."""
    return wait_until(lambda: (verdict := site.value(f"select FVERDICT from DATTEMPT where FID = {attempt}")) > 2
                      and verdict)


EARLIER_LINES = {"python": '"/usr/bin/python3" solver.py', "ruby": '"/usr/bin/ruby" solver.rb'}


def test_a_solution_typed_in_russian_is_accepted_in_every_language(site, browser):
    browser.sign_in("User01", "47")
    for compiler, source in SOURCES.items():
        browser.open(f"problem-pid-{FIRST_PROBLEM:x}")
        browser.fill(asolversrctext=source, acompiler=compiler)
        browser.go("Submit")
        latest = "select FVERDICT from DATTEMPT order by FID desc rows 1"
        assert wait_until(lambda: (verdict := site.value(latest)) > 2 and verdict) == ACCEPTED, compiler


@pytest.mark.parametrize("mark", [b"", codecs.BOM_UTF8], ids=["UTF-8", "UTF-8 with a mark"])
def test_a_solution_uploaded_as_editors_save_it_is_accepted_in_every_language(site, user, mark):
    """Russian in comments and texts, saved in UTF-8 as most editors do, from standard input and from input.txt."""
    sent = [(compiler, user.submit(FIRST_PROBLEM, (f"сумма.{EXTENSIONS[compiler]}", mark + source.encode()), compiler))
            for sources in (SOURCES, FROM_INPUT_FILE) for compiler, source in sources.items()]
    assert [(compiler, verdict_of(site, attempt)) for compiler, attempt in sent] == [
        (compiler, ACCEPTED) for compiler, _ in sent]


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
