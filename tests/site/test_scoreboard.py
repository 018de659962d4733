"""What the grid of a contest shows, and to whom."""

import re

from harness import Visitor, wait_until
from harness.actions.attempts import DIFFERENCE, SUM


def test_the_grid_counts_participants_freezes_and_is_cleared(new_site):
    site = new_site(ScoreboardRefresh=10).start()
    admin, guest = Visitor.admin(site), Visitor(site)
    contest = admin.create_contest("Cup")
    problem = admin.create_sum_problem("Sum", contest=contest)
    ann, bob, eve = map(admin.create_user, ["Ann", "Bob", "Eve"])
    for visitor, source in [(ann, DIFFERENCE), (ann, SUM), (bob, DIFFERENCE), (admin, SUM), (eve, SUM)]:
        visitor.submit(problem, source)
    site.sql(f"update DATTEMPT set FCREATED = (select dateadd(minute, iif(FAUTHORID = {eve.id}, 50, 10), FSTARTED)"
             f" from DCONTEST where FID = {contest})")
    eve.wait_for_verdict(problem)
    admin.move_contest(contest, -60, -30, 60)
    grid = f"contestscoreboardgrid-cid-{contest:x}"

    def marks(visitor):
        return [[rank, name, cell.split()[0], solved] for rank, name, cell, solved, _ in visitor.standings(contest)]

    wait_until(lambda: marks(admin) == [["1", "Ann", "+1", "1"], ["2", "Eve", "+", "1"], ["", "Bob", "-1", "0"]])
    wait_until(lambda: marks(guest) == [["1", "Ann", "+1", "1"], ["", "Bob", "-1", "0"]])
    public = guest.get(grid)
    assert "Frozen Time" in public and "Eve" not in public.html and "onClick" not in public.html
    assert "Submissions 3 Accepted 1 Rejected 2" in public
    assert re.search(rf"smpwid.{{1,4}}{eve.problem_watch(problem):x}'", admin.get(grid).html)
    assert not guest.get(grid + "?p=1").soup.select("a, script")

    form = f"contestprops-cid-{contest:x}"
    assert admin.fill(form, cclear="yes", cstarted="never").message
    assert site.value("select count(*) from DATTEMPT") == 5
    assert admin.fill(form, cclear="yes").location
    wait_until(lambda: admin.standings(contest) == guest.standings(contest) == [])
