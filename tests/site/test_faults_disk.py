"""A disk is full: submissions wait or are refused, none is lost or misjudged, and all goes on once there is room."""

import itertools
import os
import pathlib
import re

import pytest

from harness import Visitor, wait_until
from harness.faults import ACCEPTED, WAITING, HeldProgram, Journal, Stream, Submissions, participants

BLOCK = os.sysconf("SC_PAGESIZE")


class SmallDisk:
    """From the site's next start, a tmpfs covers this folder of it, for the site's own processes only."""

    def __init__(self, site, folder):
        self.site = site
        self.folder = site.root / folder
        owner = site.root.stat()
        mount = 'mount -t tmpfs -o size=16m,mode=700,uid=$1 small "$2" && shift 2 && exec "$@"'
        if os.geteuid() == 0:
            site.wrapper = ["unshare", "--mount", "sh", "-c", mount, "-", str(owner.st_uid), self.folder]
        else:
            # Root only for as long as it takes to mount.
            site.wrapper = ["unshare", "--mount", "--map-root-user", "sh", "-c", mount, "-", "0", self.folder,
                            "unshare", f"--map-user={owner.st_uid}", f"--map-group={owner.st_gid}"]

    @property
    def path(self):
        return pathlib.Path(f"/proc/{self.site.process.pid}/root{self.folder}")

    def fill(self, spare_blocks=0):
        # In a folder, since the judge clears away the files that lie in the work area itself.
        (self.path / "ballast").mkdir(exist_ok=True)
        with (self.path / "ballast/zeros").open("ab", buffering=0) as file:
            with pytest.raises(OSError, match="No space"):
                while True:
                    file.write(bytes(BLOCK))
            file.truncate(file.tell() - spare_blocks * BLOCK)

    def make_room(self):
        (self.path / "ballast/zeros").unlink()


def test_the_work_area_at_each_step_of_a_run(new_site):
    site = new_site().start()
    wait_until(lambda: site.value("select FVERDICT from DJUDGE") == ACCEPTED)
    journal = Journal(site)
    HeldProgram.allow(site)
    site.stop()
    disk = SmallDisk(site, "workarea")
    submissions = Submissions(site.start())
    user = Visitor.user01(site)

    def was_given_back():
        """Waits for the end of the first try at the latest submission."""
        name = submissions.acknowledged[-1]
        [(verdict, _)] = wait_until(lambda: journal.steps().get(name, [])[1:2])
        return verdict == WAITING

    # Under a running program, whose answer then has nowhere to go.
    submissions.send(user, HeldProgram.SAMPLE)
    program = HeldProgram(site)
    disk.fill()
    program.release()
    assert was_given_back() and "Nothing can be judged" in site.log("!!!error.txt")
    disk.make_room()
    HeldProgram(site).release()
    submissions.wait_for_all_verdicts()

    # With ever more room, so that the source, the compiler's product, the checker and the test in turn do not fit.
    for spare_blocks in itertools.count(step=3):
        for file in filter(pathlib.Path.is_file, disk.path.iterdir()):
            file.unlink()
        disk.fill(spare_blocks)
        submissions.send(user, "accepted.cpp")
        given_back = was_given_back()
        disk.make_room()
        submissions.wait_for_all_verdicts()
        if not given_back:
            break
    assert spare_blocks > 0 and submissions.failures == []

    # Any other exception still fails the test when the site is left.
    site.stop()
    site.write("!produce.txt", re.sub(r"EXCEPTION .*\s+.*No space left", "", site.log()))


def test_the_database(new_site):
    site = new_site(LaunchThreadDebugger=0, LaunchThreadKeeper=0).start()
    site.stop()
    disk = SmallDisk(site, "database")
    submissions = Submissions(site.start())
    with Stream(submissions, participants(site)):
        disk.fill()
        wait_until(lambda: len(submissions.failures) >= 20)
        disk.make_room()
        submissions.wait_for_more()
    assert all(answer.error for answer in submissions.failures)

    # Nothing writes any more, so the file can be brought out to where Firebird's tools see it.
    site.write("database/VELMARIONDB.FDB", (disk.path / "VELMARIONDB.FDB").read_bytes())
    assert submissions.verdicts()
