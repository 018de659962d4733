"""One site and two judging machines on one database server."""

import concurrent.futures
import subprocess

import pytest

from harness import wait_until
from harness.faults import CHECKING, WAITING_FOR_COMPILER, Journal, Submissions, expected_verdict, participants
from harness.machines import SCRIPT, DatabaseServer

WITH_PASCAL, WITHOUT_PASCAL = 1, 2
NO_PASCAL = '<Compiler syntax="pas" state="deny"><CompilerName>Free Pascal</CompilerName></Compiler>'


def test_each_submission_is_judged_once_by_a_machine_that_can(new_site):
    site = new_site(LaunchThreadDebugger=0).start()
    authors = participants(site)
    journal = Journal(site)
    submissions = Submissions(site)
    submissions.send(authors[0], "accepted.dpr")
    site.stop()

    with DatabaseServer(site) as server:
        site.start()
        first, second = server.join(new_site(), WITH_PASCAL), server.join(new_site(), WITHOUT_PASCAL)
        second.configure(NO_PASCAL)
        second.start()
        wait_until(lambda: submissions.verdicts() == {"1-accepted.dpr": WAITING_FOR_COMPILER})
        # It holds up nothing behind it.
        submissions.send(authors[1], "wrong_answer.cpp")
        submissions.wait_for_one_more_verdict()

        def take_part(author):
            for sample in "wrong_answer.cpp", "accepted.dpr", "accepted.cpp":
                submissions.send(author, sample)

        first.start()
        with concurrent.futures.ThreadPoolExecutor() as pool:
            list(pool.map(take_part, authors))
        submissions.wait_for_all_verdicts()
        submissions.wait_for_right_counters()
        steps = journal.steps()

        assert submissions.failures == [] and len(steps) == 14
        passed_on = [(CHECKING, WITHOUT_PASCAL), (WAITING_FOR_COMPILER, WITHOUT_PASCAL)]
        assert steps["1-accepted.dpr"][:2] == passed_on
        for name, history in steps.items():
            machine = history[-1][1]
            once = [(CHECKING, machine), (expected_verdict(name), machine)]
            if name.endswith(".dpr"):
                assert machine == WITH_PASCAL and history in (once, passed_on + once), name
            else:
                assert machine in (WITH_PASCAL, WITHOUT_PASCAL) and history == once, name
        for installation in site, first, second:
            assert "ERROR" not in installation.log() and installation.log("!!!error.txt") == ""
        assert "<LaunchThreadKeeper>0<" in first.log("velmarioncfg.xml")


def test_a_shared_database_has_one_way_in(new_site):
    site = new_site().start()
    share = [SCRIPT, "share", "--root", site.root, "--address", "127.0.0.1:3050"]
    assert b"served already" in subprocess.run(share, capture_output=True).stderr
    site.stop()
    file = site.root / "database/VELMARIONDB.FDB"

    with DatabaseServer(site) as server:
        assert b"is running" in subprocess.run(share, capture_output=True).stderr
        site.start()
        *credentials, name = site.database
        for arguments, refusal in [
            ([file], "already opened"),
            (["-password", "plumtrees", name], "password are not defined"),
            ([*credentials, f"127.0.0.1/{server.port}:{site.root}/other.fdb"], "not allowed"),
        ]:
            with pytest.raises(AssertionError, match=refusal):
                site.sql("select count(*) from RDB$DATABASE", arguments)
        site.firebird("gbak", "-b", "-user", "SYSDBA", *site.database, site.root / "backup.fbk")
