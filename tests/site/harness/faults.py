"""Submissions to the first problem that know their own verdicts, and what must hold of them whatever happens."""

import concurrent.futures
import itertools
import os
import signal
import threading

import requests

from .processes import descendants, is_running, status
from .site import CHECKOUT, wait_until
from .visitor import FIRST_PROBLEM, Visitor

SAMPLES = CHECKOUT / "tests/site/samples/faults"
WAITING, WAITING_FOR_COMPILER, CHECKING, WRONG_ANSWER, ACCEPTED = 0, 1, 2, 11, 12
COMPILERS = {"cpp": "C++ (GNU", "dpr": "Pascal (Free"}


def expected_verdict(name):
    return ACCEPTED if "accepted" in name else WRONG_ANSWER


def participants(site):
    admin = Visitor.admin(site)
    return [admin.create_user(name) for name in ("Ann", "Bob", "Eve", "Joe")]


class Submissions:
    """Remembers which of them the site has acknowledged. Each is known by its file name, a sample's after a number."""

    def __init__(self, site):
        self.site = site
        self.numbers = itertools.count(1)
        self.forms = {}
        self.acknowledged = []
        self.failures = []

    def send(self, author, sample):
        """Returns the site's answer, or None if there was none."""
        name = f"{next(self.numbers)}-{sample}"
        source = name, (SAMPLES / sample).read_bytes()
        try:
            if author not in self.forms:
                self.forms[author] = author.get(f"attemptcreate-pwid-{author.problem_watch(FIRST_PROBLEM):x}")
            answer = author.send_source(self.forms[author], "asolversrc", source, COMPILERS[sample.partition(".")[2]])
        except requests.RequestException as failure:
            self.failures.append(failure)
            return None
        if "/problem-" in (answer.location or ""):
            self.acknowledged.append(name)
        else:
            self.failures.append(answer)
        return answer

    def wait_for_more(self, count=20):
        goal = len(self.acknowledged) + count
        wait_until(lambda: len(self.acknowledged) >= goal)

    def verdicts(self):
        """Of all that is stored, by name. Fails if anything acknowledged is lost, doubled, cut short or misjudged."""
        acknowledged = set(self.acknowledged)
        rows = self.site.sql("select FSOLVERSRCFN, FVERDICT, octet_length(FSOLVERSRC) from DATTEMPT order by FID")
        for name, verdict, size in rows:
            assert size == (SAMPLES / name.partition("-")[2]).stat().st_size, name
            assert verdict <= CHECKING or verdict == expected_verdict(name), (name, verdict)
        verdicts = {name: verdict for name, verdict, _ in rows}
        assert len(verdicts) == len(rows) and acknowledged <= verdicts.keys()
        return verdicts

    def judged(self):
        return sum(verdict > CHECKING for verdict in self.verdicts().values())

    def wait_for_one_more_verdict(self):
        before = self.judged()
        wait_until(lambda: self.judged() > before)

    def wait_for_all_verdicts(self):
        wait_until(lambda: min(self.verdicts().values()) > CHECKING, seconds=300)

    def wait_for_right_counters(self):
        """Each participant's submissions, solved problems, and rejections before solving; and the problem's sums."""
        counters = "FATTEMPTSCOUNT, FACCEPTSCOUNT, FREJECTSCOUNT"

        def are_right():
            expected = {}
            for author, verdict in self.site.sql("select FAUTHORID, FVERDICT from DATTEMPT order by FID"):
                attempts, solved, rejects = expected.get(author, [0, 0, 0])
                expected[author] = [attempts + 1, int(solved or verdict == ACCEPTED),
                                    rejects + (not solved and verdict == WRONG_ANSWER)]
            users = self.site.sql(f"select FID, {counters} from DUSER where FATTEMPTSCOUNT <> 0")
            problem = self.site.sql(f"select {counters} from DPROBLEM where FID = {FIRST_PROBLEM}")
            return ({user: counts for user, *counts in users} == expected
                    and problem == [[sum(column) for column in zip(*expected.values())]])

        wait_until(are_right)


class Stream:
    """While the context lasts, each author submits over and over, every time on a new connection."""

    def __init__(self, submissions, authors):
        self.submissions = submissions
        self.authors = authors
        self.over = threading.Event()
        self.pool = concurrent.futures.ThreadPoolExecutor(len(authors))

    def __enter__(self):
        # Before any fault, so that each author has the form.
        for author in self.authors:
            self.submissions.send(author, "wrong_answer.cpp")
        self.threads = [self.pool.submit(self.keep_submitting, author) for author in self.authors]

    def __exit__(self, *_):
        self.over.set()
        for thread in self.threads:
            thread.result()
        self.pool.shutdown()

    def keep_submitting(self, author):
        author.session.headers["Connection"] = "close"
        for sample in itertools.cycle(["wrong_answer.cpp", "accepted.cpp"]):
            self.submissions.send(author, sample)
            if self.over.wait(0.02):
                return


class HeldProgram:
    """The sample that waits to be released, caught while `machine` runs it."""

    SAMPLE = "accepted_when_released.cpp"

    @staticmethod
    def allow(site):
        """No time limit shall end it."""
        site.sql("update DPROBLEM set FTIMELIMITNATIVE = 1000000")

    def __init__(self, machine):
        self.pid = wait_until(lambda: next(filter(self.is_waiting, descendants(machine.process.pid)), None))
        self.sandbox = [pid for child in machine.apache()[1] for pid in descendants(child)]

    @staticmethod
    def is_waiting(pid):
        facts = status(pid)
        return facts.get("Name") == "solver.exe" and int(facts["SigCgt"], 16) >> (signal.SIGUSR1 - 1) & 1

    def release(self):
        os.kill(self.pid, signal.SIGUSR1)
        wait_until(lambda: not is_running(self.pid))

    def wait_until_nothing_is_left(self):
        """Of the program, and of the sandbox round it."""
        wait_until(lambda: not any(map(is_running, [self.pid, *self.sandbox])))


class Journal:
    """Has the database itself note every change of a submission's verdict or machine."""

    def __init__(self, site):
        self.site = site
        site.sql("""
            create table JOURNAL (STEP integer generated by default as identity, NAME varchar(80), VERDICT integer,
                                  MACHINE integer);
            set term ^;
            create trigger NOTE for DATTEMPT after update as begin
              if (new.FVERDICT <> old.FVERDICT or new.FMACHINE <> old.FMACHINE) then
                insert into JOURNAL (NAME, VERDICT, MACHINE) values (new.FSOLVERSRCFN, new.FVERDICT, new.FMACHINE);
            end^
            set term ;^ commit""")

    def steps(self):
        """For each name, the verdicts that it went through, each with the machine that stored it."""
        steps = {}
        for name, verdict, machine in self.site.sql("select NAME, VERDICT, MACHINE from JOURNAL order by STEP"):
            steps.setdefault(name, []).append((verdict, machine))
        return steps
