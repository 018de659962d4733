"""Contests, sections and volumes: their forms, their lists and their pages of problems."""

import pytest

from harness import Errors, id_in


@pytest.mark.parametrize("kind", ["contest", "section", "volume"])
def test_a_collection_is_made_changed_discussed_and_deleted(admin, guest, kind):
    letter = kind[0]
    assert admin.fill(f"{kind}create", **{f"{letter}nameen": " "}).message == f"Enter {kind} name"
    made = admin.fill(f"{kind}create", **{f"{letter}nameru": "Зима & <b>", f"{letter}textru": "См. school.ru."})
    key = f"-{letter}id-{id_in(made.location, letter + 'id'):x}"
    page = guest.follow(made)
    assert "Зима & <b>" in page and "No problems" in page and page.link("school.ru") == "http://school.ru"

    assert guest.get(f"{kind}discuss{key}").error == Errors.SIGN_IN
    topic = admin.act(f"{kind}discuss{key}").location
    admin.fill(f"{kind}props{key}", **{f"{letter}nameen": "Winter"})
    assert guest.get(f"{kind}discuss{key}").location == topic
    assert f'{kind.title()} "Зима & <b>"' in guest.get(topic)
    assert "Winter" in guest.get(f"{kind}list") and "Зима & <b>" in guest.get(f"/ru/{kind}list")

    problem = admin.create_problem("Tenant", **{kind: id_in(made.location, letter + "id")})
    assert admin.act(f"{kind}delete{key}").location == made.location
    admin.act(f"problemdelete-pid-{problem:x}")
    assert admin.act(f"{kind}delete{key}").location == f"/en/{kind}list"
    assert admin.post(f"{kind}props{key}", **{f"{letter}nameen": "Late"}).error == Errors.NO_ROW


def test_row_zero_is_never_deleted(site, admin):
    for kind in "contest", "section", "volume":
        site.sql(f"update D{kind} set FPROBLEMSCOUNT = 0 where FID = 0")
        assert admin.act(f"{kind}delete-{kind[0]}id-0").location.startswith(f"/en/{kind}-{kind[0]}id-0-")
        assert site.value(f"select count(*) from D{kind} where FID = 0") == 1


def test_the_times_of_a_contest_are_read_and_checked(site, admin):
    times = {"cstarted": "15.09.30 10:00", "cfreezed": "15.09.2030 14:00:00.", "cfinished": "16.9.2030"}
    complaints = [
        ({"cstarted": "2030-09-15 10:00"}, "Contest start time is incorrect"),
        ({"cfreezed": "31.09.2030 10:00"}, "Contest freezing time is incorrect"),
        ({"cfinished": "16.09.99999999999 <b>"}, "Contest finish time is incorrect"),
        ({"cfreezed": "15.09.2030 9:59:59"}, "Freezing must be after start"),
        ({"cfinished": "15.09.2030 13:00"}, "Finish must be after freezeing"),
    ]
    for change, complaint in complaints:
        page = admin.fill("contestcreate", cnameen="Final", **times | change)
        assert page.message == complaint
        assert change.items() <= page.form("cnameen")[1].items()

    contest = id_in(admin.fill("contestcreate", cnameen="Final", **times).location, "cid")
    stored = admin.get(f"contestprops-cid-{contest:x}").form("cnameen")[1]
    assert [stored[name] for name in times] == ["15.09.2030 10:00:00", "15.09.2030 14:00:00", "16.09.2030 00:00:00"]
    assert site.value("select count(*) from DCONTEST where FNAMEEN = 'Final'") == 1


def test_problems_are_paged_and_ordered(admin, guest):
    volume = admin.create_volume("Thick")
    for number in range(25):
        admin.create_problem(f"Task{number}", volume=volume, pprevolumeru=f"{number:02}", pdifficulty=int(number == 0))

    def names(query):
        return [a.get_text() for a in guest.get(f"volume-vid-{volume:x}{query}").soup.select("a[href*='/problem-']")]

    assert names("") == [f"{number:02}. Task{number}" for number in range(24)]
    assert names("-sh-2") == ["24. Task24"]
    assert names("-sh-2?ps=2b") == ["00. Task0"]
    assert names("-sh-fffffff") == names("?ps=28") == []


def test_the_hint_of_a_contests_problem_waits_for_the_finish(admin, user):
    contest, section = admin.create_contest("Round"), admin.create_section("Riddles")
    admin.create_problem("Riddle", contest=contest, section=section, phinten="Use a heap")
    pages = [f"contest-cid-{contest:x}", f"section-sid-{section:x}"]
    assert not any("Use a heap" in user.get(path) for path in pages)
    assert "осталось:" in user.get("contestlist")

    admin.move_contest(contest, -60, -30, -10)
    assert all("Use a heap" in user.get(path) for path in pages)
    assert user.get("contestlist").link("finished") == f"/en/contestscoreboard-cid-{contest:x}?p=0"


def test_a_grid_that_cannot_be_made_leaves_the_shown_one(admin, guest):
    assert guest.get("contestscoreboardgrid-cid-fff").html == guest.get("contestscoreboardgrid").html == "<nochange />"
    assert "Contest has no problems yet" in guest.get(f"contestscoreboardgrid-cid-{admin.create_contest('Empty'):x}")


def test_the_quick_links_of_the_contest_form_carry_into_the_next_year(browser):
    browser.sign_in("Admin", "quill")
    browser.open("contestcreate")
    browser.fill(cstarted="31.12.2030 22:30:00")
    browser.click("in 4 hours after start")
    assert browser.element("#m_cfreezed").get_attribute("value") == "01.01.2031 02:30:00"
