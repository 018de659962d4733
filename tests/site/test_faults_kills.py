"""Processes are killed: nothing acknowledged is lost, no wrong verdict is stored, and no judged program is left."""

import os
import signal

from harness import Visitor, wait_until
from harness.faults import HeldProgram, Stream, Submissions, participants
from harness.processes import is_running, lock_holder, restart, status


def kill_apache_and_start(site):
    parent, children = site.apache()
    os.killpg(parent, signal.SIGKILL)
    site.process.wait(timeout=60)
    site.stop()
    wait_until(lambda: not any(map(is_running, children)))
    site.start()


def test_during_submissions(new_site):
    site = new_site().start()
    submissions = Submissions(site)
    with Stream(submissions, participants(site)):
        for _ in range(5):
            submissions.wait_for_more()
            kill_apache_and_start(site)
        submissions.wait_for_more()
    submissions.wait_for_one_more_verdict()
    submissions.wait_for_right_counters()


def test_during_judging(new_site):
    site = new_site().start()
    HeldProgram.allow(site)
    submissions = Submissions(site)
    submissions.send(Visitor.user01(site), HeldProgram.SAMPLE)

    def kill_sandbox():
        for pid in program.sandbox:
            if int(status(pid).get("PPid", 0)) == lock_holder(site):
                os.kill(pid, signal.SIGKILL)

    for interrupt in (
        lambda: kill_apache_and_start(site),
        lambda: os.kill(lock_holder(site), signal.SIGKILL),
        kill_sandbox,
        lambda: restart(site),
        lambda: restart(site, signal.SIGHUP),
    ):
        program = HeldProgram(site)
        interrupt()
        program.wait_until_nothing_is_left()
        assert submissions.judged() == 0

    HeldProgram(site).release()
    submissions.wait_for_all_verdicts()
