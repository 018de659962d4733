"""An administrator's checkers, and the texts of a problem that only administrators read."""

from harness import FIRST_PROBLEM, Errors
from harness.actions.attempts import EXACT_CHECKER, listed_ids

FORM, LIST = f"judgecreate-pid-{FIRST_PROBLEM:x}", f"judgelist-pid-{FIRST_PROBLEM:x}"


def test_checkers_are_added_built_and_deleted_while_the_problem_is_not_ready(site, admin, user):
    site.sql("update DPROBLEM set FREADINESS = 0")
    [first] = listed_ids(admin.get(LIST), "m_judge")
    good = {"jcheckersrctext": EXACT_CHECKER, "jcompiler": admin.get(FORM).soup.select("option")[1]["value"]}
    assert admin.upload(FORM, **good, take="file").error == Errors.NO_FILE
    for compiler in None, "7fffffff", "123":
        assert admin.upload(FORM, **good | {"jcompiler": compiler}).error == Errors.NO_COMPILER
    assert user.upload(FORM, **good).error == Errors.ADMIN

    broken = admin.add_checker(FIRST_PROBLEM, "not C++")
    assert admin.wait_for_checker(FIRST_PROBLEM) == "Compilation Error"
    assert "error: " in admin.get(f"judgereporttxt-jid-{broken:x}").html
    exact = admin.add_checker(FIRST_PROBLEM, ("C:\\work\\<b>.cpp", EXACT_CHECKER))
    assert admin.wait_for_checker(FIRST_PROBLEM) == "Approved!"
    assert admin.get(f"judgecheckersrc-jid-{exact:x}").html == EXACT_CHECKER
    listed = admin.get(LIST)
    assert "Approved! <b>.cpp" in listed and "Compilation Error checker text" in listed

    delete = f"judgedelete-jid-{broken:x}"
    assert delete in listed.html
    assert user.act(delete).status == admin.act("judgedelete-jid-Z").status == 404
    assert admin.act(delete).location == f"/en/{FORM}?ps=15"
    assert admin.act(delete).error == Errors.NO_ROW

    site.sql("update DPROBLEM set FREADINESS = 2")
    for page in admin.get(FORM), admin.upload(FORM, **good):
        assert 'Uncheck "Ready" checkbox' in page and not page.soup.form and LIST in page.html
    listed = admin.get(LIST)
    assert listed_ids(listed, "m_judge") == [exact, first]
    assert "judgedelete" not in listed.html and "alert(" in listed.html

    site.sql(f"update DJUDGE set FVERDICT = 2, FMACHINE = 99, FSYNTAX = 77, FCOMPILER = 5 where FID = {exact}")
    waiting = admin.get(LIST)
    assert "Checking..." in waiting and "loadDocument(u, oid)" in waiting.html and not waiting.soup.a


def test_checkers_and_tests_are_for_administrators(site, admin, user, guest):
    checker, test = site.value("select min(FID) from DJUDGE"), site.value("select min(FID) from DTEST")
    a, b = map(int, admin.get(f"testinputtxt-tid-{test:x}").html.split())
    assert admin.get(f"testpatterntxt-tid-{test:x}").html == f"{a + b}\r\n"

    for path in [f"testinputtxt-tid-{test:x}", f"testpatterntxt-tid-{test:x}", f"judgereporttxt-jid-{checker:x}",
                 f"judgecheckersrc-jid-{checker:x}", f"judgecheckersrclinenums-jid-{checker:x}"]:
        assert (user.get(path).error, guest.get(path).error) == (Errors.ADMIN, Errors.SIGN_IN), path
        assert admin.get(path).status == 200, path
