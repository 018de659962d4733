"""The help and about pages. Samples are taken from the page, as a reader would copy them."""

import io
import re
import zipfile

import pytest

from harness import FIRST_PROBLEM, Visitor
from harness.actions.attempts import DIFFERENCE

COMMON_QUESTIONS = [1, 2, 3, 4, 5, 6, 7, 9]
ADMIN_QUESTIONS = list(range(10, 21))


def questions(page):
    return [int(row["id"].removeprefix("m_q_box1_"), 16) for row in page.soup.select("tr[id^=m_q_box1_]")]


def answer(page, question):
    return page.soup.find(id=f"m_q_box1_{question:x}")


def samples(page, question):
    listings = answer(page, question).select("code > nobr")
    lines = ("".join("\n" if part.name == "br" else part for part in listing.children) for listing in listings)
    return [text.replace("\xa0", " ") + "\n" for text in lines]


def test_only_administrators_see_their_questions(guest, user, admin):
    assert questions(guest.get("help")) == COMMON_QUESTIONS
    assert questions(user.get("help-q-a")) == COMMON_QUESTIONS
    assert questions(admin.get("help")) == COMMON_QUESTIONS + ADMIN_QUESTIONS
    assert guest.post("help").status == guest.post("about").status == 404


def test_only_the_questions_for_contestants_are_translated(admin):
    english, russian = admin.get("/en/help"), admin.get("/ru/help")
    for question in COMMON_QUESTIONS + ADMIN_QUESTIONS:
        assert re.search("[а-я]", answer(russian, question).text), question
        assert bool(re.search("[а-я]", answer(english, question).text)) == (question >= 9), question
    assert "Как загружать новые задачи? Что значит zip-файл? answer" in english


def test_answers_link_to_pages_that_exist_and_show_no_password(admin):
    page = admin.get("help")
    links = {link["href"] for link in page.soup.select("tr[id^=m_q_box1_] a[href^='/']")}
    assert {link: admin.get(link).status for link in links} == dict.fromkeys(links, 200)
    assert "/en/help-q-13#13" in links
    assert "quill" not in page and "plumtrees" not in page


def test_a_link_opens_its_answer_and_no_other(browser):
    def opened():
        return browser.run("return [...document.querySelectorAll('tr[id^=m_q_box1_]')]"
                           ".filter(row => row.offsetHeight).map(row => row.id)")

    browser.open("help-q-7#7")
    browser.wait_for("Solution was successfully compiled")
    assert opened() == ["m_q_box1_7"]
    browser.click("answer")
    assert opened() == ["m_q_box1_1", "m_q_box1_7"]

    for question in ["a", "8", "A", "ffffffffff", "';alert(1)"]:
        browser.open(f"help-q-{question}")
        browser.driver.execute_async_script("setTimeout(arguments[0], 20)")
        assert opened() == [], question


def test_about_is_kept_scrambled_and_shown_plain(site, guest):
    module = (site.root / "bin/mod_velmarion.so").read_bytes()
    for language, first, last in [("en", "is an online judge", "pass it on to the developers."),
                                  ("ru", "система автоматической проверки", "передать её разработчикам.")]:
        page = guest.get(f"/{language}/about")
        assert first in page and last in page
        assert first.encode("cp1251") not in module


@pytest.mark.parametrize("question, compiler, count",
                         [(1, "C++ (", 2), (2, "Pascal (", 2), (3, "Java (", 2), (4, "C#", 1)])
def test_sample_solutions_are_accepted(user, question, compiler, count):
    solutions = samples(user.get("help"), question)
    assert len(solutions) == count
    for solution in solutions:
        user.submit(FIRST_PROBLEM, solution, compiler)
        assert user.wait_for_verdict(FIRST_PROBLEM) == "Accepted!", solution


def test_sample_checkers_are_approved_and_their_messages_reach_the_report(new_site):
    admin = Visitor.admin(new_site().start())
    page = admin.get("help")
    checkers = samples(page, 11) + samples(page, 12)
    assert len(checkers) == 5
    # The way a checker written on Windows names the unit.
    checkers[2] = checkers[2].replace("../utils/", "..\\utils\\")

    admin.problem_watch(FIRST_PROBLEM)
    admin.wait_for_checker(FIRST_PROBLEM)
    admin.set_ready(FIRST_PROBLEM, False)
    for checker in checkers:
        admin.add_checker(FIRST_PROBLEM, checker, "Pascal (")
        assert admin.wait_for_checker(FIRST_PROBLEM) == "Approved!", checker
    admin.set_ready(FIRST_PROBLEM, True)

    attempt = admin.submit(FIRST_PROBLEM, DIFFERENCE)
    assert admin.wait_for_verdict(FIRST_PROBLEM).startswith("Wrong Answer")
    assert "5 expected, -1 found." in admin.get(f"attemptreporttxt-aid-{attempt:x}")


def test_sample_settings_do_what_the_answers_say(admin, new_site):
    page = admin.get("help")
    [compilers], [_, apache] = samples(page, 15), samples(page, 20)
    site = new_site().start()
    site.stop()
    site.write("velmarioncfg.xml", compilers)
    site.configure(samples(page, 19)[0].split("\n")[1])
    site.write("apache/local.conf", apache)

    user = Visitor.user01(site.start())
    home = user.get("/en/")
    assert home.headers["Content-Encoding"] == "gzip"
    assert "Java Development Kit" in home and "Mono" not in home
    user.submit(FIRST_PROBLEM, samples(page, 3)[0], "Java (")
    assert user.wait_for_verdict(FIRST_PROBLEM) == "Accepted!"
    assert "GET /en/ " in site.log("apache/access.log")


def test_the_sample_package_is_imported(admin):
    page = admin.get("help")
    files = {"matrix.xml": samples(page, 10)[0], "matrix.htm": "Дана матрица.", "matrix.png": "GIF89a",
             "tests/matrix-01-input.txt": "2\n3\n", "tests/matrix-01-pattern.txt": "5\n",
             "matrix-checker.dpr": samples(page, 11)[1], "matrix-solver.cpp": samples(page, 1)[0]}
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as package:
        for name, text in files.items():
            package.writestr(name, text.encode("cp1251"))

    problem = admin.create_problem("Empty")
    admin.import_problem(problem, archive.getvalue())
    assert admin.wait_for_checker(problem) == "Approved!"
    assert admin.wait_for_verdict(problem) == "Accepted!"
    shown = admin.get(f"/ru/problem-pid-{problem:x}?ps=29")
    assert "Матрица" in shown and "Дана матрица." in shown and "Осенние тренировки" in shown
