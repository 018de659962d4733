import re

from ..client import id_in
from ..site import wait_until

SUM = '#include <cstdio>\nint main() { long long a, b; scanf("%lld %lld", &a, &b); printf("%lld\\n", a + b); }\n'
DIFFERENCE = SUM.replace("a + b", "a - b")
EXACT_CHECKER = """#include <fstream>
#include <iterator>
#include <string>
#include <vector>
std::vector<std::string> Words(const char* name) {
  std::ifstream file(name);
  return {std::istream_iterator<std::string>(file), {}};
}
int main() { return Words("output.txt") == Words("pattern.txt") ? 0xAC : 0xAB; }
"""


def listed_ids(page, prefix="m_attempt"):
    """The ids of a table's submissions, checkers or print jobs, from top to bottom."""
    return [int(found, 16) for found in re.findall(rf'id="{prefix}_box1_([0-9a-f]+)"', page.html)]


class AttemptActions:
    """A source is a text, or a pair of a file name and content. A compiler is named by the beginning of its option."""

    def problem_watch(self, problem):
        """The first visit to a problem makes the visitor's watch."""
        return id_in(self.get(f"problem-pid-{problem:x}").html, "pwid")

    def send_source(self, page, field, source, compiler=None):
        page = self.get(page) if isinstance(page, str) else page
        take = "file" if isinstance(source, tuple) else "text"
        fields = {field + take: source, "take": take}
        if compiler:
            option = next(each for each in page.soup.select("option") if each.get_text().startswith(compiler))
            fields[option.parent["name"]] = option["value"]
        return self.fill(page, **fields)

    def _judged(self, path):
        """The table, once it has stopped reloading itself."""
        return wait_until(lambda: "loadDocument(u, oid)" not in (page := self.get(path)).html and page)

    def submit(self, problem, source=SUM, compiler="C++ ("):
        """Returns the submission's id."""
        watch = self.problem_watch(problem)
        answer = self.send_source(f"attemptcreate-pwid-{watch:x}", "asolversrc", source, compiler)
        assert id_in(answer.location, "pid") == problem
        return listed_ids(self.get(f"attemptlist-pwid-{watch:x}"))[0]

    def wait_for_verdict(self, problem):
        """The verdict of the visitor's latest submission, once all of them are judged."""
        table = self._judged(f"attemptlist-pwid-{self.problem_watch(problem):x}")
        return table.soup.select("td.lightgrad45")[1].get_text()

    def add_checker(self, problem, source=EXACT_CHECKER, compiler="C++ ("):
        """Returns the checker's id."""
        self.problem_watch(problem)
        answer = self.send_source(f"judgecreate-pid-{problem:x}", "jcheckersrc", source, compiler)
        assert id_in(answer.location, "pid") == problem
        return listed_ids(self.get(f"judgelist-pid-{problem:x}"), "m_judge")[0]

    def wait_for_checker(self, problem):
        """The verdict of the latest checker, once all of them are built."""
        return self._judged(f"judgelist-pid-{problem:x}").soup.select("td.lightgrad45")[1].get_text()

    def print_text(self, source):
        """Returns the job's id."""
        assert self.send_source("printlist", "psolversrc", source).location.endswith("/printlist")
        return listed_ids(self.get("printlist"), "m_printsolversrc")[0]
