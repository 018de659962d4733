"""Graceful restarts under load: every submission is accepted, and judging and counting go on."""

import pytest

from harness import wait_until
from harness.faults import Stream, Submissions, participants
from harness.processes import THREE_CHILDREN, restart


@pytest.mark.parametrize("children, settings", [(1, ""), (3, THREE_CHILDREN)], ids=["one child", "three children"])
def test_nobody_is_refused(new_site, children, settings):
    site = new_site().start()
    site.stop()
    site.write("apache/local.conf", settings)
    submissions = Submissions(site.start())
    with Stream(submissions, participants(site)):
        for _ in range(2):
            wait_until(lambda: len(site.apache()[1]) >= children)
            submissions.wait_for_one_more_verdict()
            restart(site)
            submissions.wait_for_more()
    submissions.wait_for_one_more_verdict()
    submissions.wait_for_right_counters()
    assert submissions.failures == [] and "ERROR" not in site.log()
