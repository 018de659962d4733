#!/usr/bin/python3 -B
"""How much faster two judging machines clear a backlog than one. Both run on this computer, so it should be idle.

    VELMARION_BUILD=$PWD/build/release bench/machines.py
"""

import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests/site"))

from harness import Site, Visitor  # noqa: E402
from harness.faults import Submissions  # noqa: E402
from harness.machines import DatabaseServer  # noqa: E402

BACKLOG = 20
GOAL = 1.8


def seconds_to_rejudge(submissions):
    submissions.site.sql("update DATTEMPT set FVERDICT = 0, FMACHINE = 0")
    start = time.monotonic()
    submissions.wait_for_all_verdicts()
    return time.monotonic() - start


def main():
    with Site(LaunchThreadDebugger=0) as site, Site() as first, Site() as second:
        site.start().stop()
        with DatabaseServer(site) as server:
            submissions = Submissions(site.start())
            user = Visitor.user01(site)
            for _ in range(BACKLOG):
                submissions.send(user, "accepted.cpp")

            server.join(first, 1).start()
            server.join(second, 2).start()
            # Untimed: the machines start, and one of them builds the checker.
            submissions.wait_for_all_verdicts()
            two = seconds_to_rejudge(submissions)
            second.stop()
            one = seconds_to_rejudge(submissions)

    print(f"A backlog of {BACKLOG} submissions: two machines {two:.1f} s, one machine {one:.1f} s; "
          f"{one / two:.2f} times as fast (goal: at least {GOAL})")
    return 0 if one / two >= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())
