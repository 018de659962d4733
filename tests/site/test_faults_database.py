"""The database server goes away and comes back, and nobody has to restart anything else."""

import pytest

from harness import FIRST_PROBLEM, Visitor, wait_until
from harness.faults import HeldProgram, Stream, Submissions, participants
from harness.machines import DatabaseServer

UNAVAILABLE = "Database unavailable or shut down"


@pytest.fixture
def server(new_site):
    """Its site runs, and leaves the judging to other machines."""
    site = new_site(LaunchThreadDebugger=0).start()
    site.stop()
    with DatabaseServer(site) as running:
        site.start()
        yield running


def test_killed_during_submissions(server, new_site):
    site = server.site
    server.join(new_site(), 1).start()
    ann, *others = participants(site)
    submissions = Submissions(site)
    submissions.send(ann, "accepted.cpp")

    with Stream(submissions, others):
        for _ in range(3):
            submissions.wait_for_more()
            server.kill()
            for visitor in ann, Visitor(site):
                assert UNAVAILABLE in visitor.follow(visitor.get(f"problem-pid-{FIRST_PROBLEM:x}"))
            assert UNAVAILABLE in ann.follow(submissions.send(ann, "accepted.cpp"))
            server.start()
            submissions.wait_for_more()
            assert ann.is_signed_in()

    for location in {answer.location for answer in submissions.failures}:
        assert UNAVAILABLE in ann.get(location), location
    submissions.wait_for_one_more_verdict()
    submissions.wait_for_right_counters()


def test_killed_during_judging_and_before_a_machine_starts(server, new_site):
    site = server.site
    HeldProgram.allow(site)
    submissions = Submissions(site)
    submissions.send(Visitor.user01(site), HeldProgram.SAMPLE)

    server.kill()
    machine = server.join(new_site(), 1).start()
    assert "cannot be reached" in machine.greeting
    wait_until(lambda: "ERROR IN TThreadDebugger" in machine.log())
    server.start()

    # The program ends while the server is away, and then while it is back but the connection is still the dead one.
    program = HeldProgram(machine)
    server.kill()
    program.release()
    wait_until(lambda: "TestGetPatternTxtByID" in machine.log())
    server.start()

    program = HeldProgram(machine)
    server.kill()
    server.start()
    program.release()

    HeldProgram(machine).release()
    submissions.wait_for_all_verdicts()
