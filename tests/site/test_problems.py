"""Preparing a problem, reading it, and what an administrator does to its submissions."""

import concurrent.futures
import urllib.parse

from harness import FIRST_PROBLEM, Errors, Visitor, id_in, wait_until
from harness.actions.attempts import DIFFERENCE

PNG = b"\x89PNG\r\n\x1a\n\x00\n"
UNCHECK = 'Uncheck "Ready" checkbox'


def test_the_forms_store_what_was_typed_and_keep_what_they_do_not_carry(site, admin, guest):
    form = "problemcreate-cid-0-sid-1-vid-1?ps=29"
    assert admin.fill(form, pnameen=" ", sid=0).message == "Enter problem name"
    assert admin.fill(form, pnameen="Nowhere", sid=0).message == "Section must be chosen"
    assert admin.fill(form, pnameen="Nowhere", cid="fff").error == Errors.NO_ROW
    assert admin.get("problemcreate-cid-0-sid-1").error == Errors.PARSE

    made = admin.fill(form, pnameru="Ёж & <b>", pprevolumeru="Я", pnoteen="Final 2030.", pdifficulty=3,
                      ptimelimitnative=500, ptimelimitjavavm="soon", pmemorylimitcustom="99999999999")
    problem = id_in(made.location, "pid")
    page = guest.follow(made)
    assert "Volumes > " in page and "problem: Я. Ёж & <b>" in page
    assert "500 / 4000 / 4000 / 4000 ms. Memory limit 65000 / 65000 / 65000 / 65000 Kb." in page
    assert "Final 2030. Difficulty Gamma" in page

    site.sql(f"update DPROBLEM set FPRECONTESTEN = 'c', FPREVOLUMEEN = 'v', FPRESECTIONRU = 's' where FID = {problem}")
    admin.fill(f"problemprops2-pid-{problem:x}", pmemorylimitdotnet=123, pautolimits=1)
    admin.fill(f"problemprops1-pid-{problem:x}", pnameen="Urchin", vid=0, pdifficulty=6, preadiness=2)
    assert site.sql("select FPRECONTESTEN, FPREVOLUMEEN, FPRESECTIONRU, FNAMERU, FNOTEEN, FVOLUMEID, FDIFFICULTY,"
                    " FREADINESS, FTIMELIMITNATIVE, FMEMORYLIMITDOTNET, FAUTOLIMITS from DPROBLEM"
                    f" where FID = {problem}") == [
                        ["c", "v", "s", "Ёж &amp; &lt;b&gt;", "Final 2030.", 0, 0, 0, 500, 123, 1]]
    assert "Sections > " in guest.get(made.location)


def test_the_creation_form_opens_without_the_first_section(new_site):
    admin = Visitor.admin(new_site().start())
    admin.act(f"problemdelete-pid-{FIRST_PROBLEM:x}")
    admin.act("sectiondelete-sid-1")
    form = admin.get("volume-vid-1").link("Create problem")
    assert admin.fill(form, pnameen="Homeless").message == "Section must be chosen"
    admin.create_section("Second")
    assert "Volumes > " in admin.follow(admin.fill(form, pnameen="Housed"))


def test_a_statement_is_replaced_in_one_language_and_never_lost_by_accident(admin, guest):
    problem = admin.create_problem("Told")
    page, form = f"problem-pid-{problem:x}", f"problemstatementen-pid-{problem:x}"
    assert "In order to prepare" in admin.get(page) and "In order to prepare" not in guest.get(page)

    typed = "\r\n<p>a &lt; b</textarea>\r\n\t</p>"
    admin.write_statement(problem, typed)
    admin.fill(f"problemstatementru-pid-{problem:x}", pstatementrufile=("ru.htm", "<p>Условие</p>\n"), take="file")
    assert admin.fill(form, pstatementenfile=("", b""), take="file").error == Errors.NO_FILE
    assert admin.post(form).error == Errors.NO_FILE
    assert admin.get(form).form("pstatemententext")[1]["pstatemententext"] == typed
    assert typed in guest.get(page).html and "<p>Условие</p>\n" in guest.get(f"/ru/{page}").html

    admin.write_statement(problem, "")
    assert "Условие" in guest.get(page)


def test_test_pairs_take_their_numbers_from_the_form_or_the_file(admin):
    problem = admin.create_problem("Tested")
    form, listed = f"testcreate-pid-{problem:x}", f"testlist-pid-{problem:x}"
    assert admin.get(listed).text == ""
    assert admin.fill(form, tinputtxt=("1.in", ""), tpatterntxt=("1.out", "1")).error == Errors.NO_FILE

    admin.fill(form, tinputtxt=("C:\\2030\\<b>07.in", "x"), tnumber="seven")
    admin.fill(form, tinputtxt=("C:\\2030\\in", "x"))
    admin.fill(form, tinputtxt=("3.in", "x"), tnumber=12)
    test = admin.add_test(problem, 9, "a\nb\r\nc\r", "d\n")
    assert [row[:3] for row in admin.get(listed).rows("tr:not([style])") if "delete" in row] == [
        ["0", "in", ""], ["7", "<b>07.in", ""], ["9", "9.in", "9.out"], ["12", "3.in", ""]]
    assert admin.get(f"testinputtxt-tid-{test:x}").html == "a\r\nb\r\nc\r"

    assert admin.act(f"testdelete-tid-{test:x}?ps=1").location == f"/en/{form}?ps=15"
    assert admin.act(f"testdelete-tid-{test:x}").error == Errors.NO_ROW


def test_a_figure_is_found_by_its_problem_or_by_the_page_that_shows_it(admin, guest):
    problem = admin.create_problem("Drawn")
    admin.add_figure(problem, 1, PNG)
    admin.add_figure(problem, 12, b"GIF89a")
    listed = admin.get(f"figurelist-pid-{problem:x}")
    assert f'<img src="/en/figureimageru?n=12&pid={problem:x}" border="0" />' in listed

    first = guest.get(f"figureimage?pid={problem:x}")
    assert (first.content, first.headers["Content-Type"]) == (PNG, "image/x-png")
    shown_by = {"Referer": f"http://school/en/problem-pid-{problem:x}?ps=15"}
    assert guest.get("figureimageru?n=12&pid=fff", headers=shown_by).content == b"GIF89a"
    assert guest.get("figureimageru?n=12").error == Errors.NO_ROW

    admin.act(f"figuredelete-fid-{id_in(listed.html, 'fid'):x}")
    assert guest.get(f"figureimage?pid={problem:x}").error == Errors.NO_ROW


def test_a_problem_gets_ready_with_a_test_and_a_checker_and_then_stays_as_it_is(site, admin):
    problem = admin.create_problem("Growing")
    key = f"-pid-{problem:x}"
    assert "At least one test pair" in admin.get("problemprops1" + key)
    admin.add_test(problem, 1, "1", "1")
    admin.add_figure(problem, 1, PNG)
    admin.add_checker(problem, "not C++")
    admin.wait_for_checker(problem)
    assert "At least one approved checker" in admin.fill("problemprops1" + key, pnameen="", preadiness=2)
    admin.add_checker(problem)
    admin.wait_for_checker(problem)
    admin.set_ready(problem)

    before = site.dump()
    sent = {"ptimelimitnative": 1, "pstatementrutext": "x", "tinputtxt": ("2", "2"), "fimageru": ("2", PNG)}
    for form in "problemprops2", "problemstatementru", "testcreate", "figurecreate":
        for page in admin.get(form + key), admin.upload(form + key, **sent):
            assert UNCHECK in page and not page.soup.form
    for listed in "testlist", "figurelist":
        assert "delete-" not in admin.get(listed + key).html
    assert site.dump() == before


def test_before_the_start_only_an_administrator_reads_a_problem(site, admin, user, guest):
    contest = admin.create_contest("Tomorrow", start=60)
    problem = admin.create_problem("Sealed", contest=contest, pnoteen="By the jury", pdifficulty=2)
    admin.write_statement(problem, "Top secret")
    page = f"problem-pid-{problem:x}?ps=1"
    discussion = user.follow(user.act(f"problemdiscuss-pid-{problem:x}"))
    for early in user.get(page), guest.get(page), user.get(f"problem-pid-{problem:x}?ps=15&smt=9"), discussion:
        assert "Contest Tomorrow has not yet started." in early
        assert not any(word in early.html for word in ("Top secret", "By the jury", "Time limit", "ajax_"))
    assert "Top secret" in admin.get(page)
    # A discussion would have been called after the problem.
    assert site.value(f"select FDISCUSSID from DPROBLEM where FID = {problem}") == 0

    admin.move_contest(contest, -1, 60, 60)
    assert "Top secret" in user.get(page) and "Difficulty" not in user.get(page)
    assert "необходимо выполнить вход" in guest.get(page)


def test_a_figure_is_as_secret_as_its_statement(admin, user, guest):
    contest = admin.create_contest("Illustrated", start=60)
    draft, problem = (admin.create_problem(name, contest=contest) for name in ("Draft", "Final"))
    admin.add_figure(draft, 1, b"GIF89a")
    admin.add_figure(problem, 1, PNG)
    admin.act(f"problemdelete-pid-{draft:x}")
    shown_by = {"Referer": f"http://school/en/problem-pid-{problem:x}"}

    def answers(visitor):
        pages = [visitor.get(f"figureimageru?pid={problem:x}"), visitor.get("figureimage", headers=shown_by),
                 visitor.get(f"figureimageru?pid={draft:x}", headers=shown_by)]
        return {page.error or page.content for page in pages}

    assert answers(user) == answers(guest) == {Errors.NO_ROW}
    assert answers(admin) == {PNG}
    admin.move_contest(contest, -1, 60, 60)
    assert answers(user) == answers(guest) == {PNG}


def test_first_visits_that_meet_all_get_the_one_watch(site, admin):
    visits = [Visitor(site) for _ in range(8)]
    for visit in visits:
        visit.session.cookies.update(admin.session.cookies)
    with concurrent.futures.ThreadPoolExecutor(len(visits)) as pool:
        for number in range(10):
            problem = admin.create_problem(f"Crowded{number}")
            assert len(set(pool.map(Visitor.problem_watch, visits, [problem] * len(visits)))) == 1


def test_an_administrator_looks_at_the_participants_and_their_submissions(admin, user):
    problem = admin.create_sum_problem("Popular")
    page, listed = f"problem-pid-{problem:x}", f"problemparticipantlist-pid-{problem:x}"
    assert "No submissions yet" in admin.get(listed)
    user.submit(problem, DIFFERENCE)
    user.submit(problem)
    admin.create_user("Abel").submit(problem, DIFFERENCE)
    wait_until(lambda: [row[2:] for row in admin.get(listed).rows()[1:]] == [["Abel", "0", "1"], ["User01", "1", "1"]])
    assert [icon["src"].split("/")[-1] for icon in admin.get(listed).soup("img")] == ["reject.png", "accept.png"]

    def fragments(visitor, path):
        return [span["id"] for span in visitor.get(path).soup.select("span[id^=ajax_]")]

    own, theirs = ["ajax_attemptcreate", "ajax_attemptlist"], admin.get(listed).link("User01")
    assert fragments(admin, theirs) == ["ajax_attemptlist"]
    assert id_in(admin.get(theirs).html, "pwid") == user.problem_watch(problem)
    for view, name in ("8", "accept"), ("9", "attempt"), ("a", "participant"):
        assert fragments(admin, f"{page}?smt={view}") == [f"ajax_problem{name}list"]
        assert fragments(user, f"{page}?smt={view}") == own
    assert fragments(admin, f"{page}?smpwid={admin.problem_watch(problem):x}") == own


def test_the_side_list_leads_to_the_participants_in_a_contest_and_to_ones_own_submissions_elsewhere(admin):
    contest, section, volume = admin.create_contest("Sides"), admin.create_section("Sides"), admin.create_volume("Sides")
    problem = admin.create_problem("Listed", contest=contest, section=section, volume=volume)
    for context, view in ("1", "a"), ("15", "7"), ("29", "7"):
        side = admin.get(f"problem-pid-{problem:x}?ps={context}").soup.select("td.lightgrad45 a[href*='/problem-pid-']")
        assert {urllib.parse.parse_qs(urllib.parse.urlsplit(a["href"]).query)["smt"][0] for a in side} == {view}


def test_each_judging_action_reaches_its_own_submissions_and_finds_the_way_back(site, admin, user):
    contest = admin.create_contest("Appeals")
    problem = admin.create_sum_problem("Disputed", contest=contest)
    first = user.submit(problem)
    user.submit(problem)
    admin.submit(problem)
    watch, page = user.problem_watch(problem), f"/en/problem-pid-{problem:x}"
    accepted, suspended = 12, 15

    def settles_at(*verdicts):
        select = f"select FVERDICT from DATTEMPT where FPROBLEMID = {problem} order by FID"
        return wait_until(lambda: site.sql(select) == [[verdict] for verdict in verdicts])

    settles_at(accepted, accepted, accepted)
    steps = [
        (f"attemptsuspend-aid-{first:x}", f"{page}?ps=15&smt=7&smpwid={watch:x}", [suspended, accepted, accepted]),
        (f"problemwatchsuspend-pwid-{watch:x}", f"{page}?ps=15&smt=7&smpwid={watch:x}",
         [suspended, suspended, accepted]),
        (f"problemsuspend-pid-{problem:x}?ps=1", f"{page}?ps=1&smt=9", [suspended] * 3),
        (f"attemptrejudge-aid-{first:x}?ps=1&smt=3", f"/en/contest-cid-{contest:x}-sh-1?ps=1&smt=3",
         [accepted, suspended, suspended]),
        (f"problemwatchrejudge-pwid-{watch:x}", page, [accepted, accepted, suspended]),
        (f"problemrejudge-pid-{problem:x}?ps=29", f"{page}?ps=15&smt=9", [accepted] * 3),
        (f"attemptdelete-aid-{first:x}?smt=d&us=55", "/en/user-uid-2?us=50&smt=d", [accepted] * 2),
        (f"problemwatchclear-pwid-{watch:x}", page, [accepted]),
        (f"problemclear-pid-{problem:x}", page, []),
        (f"problemdelete-pid-{problem:x}?ps=1", f"/en/contest-cid-{contest:x}-sh-1?ps=1&smt=1", []),
    ]
    for action, way_back, verdicts in steps:
        assert admin.act(action).location.startswith(way_back)
        settles_at(*verdicts)
    assert {admin.act(action).error for action, _, _ in steps} == {Errors.NO_ROW}
