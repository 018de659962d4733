"""Handing in solutions, the tables that list them, and who may read their sources and reports."""

import contextlib
import re
import types

import pytest
from harness import FIRST_PROBLEM, Errors, Visitor
from harness.actions.attempts import DIFFERENCE, SUM, listed_ids

PID = f"pid-{FIRST_PROBLEM:x}"
BROKEN = "// <b>привет</b>\r\n\tnot C++\n"


@pytest.fixture(scope="module")
def story(site):
    """Ann needs three tries for a problem of a running contest, and Bob one."""
    admin = Visitor.admin(site)
    contest = admin.create_contest("Cup")
    site.sql(f"update DPROBLEM set FCONTESTID = {contest}")
    ann, bob = admin.create_user('Ann "O\'Neil" <b>'), admin.create_user("Bob")
    told = types.SimpleNamespace(
        ann=ann, bob=bob, contest=contest, watch=f"pwid-{ann.problem_watch(FIRST_PROBLEM):x}",
        broken=ann.submit(FIRST_PROBLEM, ("C:\\work\\a&<b>.cpp", BROKEN)), wrong=ann.submit(FIRST_PROBLEM, DIFFERENCE),
        bobs=bob.submit(FIRST_PROBLEM), right=ann.submit(FIRST_PROBLEM, ("work/a.cpp", SUM)))
    assert ann.wait_for_verdict(FIRST_PROBLEM) == bob.wait_for_verdict(FIRST_PROBLEM) == "Accepted!"
    return told


@contextlib.contextmanager
def meanwhile(site, change, undo):
    site.sql(change)
    try:
        yield
    finally:
        site.sql(undo)


def entries(page):
    """The cells of the rows that are shown at first, below the title."""
    return page.rows('tr:not([style]):not(tr tr)')[1:]


def toggles(page, prefix):
    return [int(found, 16) for found in re.findall(rf'id="{prefix}_head_([0-9a-f]+)_drop"', page.html)]


def test_the_own_table_offers_the_author_less_than_an_administrator(story, admin):
    own = story.ann.get(f"attemptlist-{story.watch}")
    assert "Own submissions" in own
    assert [row[1:4] for row in entries(own)] == [["Accepted!", "", "work/a.cpp"],
                                                  ["Wrong Answer", "test 1", "submission text"],
                                                  ["Compilation Error", "", "a&<b>.cpp"]]
    assert toggles(own, "m_attemptsolversrc") == [story.right, story.wrong, story.broken]
    assert toggles(own, "m_attemptreporttxt") == [story.broken]
    assert "rejudge" not in own.html and "setTimeout" not in own.html

    seen = admin.get(f"attemptlist-{story.watch}?ps=1")
    assert "Submissions of user Ann \"O'Neil\" <b>" in seen
    assert toggles(seen, "m_attemptreporttxt") == listed_ids(own)
    assert f"/problemwatchclear-{story.watch}?ps=1" in seen.html
    assert admin.get(f"attemptlist-pwid-{admin.problem_watch(FIRST_PROBLEM):x}").text == ""


def test_only_the_own_table_reloads_while_a_verdict_is_awaited(site, story, admin):
    claim = f"update DATTEMPT set FVERDICT = %d, FMACHINE = 99 where FID = {story.wrong}"
    with meanwhile(site, claim % 2, claim % 11):
        own, everybody = admin.get(f"attemptlist-{story.watch}"), admin.get(f"problemattemptlist-{PID}")
    assert "Checking..." in own and "loadDocument(u, oid);}, 2000)" in own.html
    assert "_drop" not in own.html and "/attemptrejudge" not in own.html
    assert "Checking..." in everybody and "setTimeout" not in everybody.html


def test_each_table_has_its_rows_marks_and_way_back(story, admin):
    everything = [story.right, story.bobs, story.wrong, story.broken]
    cases = {
        f"contestacceptlist-cid-{story.contest:x}": (everything[:2], "0125", "ps=1&us=50&smt=2"),
        f"contestattemptlist-cid-{story.contest:x}": (everything, "012345", "ps=1&us=50&smt=3"),
        f"problemacceptlist-{PID}?ps=17": (everything[:2], "025", "ps=17&us=50&smt=8"),
        f"problemattemptlist-{PID}?ps=50": (everything, "02345", "ps=15&us=50&smt=9"),
        f"useracceptlist-aid-{story.ann.id:x}?us=52": ([story.right], "025", "ps=15&us=52&smt=c"),
        f"userattemptlist-aid-{story.ann.id:x}?us=1": ([story.right, *everything[2:]], "02345", "ps=15&us=50&smt=d"),
    }
    for path, (rows, marks, way_back) in cases.items():
        page = admin.get(path)
        assert listed_ids(page) == rows, path
        assert "".join(name[3:] for name in page.soup.select_one("#m_marker > [mrn0]").attrs) == marks, path
        delete = page.confirmed_link(f"attemptdelete-aid-{story.right:x}")
        assert delete.endswith(f"?{way_back}&an={admin.anchor}"), path
        assert ("/problemclear" in page.html) == path.startswith("problemattemptlist")
    assert "No accepted submissions yet" in admin.get("useracceptlist-aid-1")
    assert "No submissions yet" in admin.get("contestattemptlist-cid-0")


def test_an_action_on_a_submission_whose_author_or_contest_is_gone_changes_nothing(site, story, admin):
    gone = {"author": f"update DATTEMPT set FAUTHORID = -FAUTHORID where FID = {story.wrong}",
            "contest": f"update DPROBLEM set FCONTESTID = -FCONTESTID where FID = {FIRST_PROBLEM}"}
    row = f"select FVERDICT, FTESTID, FPROBLEMWATCHID from DATTEMPT where FID = {story.wrong}"
    before = site.sql(row)
    for what, flip in gone.items():
        with meanwhile(site, flip, flip):
            for action in "attemptrejudge", "attemptsuspend", "attemptdelete":
                for view in "3", "7", "d":
                    page = admin.act(f"{action}-aid-{story.wrong:x}?smt={view}")
                    assert page.error == Errors.NO_ROW, (what, action, view)
    assert site.sql(row) == before


def test_a_contests_table_merges_its_problems_newest_first(site, story, admin):
    numbers, prefixes, notes = "0, " * 12, "'', " * 6, ", ''" * 4
    site.sql(f"execute procedure DPROBLEM_CREATE(1000, {story.contest}, 0, 0, 'now', {numbers}{prefixes}'Z', 'Z'{notes})")
    move = f"update DATTEMPT set FPROBLEMID = %d where FID = {story.bobs}"
    with meanwhile(site, move % 1000, move % FIRST_PROBLEM):
        rows = entries(admin.get(f"contestattemptlist-cid-{story.contest:x}"))
    assert [row[0] for row in rows] == ["A+B", "Z", "A+B", "A+B"] and rows[1][1] == "Bob"


def test_a_deleted_test_leaves_its_cell_empty(site, story):
    flip = f"update DATTEMPT set FTESTID = -FTESTID where FID = {story.wrong}"
    with meanwhile(site, flip, flip):
        assert entries(story.ann.get(f"userattemptlist-aid-{story.ann.id:x}"))[1][2:4] == ["Wrong Answer", ""]


def test_a_participant_reads_only_own_sources_and_compilation_errors(story, admin):
    ann, bob = story.ann, story.bob
    assert ann.get(f"attemptsolversrc-aid-{story.broken:x}").content == BROKEN.encode("cp1251")
    assert "error: " in ann.get(f"attemptreporttxt-aid-{story.broken:x}").html
    for attempt in story.wrong, story.right:
        assert ann.get(f"attemptreporttxt-aid-{attempt:x}?inplace=yes").error == Errors.OWNER
        assert admin.get(f"attemptreporttxt-aid-{attempt:x}").content

    views = "attemptsolversrc", "attemptsolversrclinenums", "attemptreporttxt"
    for path in [*(f"{view}-aid-{story.broken:x}" for view in views), f"attemptlist-{story.watch}",
                 f"attemptcreate-{story.watch}", f"userattemptlist-aid-{ann.id:x}"]:
        assert bob.get(path).error == Errors.OWNER, path


def test_ids_that_name_nothing_lead_to_the_error_page(admin):
    for path in ["attemptcreate-pwid", "attemptlist-pwid", "contestattemptlist-cid", "problemacceptlist-pid",
                 "userattemptlist-aid", "attemptsolversrc-aid", "attemptreporttxt-aid", "printsolversrc-aid",
                 "judgecreate-pid", "judgelist-pid", "judgecheckersrc-jid", "testinputtxt-tid"]:
        page, name = path.split("-")
        for value, error in {"fffffff": Errors.NO_ROW, "-5": Errors.NO_ROW, "1A": Errors.PARSE, "": Errors.PARSE}.items():
            assert admin.get(f"{page}?{name}={value}").error == error, (path, value)


def test_a_refused_submission_stores_nothing(site, story, admin, guest):
    ann, path = story.ann, f"attemptcreate-{story.watch}?ps=1"
    good = {"take": "text", "asolversrctext": SUM, "acompiler": ann.get(path).soup.select("option")[1]["value"]}
    before = site.value("select count(*) from DATTEMPT")

    for change in {"asolversrctext": ""}, {"take": "file"}, {"take": "file", "asolversrcfile": ("a.cpp", "")}:
        assert ann.upload(path, **good | change).error == Errors.NO_FILE
    for compiler in None, "7fffffff", "ABC", "123", "-1":
        assert ann.upload(path, **good | {"acompiler": compiler}).error == Errors.NO_COMPILER
    assert story.bob.upload(path, **good).error == Errors.OWNER
    assert guest.upload(path, **good).error == Errors.SIGN_IN

    with meanwhile(site, "update DPROBLEM set FREADINESS = 0", "update DPROBLEM set FREADINESS = 2"):
        assert admin.get(path).text == "Submit a solution Preparation of problem is not finished."
        assert "/problemprops1" in admin.get(f"/ru/{path}").html and "/problemprops1" not in ann.get(f"/ru/{path}").html
        assert admin.upload(path, **good).location.startswith(f"/en/problem-{PID}")

    admin.move_contest(story.contest, 60, 120, 180)
    assert ann.get(path).text == "Submit a solution Contest Cup has not yet started."
    assert ann.upload(path, **good).location.startswith(f"/en/problem-{PID}")
    admin.move_contest(story.contest, -60, 180, 240)
    assert site.value("select count(*) from DATTEMPT") == before


def test_an_administrator_submits_for_a_participant_even_before_the_start(story, admin):
    carol = admin.create_user("Carol")
    path = f"/ru/attemptcreate-pwid-{carol.problem_watch(FIRST_PROBLEM):x}"
    admin.move_contest(story.contest, 60, 120, 180)
    admin.send_source(path, "asolversrc", "early", "C++ (")
    admin.move_contest(story.contest, -180, -120, -60)
    carol.submit(FIRST_PROBLEM, ("late" + "&" * 20, "late"))

    assert [row[3] for row in entries(carol.get(path.replace("create", "list")))] == ["late" + "&" * 15, "текст попытки"]
    assert len(listed_ids(carol.get(f"userattemptlist-aid-{carol.id:x}"))) == 2


def test_in_a_browser_the_toggles_load_texts_and_questions_survive_quotes(story, browser):
    browser.sign_in("Admin", "quill")
    browser.open(f"user-uid-{story.ann.id:x}?smt=d")
    browser.element(f"#m_attempt_head_{story.broken:x}_drop a").click()
    browser.click("code")
    browser.wait_for("// <b>привет</b> not C++")
    browser.click("log")
    browser.wait_for("error: ")
    browser.element(f"#m_attempt_head_{story.broken:x}_pick a").click()
    assert "привет" not in browser.text()

    browser.open(f"contest-cid-{story.contest:x}?smt=3")
    browser.click("Bob")
    marked = browser.run("return [...document.querySelectorAll('tr:has(> .marked)')]")
    assert [row.get_attribute("mrn0") for row in marked] == [f"{story.bobs:x}"]
    browser.element(f"#m_attempt_head_{story.right:x}_drop a").click()
    browser.click("удалить")
    question = browser.driver.switch_to.alert
    assert question.text == 'Sure to delete the submission of user "Ann "O\'Neil" <b>"?'
    question.dismiss()
