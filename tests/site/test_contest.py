"""What people do with a mouse and a keyboard: the first steps on a new site, and a contest from start to end."""

import re

from harness import CHECKOUT, Browser, Visitor, wait_until
from harness.actions.attempts import DIFFERENCE
from harness.actions.collections import contest_times

CONTEST, PROBLEM = "Осенний кубок", "Я. Сумма ёлок"
SUM, CHECKER = re.findall(r"```cpp\n(.*?)```", (CHECKOUT / "README.md").read_text(), re.DOTALL)
ANN, BOB = "Аня Петрова", "Bob O'Neil"


def submit(browser, source, verdict):
    browser.fill(asolversrctext=source, acompiler="C++ (")
    browser.go("Submit")
    browser.wait_for(verdict)


def test_the_first_steps_end_in_an_accepted_solution(browser):
    browser.sign_in("User01", "47")
    browser.go("Sections")
    browser.go(browser.element("a[href*='/section-sid-1-']").text)
    browser.go("A+B")
    submit(browser, SUM, "Accepted!")


def prepare(jury, files):
    """Two participants, and a running contest with one problem."""
    jury.sign_in("Admin", "quill")
    for name in ANN, BOB:
        jury.go("Users")
        jury.go("Create user")
        jury.fill(uname=name, upassword="пароль", upassword2="пароль")
        jury.go("Create")

    jury.go("Contests")
    jury.go("Create contest")
    jury.fill(cnameru=CONTEST, **contest_times(-30, 60, 90))
    jury.go("Create")
    jury.go("Create problem")
    jury.fill(pnameru="Сумма ёлок", pprecontestru="Я")
    jury.go("Save")

    jury.go("Problem figures")
    jury.fill(fimageru=files("tree1.png", Visitor(jury.site).get("images/18/accept.png").content))
    jury.go("Create")
    jury.wait_for("<img src=")
    jury.go("Problem statement (rus)")
    jury.fill(pstatementrutext='<p>Сложите ёлки.</p><img id="tree" src="figureimageru" />')
    jury.go("Save")

    jury.go("Tests")
    for number, (given, expected) in enumerate([(b"7 0", b"7"), (b"20 22", b"42")], 1):
        jury.fill(tinputtxt=files(f"вход{number}.txt", given), tpatterntxt=files(f"{number}.out", expected))
        jury.go("Create")
    jury.wait_for("вход2.txt")
    jury.click("все")
    jury.wait_for("20 22")

    jury.go("Checkers")
    jury.fill(jcheckersrctext=CHECKER, jcompiler="C++ (")
    jury.go("Create")
    jury.wait_for("Approved!")
    jury.go("Properties")
    jury.fill(preadiness=True)
    jury.go("Save")


def open_contest(browser):
    browser.open("contestlist")
    browser.go(CONTEST)


def open_problem(browser):
    open_contest(browser)
    browser.go(PROBLEM)


def move_contest(jury, freeze, finish, **fields):
    open_contest(jury)
    jury.go("Contest properties")
    times = contest_times(0, freeze, finish)
    jury.fill(cfreezed=times["cfreezed"], cfinished=times["cfinished"], **fields)
    jury.go("Save")


def sees_ranking(browser, *ranking):
    """Names with the number solved. The scoreboard must come to show them by itself."""
    open_contest(browser)
    browser.go("Contest scoreboard")

    def shown():
        rows = browser.run("return [...document.querySelectorAll('#ajax_contestscoreboardgrid tr')]"
                           ".map(row => [...row.cells].map(cell => cell.innerText.trim()))")
        return tuple((row[1], int(row[-2])) for row in rows if {ANN, BOB} & set(row[1:2]) and row[-2].isdigit())

    wait_until(lambda: shown() == ranking)


def test_a_contest_from_start_to_end(new_site, tmp_path):
    site = new_site(ScoreboardRefresh=1).start()

    def files(name, content):
        (tmp_path / name).write_bytes(content)
        return tmp_path / name

    with Browser(site) as jury, Browser(site) as ann, Browser(site) as bob:
        prepare(jury, files)
        ann.sign_in(ANN, "пароль")
        bob.sign_in(BOB, "пароль")

        open_problem(ann)
        assert "Сложите ёлки." in ann.text() and ann.element("#tree").get_property("naturalWidth") > 0
        submit(ann, "#error ошибка", "Compilation Error")
        ann.click("info")
        ann.click("log")
        ann.wait_for("error: #error ошибка")
        submit(ann, DIFFERENCE + "// разность", "Wrong Answer")
        ann.click("info")
        ann.click("code")
        ann.wait_for("// разность")
        open_problem(bob)
        submit(bob, SUM, "Accepted!")
        sees_ranking(ann, (BOB, 1), (ANN, 0))

        move_contest(jury, freeze=0, finish=60)
        open_problem(ann)
        submit(ann, SUM, "Accepted!")
        sees_ranking(jury, (BOB, 1), (ANN, 1))
        sees_ranking(bob, (BOB, 1), (ANN, 0))
        move_contest(jury, freeze=0, finish=0, cwarmfinish=True)
        sees_ranking(bob, (BOB, 1), (ANN, 1))

        # The jury finds that it meant the difference.
        open_problem(jury)
        jury.go("Properties")
        jury.fill(preadiness=False)
        jury.go("Save")
        jury.go("Tests")
        for _ in range(2):
            jury.go("delete", confirm=True)
        jury.fill(tinputtxt=files("3.in", b"5 3"), tpatterntxt=files("3.out", b"2"))
        jury.go("Create")
        jury.go("Properties")
        jury.fill(preadiness=True)
        jury.go("Save")
        jury.go("All submissions")
        jury.go("перепроверить попытки", confirm=True)
        sees_ranking(bob, (ANN, 1), (BOB, 0))
