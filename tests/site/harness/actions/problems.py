from ..client import id_in
from .attempts import listed_ids


class ProblemActions:
    def create_problem(self, name, contest=0, section=1, volume=0, **fields):
        page = self.fill(f"problemcreate-cid-{contest:x}-sid-{section:x}-vid-{volume:x}", pnameen=name, **fields)
        return id_in(page.location, "pid")

    def write_statement(self, problem, html, language="en"):
        page = self.fill(f"problemstatement{language}-pid-{problem:x}", **{f"pstatement{language}text": html})
        assert id_in(page.location, "pid") == problem

    def add_test(self, problem, number, given, expected):
        """Returns the test's id."""
        page = self.fill(f"testcreate-pid-{problem:x}", tinputtxt=(f"{number}.in", given),
                         tpatterntxt=(f"{number}.out", expected))
        assert id_in(page.location, "pid") == problem
        return max(listed_ids(self.get(f"testlist-pid-{problem:x}"), "m_testinputtxtoutputtxt"))

    def add_figure(self, problem, number, picture):
        page = self.fill(f"figurecreate-pid-{problem:x}", fimageru=(f"figure{number}.png", picture))
        assert id_in(page.location, "pid") == problem

    def set_ready(self, problem, ready=True):
        assert self.fill(f"problemprops1-pid-{problem:x}", preadiness=2 if ready else None).location

    def create_sum_problem(self, name, **fields):
        """A problem that is Ready and accepts SUM."""
        problem = self.create_problem(name, **fields)
        self.add_test(problem, 1, "2 3\n", "5\n")
        self.add_checker(problem)
        assert self.wait_for_checker(problem) == "Approved!"
        self.set_ready(problem)
        return problem
