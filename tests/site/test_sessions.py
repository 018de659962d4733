"""Signing in and out, and what the first pages show to whom."""

import concurrent.futures
import itertools
import re
import threading
import time

from selenium.webdriver.common.by import By

from harness import Browser, Elsewhere, Errors, Relay, Visitor, wait_until
from harness.actions.attempts import listed_ids
from harness.actions.users import picture_digits

# The digest of "47" in the form that older databases hold.
OLD_DIGEST = "899A475E6D20958C"

HELD = re.compile(r"Too many wrong passwords\. Try again in (\d+) s")
HELD_RU = re.compile(r"Слишком много неверных паролей\. Попробуйте снова через (\d+) с")
WRONG_DIGITS = "Digits from the picture are wrong. Try once more"
PAST_THE_WAIT = "To sign in without waiting, type the password and the digits from the picture"
HALL = "127.0.0.2"


def held_at_address(page, held=HELD):
    """Others at the address have spent the account's tries: the visitor may wait, or read a picture back."""
    return held.fullmatch(page.message) and page.soup.select_one("#m_nvalue")


def test_a_user_signs_in_and_out(guest):
    assert guest.try_sign_in(2, " ").message == "You did not enter password. It is necessary"
    assert guest.try_sign_in(2, "48").message == "Wrong password"
    assert guest.try_sign_in(0xFFF, "47").message == "Wrong username"
    assert guest.post("signin", uid="Z", upassword="47").error == Errors.PARSE
    assert not guest.is_signed_in()

    cookies = guest.try_sign_in(2, " 47 ").headers["Set-Cookie"]
    # The session's three, and the browser's own for the account.
    assert cookies.count("; HttpOnly; SameSite=Strict") == 4 and "velmarionbrowser2=" in cookies
    assert "Problems solved: 0" in guest.get("")

    stolen = guest.session.cookies.copy()
    assert guest.get(guest.get("").link("Sign out")).location == "/en/"
    assert guest.get("signin").soup.select_one("option[selected]").get_text() == "User01"
    guest.session.cookies = stolen
    assert not guest.is_signed_in()


def test_a_page_of_another_site_cannot_sign_the_visitor_in(site, admin, guest):
    """So that the visitor's next solution would go to the account of the one who made that page."""
    mallory = admin.create_user("Mallory", "trap")
    for origin, referer in [("http://evil.example", None), (f"{site.url}.evil.example", None),
                            ("null", None), (None, "http://evil.example/win.html")]:
        guest.origin = origin
        guest.session.headers.pop("Referer", None)
        if referer:
            guest.session.headers["Referer"] = referer
        page = guest.try_sign_in(mallory.id, "trap")
        assert page.error == Errors.NOT_FROM_THE_SITE and "Set-Cookie" not in page.headers, (origin, referer)
        assert not guest.is_signed_in()

    guest.session.headers["Referer"] = f"{site.url}/en/signin-lang-2"
    guest.origin = site.url
    guest.sign_in(mallory.id, "trap")
    assert guest.is_signed_in()


def test_only_the_sites_own_pages_may_show_it_in_a_frame(site, browser):
    """Another port of the same name could lay the site, signed in, under a page of its own, and have the visitor click
    "Sign out" or any other link of the site unawares."""
    browser.sign_in("User01", "47")
    browser.run("const frame = document.createElement('iframe'); frame.id = 'own'; frame.src = '/en/';"
                "document.body.append(frame)")
    browser.driver.switch_to.frame(browser.element("#own"))
    assert browser.element("a[href*='/signout']")
    browser.driver.switch_to.default_content()

    refusals = []
    with Elsewhere("127.0.0.1") as other_port:
        browser.driver.get(other_port.page("trap.html", f'<iframe id="site" src="{site.url}/en/"></iframe>'))
        wait_until(lambda: refusals.extend(entry["message"] for entry in browser.driver.get_log("browser")) or
                   any("frame-ancestors 'self'" in message for message in refusals))
        browser.driver.switch_to.frame(browser.element("#site"))
        assert browser.driver.find_elements(By.CSS_SELECTOR, "a") == []
        browser.driver.switch_to.default_content()
    browser.open("")
    assert browser.element("a[href*='/signout']")


def test_only_a_matching_pair_of_cookies_signs_in(site, user):
    token = user.session.cookies["velmarionsession"]
    cases = {
        f"velmarionuid=1; velmarionuid=2; velmarionsession=deleted; velmarionsession={token}": True,
        f"velmarionuid=1; velmarionsession={token}": False,
        f"velmarionuid=2; velmarionsession={token}0": False,
        f"VelmarionUid=2; velmarionsession={token}": False,
        "velmarionuid=2; velmarionsession=": False,
    }
    for cookies, signed_in in cases.items():
        assert ("Sign out" in Visitor(site).get("", headers={"Cookie": cookies})) == signed_in, cookies


def test_guessing_a_password_is_held_to_a_few_tries_a_minute(site, admin):
    ivan = admin.create_user("Ivan", password="right")
    guesser = Visitor(site)
    guesses = [guesser.try_sign_in(ivan.id, f"guess {number}").message for number in range(8)]
    assert guesses[:5] == ["Wrong password"] * 5
    assert all(0 < int(HELD.fullmatch(message)[1]) <= 15 for message in guesses[5:]), guesses

    # The right password is refused before it is checked; elsewhere its owner signs in at once.
    assert held_at_address(guesser.try_sign_in(ivan.id, "right"))
    assert held_at_address(Visitor(site, "ru").try_sign_in(ivan.id, "right"), HELD_RU)
    Visitor.from_address(site, "127.0.0.2").sign_in(ivan.id, "right")
    assert Visitor(site).try_sign_in(admin.id, "quill").location


def test_the_owner_signs_in_while_his_address_is_under_attack(site, admin):
    """Somebody who shares the owner's address, as a classroom behind one router does, or everybody behind a proxy."""
    ivan = admin.create_user("Ivan Petrov", password="right")
    owner, laptop = Visitor(site).sign_in(ivan.id, "right"), Visitor(site).sign_in(ivan.id, "right")
    attacker = Visitor(site)
    guesses = [attacker.try_sign_in(ivan.id, f"guess {number}").message for number in range(7)]
    assert guesses[:5] == ["Wrong password"] * 5 and all(HELD.fullmatch(each) for each in guesses[5:]), guesses

    owner.sign_in(ivan.id, "right")
    assert held_at_address(Visitor(site).try_sign_in(ivan.id, "right"))

    # A cookie that the site did not give for this account is no cookie: its own signature under another account's
    # name, or one changed digit.
    cookie = owner.session.cookies[f"velmarionbrowser{ivan.id:x}"]
    changed = cookie[:-1] + ("0" if cookie[-1] != "0" else "1")
    own = admin.session.cookies[f"velmarionbrowser{admin.id:x}"]
    for forged in [changed, own, "", cookie.split(".")[0]]:
        attacker.session.cookies.set(f"velmarionbrowser{ivan.id:x}", forged)
        assert held_at_address(attacker.try_sign_in(ivan.id, "right")), forged

    # Wrong passwords from the owner's browser hold that browser only, which no picture helps past.
    guesses = [owner.try_sign_in(ivan.id, f"slip {number}").message for number in range(6)]
    assert guesses[:5] == ["Wrong password"] * 5 and HELD.fullmatch(guesses[5]), guesses
    page = owner.try_sign_in(ivan.id, "right")
    assert HELD.fullmatch(page.message) and not page.soup.select("#m_nvalue") and PAST_THE_WAIT not in page
    laptop.sign_in(ivan.id, "right")
    russian = Visitor(site, "ru")
    russian.session.cookies = owner.session.cookies
    assert HELD_RU.fullmatch(russian.try_sign_in(ivan.id, "right").message)


def misread(digits):
    """Other digits than the picture's, each of which is 2 to 9."""
    return "".join(str(11 - int(digit)) for digit in digits)


def misread_picture(picture):
    return picture._replace(digits=misread(picture.digits))


def test_a_picture_lets_one_try_past_an_address_where_others_guess(site, admin):
    """Each picture answers once, at the address that it was drawn for; a guesser who reads them all gets a few more
    tries at once and then waits, and so does the owner who comes after him, but not longer."""
    ivan = admin.create_user("Ivan Sokolov", password="right")
    guesser = Visitor.from_address(site, HALL)
    answers = [guesser.try_sign_in(ivan.id, f"guess {number}") for number in range(6)]
    assert [page.message for page in answers[:5]] == ["Wrong password"] * 5
    page = answers[5]
    assert held_at_address(page) and PAST_THE_WAIT in page
    drawn = guesser.get(page.soup.select_one("img[src*='/numbercontent-nid-']")["src"])
    assert drawn.headers["Content-Type"] == "image/bmp" and len(drawn.content) == 23254

    # Wrong digits open nothing and cost no hash, even with the right password, and spend the picture.
    picture = guesser.read_picture(page)
    page = guesser.try_sign_in(ivan.id, "right", misread_picture(picture))
    assert page.message == WRONG_DIGITS and not page.location
    assert guesser.try_sign_in(ivan.id, "right", picture).message == WRONG_DIGITS
    read = guesser.read_picture(page)
    assert guesser.try_sign_in(ivan.id, "guess", read).message == "Wrong password"
    assert guesser.try_sign_in(ivan.id, "right", read).message == WRONG_DIGITS
    # A picture drawn for another address, which is held as well.
    elsewhere = Visitor(site)
    for number in range(6):
        page = elsewhere.try_sign_in(ivan.id, f"guess {number}")
    assert guesser.try_sign_in(ivan.id, "right", elsewhere.read_picture(page)).message == WRONG_DIGITS

    # Whoever reads every picture gets the pictures' own ten tries at once (one of them went above), and then one
    # each few seconds, each at a turn of its own; the owner who comes after him has the next turn.
    page = guesser.try_sign_in(ivan.id, "guess")
    answers = []
    for number in range(12):
        page = guesser.try_sign_in(ivan.id, f"read {number}", guesser.read_picture(page))
        answers.append(page.message)
    assert answers.count("Wrong password") == 9 and HELD.fullmatch(answers[-1]), answers
    owner = Visitor.from_address(site, HALL)
    page = owner.try_sign_in(ivan.id, "right")
    page = owner.try_sign_in(ivan.id, "right", owner.read_picture(page))
    wait = int(HELD.fullmatch(page.message)[1])
    assert 6 < wait <= 12
    time.sleep(wait)
    assert owner.try_sign_in(ivan.id, "right", owner.read_picture(page)).location == "/en/"
    # The owner's sign-in gave the guesser nothing back.
    assert held_at_address(guesser.try_sign_in(ivan.id, "guess"))

    russian = Visitor.from_address(site, HALL)
    russian.language = "ru"
    page = russian.try_sign_in(ivan.id, "right")
    assert HELD_RU.fullmatch(page.message) and "Чтобы войти без ожидания, введите пароль и цифры с картинки" in page
    picture = russian.read_picture(page)
    assert russian.try_sign_in(ivan.id, "right", misread_picture(picture)).message == "Цифры с картинки неверны. Введите ещё раз"


def test_a_neighbour_cannot_spend_anothers_picture_and_refused_tries_write_no_pictures(site, admin):
    """Everyone held at an address is shown one picture, so that refusals cost no rows; whoever answers it wrongly spends
    it for all, and the failed answer is given a picture that nobody else sees, nor can answer by guessing its id."""
    vera = admin.create_user("Vera Orlova", password="right")
    guesser, owner = Visitor.from_address(site, HALL), Visitor.from_address(site, HALL)
    for number in range(6):
        page = guesser.try_sign_in(vera.id, f"guess {number}")
    shared = guesser.read_picture(page)
    assert owner.read_picture(owner.try_sign_in(vera.id, "right")) == shared

    def pictures():
        return site.value("select count(*) from DNUMBER")

    # Held tries that answer no picture, or one that no form showed, write no number, however many.
    before = pictures()
    answers = [None, shared._replace(signature=""), shared._replace(signature="0" * 32)]
    flood = [guesser.try_sign_in(vera.id, "guess", answers[number % 3]) for number in range(200)]
    assert all(guesser.read_picture(page).nid == shared.nid for page in flood)
    assert all(HELD.fullmatch(page.message) for page in flood[::3])
    assert all(page.message == WRONG_DIGITS for number, page in enumerate(flood) if number % 3)
    assert pictures() - before <= len(site.apache()[1])

    def held_for_a_period():
        """A try comes back a period after the one before, which may be any moment now. So the guesser spends what
        has come back, waits for the next try and spends it too: then none comes back for a period, far longer than
        what the test asks next takes. On a slow machine the flood itself outlasts the hold."""
        guesses = (guesser.try_sign_in(vera.id, "guess").message for _ in range(10))
        assert any(HELD.fullmatch(message) for message in guesses), "the guesser is not held"
        wait_until(lambda: not HELD.fullmatch(guesser.try_sign_in(vera.id, "guess").message), seconds=30)

    # The guesser spends the picture that both were shown, and the owner's answer fails once; its next picture is his.
    held_for_a_period()
    assert guesser.try_sign_in(vera.id, "guess", misread_picture(shared)).message == WRONG_DIGITS
    page = owner.try_sign_in(vera.id, "right", shared)
    assert page.message == WRONG_DIGITS
    own = owner.read_picture(page)
    assert guesser.read_picture(guesser.try_sign_in(vera.id, "guess")).nid != own.nid
    mine = guesser.read_picture(guesser.try_sign_in(vera.id, "guess", misread_picture(shared)))
    held_for_a_period()
    for nid in range(int(own.nid, 16) - 3, int(own.nid, 16) + 4):
        for signature in [None, mine.signature, own.signature[::-1]]:
            page = guesser.try_sign_in(vera.id, "right", (f"{nid:x}", "2222", signature))
            # A number that was answered is gone, and naming it without its signature is an error as naming none is.
            assert page.message == WRONG_DIGITS or page.error == Errors.NO_ROW, (nid, page)
    assert owner.try_sign_in(vera.id, "right", own).location == "/en/"

    # A picture drawn as often as it may be is shown no more. The test may have lasted long enough for a try to come
    # back meanwhile.
    page = next(page for page in (guesser.try_sign_in(vera.id, "guess") for _ in range(3)) if held_at_address(page))
    drawn = guesser.read_picture(page)
    for _ in range(3):
        guesser.get(page.soup.select_one("img[src*='/numbercontent-nid-']")["src"])
    assert guesser.read_picture(guesser.try_sign_in(vera.id, "guess")).nid != drawn.nid


def test_held_tries_that_misread_pictures_store_a_few(site, admin):
    """Each answer spends its picture, and the next one is new: those that are answered go, and an address keeps a
    few that are not."""
    nina = admin.create_user("Nina Volkova", password="right")
    address = "127.0.0.5"
    guesser = Visitor.from_address(site, address)
    for number in range(6):
        page = guesser.try_sign_in(nina.id, f"guess {number}")
    spent = guesser.read_picture(page)
    page = guesser.try_sign_in(nina.id, "guess", misread_picture(spent))
    for number in range(300):
        # A try that came back meanwhile is spent on the password, and shows no picture.
        if not page.soup.select_one("#m_nvalue"):
            page = guesser.try_sign_in(nina.id, "guess")
        picture = spent if number % 2 else misread_picture(guesser.read_picture(page))
        page = guesser.try_sign_in(nina.id, "guess", picture)
        assert page.message in [WRONG_DIGITS, "Wrong password"], number
    assert site.value(f"select count(*) from DNUMBER where FIPADDRESS = '{address}'") <= 6


def upload_class(admin, prefix, size):
    """Accounts that nobody has signed in to yet; the password of each is "pass" and its number."""
    admin.upload("userlistcsvupload", csvfile=("class.csv", "".join(f"{prefix} {n:02};pass{n}\n" for n in range(size))))
    return [admin.find_user(f"{prefix} {n:02}") for n in range(size)]


def test_a_program_that_reads_every_picture_sprays_sixty_passwords_in_the_first_minute_and_twenty_a_minute_after(
        site, admin):
    """One machine, over many accounts that are each within their own budget."""
    accounts = upload_class(admin, "Spray", 30)
    sprayer = Visitor.from_address(site, "127.0.0.6")
    pictures, hashed, tries = {}, [], 0
    start = time.monotonic()
    while time.monotonic() - start < 70:
        account = accounts[tries % len(accounts)]
        page = sprayer.try_sign_in(account, f"guess {tries}", pictures.get(account))
        tries += 1
        if page.message == "Wrong password":
            hashed.append(time.monotonic() - start)
        pictures[account] = sprayer.read_picture(page) if page.soup.select_one("#m_nvalue") else None
    first_minute = sum(moment < 60 for moment in hashed)
    assert tries > 300 and 50 <= first_minute <= 60, (tries, hashed)
    assert len(hashed) - first_minute <= 10 / 3 + 1, hashed


def test_a_class_signs_in_at_once_from_one_address(site, admin):
    """Thirty at once, ten of whom mistype their password first."""
    accounts = upload_class(admin, "Pupil", 30)

    def sign_in(number):
        pupil = Visitor.from_address(site, "127.0.0.7")
        slip = pupil.try_sign_in(accounts[number], "typo").message if number % 3 == 0 else "Wrong password"
        return slip, pupil.try_sign_in(accounts[number], f"pass{number}").location

    with concurrent.futures.ThreadPoolExecutor(30) as pool:
        assert list(pool.map(sign_in, range(30))) == [("Wrong password", "/en/")] * 30


def test_in_the_browser_the_owners_first_sign_in_beside_a_program_that_reads_every_picture_takes_a_minute_at_most(
        site, admin):
    """The program takes every try the moment it is free, at the owner's account and address; the owner's picture and
    his turn are his own."""
    olga = admin.create_user("Olga Kuznetsova", password="right")
    address = "127.0.0.8"
    guesser = Visitor.from_address(site, address)
    answers, signed_in = [], threading.Event()

    def guess_until_signed_in():
        picture = None
        while not signed_in.is_set():
            page = guesser.try_sign_in(olga.id, f"guess {len(answers)}", picture)
            answers.append(page.message)
            picture = guesser.read_picture(page) if page.soup.select_one("#m_nvalue") else None

    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        guessing = pool.submit(guess_until_signed_in)
        try:
            wait_until(lambda: answers.count("Wrong password") >= 10)
            with Relay(site, address) as hall, Browser(hall) as fresh:
                started = time.monotonic()
                fresh.sign_in("Olga Kuznetsova", "right")
                fresh.wait_for(PAST_THE_WAIT)
                rounds = 0
                while "Olga Kuznetsova User's own page" not in fresh.text():
                    assert time.monotonic() - started < 60 and rounds < 10, fresh.text()
                    # Told to wait for a turn of its own, a person waits as long before typing the new picture.
                    if rounds:
                        time.sleep(int(HELD.search(fresh.text())[1]))
                    nid = fresh.driver.find_element(By.ID, "m_nid").get_attribute("value")
                    fresh.fill(upassword="right", nvalue=picture_digits(site, nid))
                    fresh.go("OK")
                    rounds += 1
        finally:
            signed_in.set()
        guessing.result()
    assert answers.count("Wrong password") > 10 and len(answers) > 50, answers


def test_in_the_browser_a_first_sign_in_where_another_guesses_goes_through_the_picture(site, admin):
    """A hall's fresh machine at the start of a contest, at the address from which somebody guesses at the account."""
    olga = admin.create_user("Olga Smirnova", password="right")
    guesser = Visitor.from_address(site, HALL)
    answers, signed_in = [], threading.Event()

    def guess():
        answers.append((time.monotonic(), guesser.try_sign_in(olga.id, f"guess {len(answers)}")))

    def guess_until_signed_in():
        while not signed_in.is_set():
            guess()
            time.sleep(0.2)

    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        guessing = pool.submit(guess_until_signed_in)
        try:
            wait_until(lambda: len(answers) > 5)
            with Relay(site, HALL) as hall, Browser(hall) as fresh:
                fresh.sign_in("Olga Smirnova", "right")
                fresh.wait_for(PAST_THE_WAIT)
                picture = "document.querySelector(\"img[src*='/numbercontent-nid-']\")"
                assert fresh.run(f"return {picture}.naturalWidth") == 154
                for read, then in [(misread, "Digits from the picture are wrong"),
                                   (str, "Olga Smirnova User's own page")]:
                    nid = fresh.driver.find_element(By.ID, "m_nid").get_attribute("value")
                    fresh.fill(upassword="right", nvalue=read(picture_digits(site, nid)))
                    fresh.go("OK")
                    assert then in fresh.text()
        finally:
            signed_in.set()
        guessing.result()
    for _ in range(5):
        guess()

    # The guesser's tries were hashed no more often than the throttle allows, before the sign-in and after it.
    hashed = [started for started, page in answers if page.message == "Wrong password"]
    assert len(hashed) <= 5 + (answers[-1][0] - answers[0][0]) // 15 + 1, answers
    assert all(held_at_address(page) for _, page in answers if page.message != "Wrong password"), answers


def test_a_sign_out_link_without_the_present_anchor_asks_first(site, user):
    """As an old tab's, once the user has signed in again in another; a page of another site gets no further."""
    old = user.get("").link("Sign out")
    user.sign_in(2, "47")
    for link in [old, "/signout-lang-2", "/signout-lang-2?an=0123456789abcdef"]:
        page = user.get(link)
        assert page.status == 200 and "Press the button to sign out" in page and user.is_signed_in(), link
    action = page.soup.select_one("form[method=post]")["action"]

    user.origin = "http://evil.example"
    assert user.post(action).error == Errors.NOT_FROM_THE_SITE and user.is_signed_in()
    user.origin = site.url
    assert user.post(action).location == "/en/" and not user.is_signed_in()
    assert user.post(action).location == "/en/"

    russian = Visitor(site, "ru").sign_in(2, "47")
    page = russian.get("/signout-lang-1")
    assert "Вы вошли как User01" in page and "Чтобы выйти, нажмите кнопку" in page
    assert russian.post(page.soup.select_one("form[method=post]")["action"]).location == "/ru/"
    assert not russian.is_signed_in()


def test_an_action_from_an_old_page_is_done_only_when_asked_again(site, admin):
    problem = admin.create_problem("Old tab")
    tests = [admin.add_test(problem, number, "1\n", "1\n") for number in (1, 2)]
    listed = lambda: listed_ids(admin.get(f"testlist-pid-{problem:x}"), "m_testinputtxtoutputtxt")  # noqa: E731
    old, home = admin.anchor, f"{site.url}/en/testcreate-pid-{problem:x}?ps=15"
    admin.sign_in(1, "quill")

    logged = len(site.log())
    page = admin.get(f"testdelete-tid-{tests[0]:x}?ps=15&an={old}", headers={"Referer": home})
    assert page.status == 200 and "The page you came from was old" in page and "nothing has been done" in page
    assert "ERROR" not in site.log()[logged:]  # an honest click, which is no forgery
    assert sorted(listed()) == tests
    assert page.link("Go back") == home
    again = page.link("Repeat the action")
    assert admin.get(again).location == f"/en/testcreate-pid-{problem:x}?ps=15" and listed() == [tests[1]]

    # A page of another site is no page to go back to; in Russian.
    russian = Visitor(site, "ru")
    russian.session.cookies = admin.session.cookies
    page = russian.get(f"testdelete-tid-{tests[1]:x}?an={old}", headers={"Referer": "http://evil.example/"})
    assert "Страница, с которой вы пришли, устарела" in page and page.link("Вернуться") == "/ru/"
    assert listed() == [tests[1]]
    assert russian.get(page.link("Повторить действие")).location and listed() == []

    # Signed out, the old link is refused as before.
    admin.get(admin.get("").link("Sign out"))
    assert admin.get(again).location is None and admin.get(again).status == 404


def test_in_the_browser_the_owner_signs_in_while_his_address_is_under_attack(site, admin, browser):
    olga = admin.create_user("Olga Sidorova", password="right")
    browser.sign_in("Olga Sidorova", "right")
    browser.go("Sign out")
    attacker = Visitor(site)
    for number in range(6):
        attacker.try_sign_in(olga.id, f"guess {number}")
    assert attacker.try_sign_in(olga.id, "right").message.startswith("Too many wrong passwords")

    browser.sign_in("Olga Sidorova", "right")
    assert "Olga Sidorova User's own page" in browser.text()
    with Browser(site) as stranger:
        stranger.sign_in("Olga Sidorova", "right")
        assert "Too many wrong passwords" in stranger.text()


def test_in_the_browser_an_old_tab_deletes_and_signs_out_after_one_click(site, admin, browser):
    """Two tabs; in one the administrator signs out and in again, and then acts in the other."""
    problem = admin.create_problem("Two tabs")
    for number in (1, 2):
        admin.add_test(problem, number, "1\n", "1\n")
    count = lambda: site.value(f"select count(*) from DTEST where FPROBLEMID = {problem}")  # noqa: E731
    driver = browser.driver
    browser.sign_in("Admin", "quill")
    browser.open(f"testcreate-pid-{problem:x}")
    old = driver.current_window_handle

    def sign_in_again_in_another_tab():
        driver.switch_to.new_window("tab")
        browser.open("")
        browser.go("Sign out")
        browser.sign_in("Admin", "quill")
        driver.close()
        driver.switch_to.window(old)

    sign_in_again_in_another_tab()
    browser.go("delete", confirm=True)
    browser.wait_for("The page you came from was old")
    assert count() == 2
    browser.go("Repeat the action")
    assert count() == 1 and "Go back" not in browser.text()

    browser.open("")
    sign_in_again_in_another_tab()
    browser.go("Sign out")
    browser.wait_for("Press the button to sign out")
    browser.go("Sign out")
    browser.open("")
    assert browser.element("#sgr_upassword") and "Server directives" not in browser.text()


def test_in_the_browser_a_page_of_another_site_cannot_sign_the_user_out(site, browser):
    browser.sign_in("User01", "47")
    html = f"""<a href="{site.url}/signout-lang-2">by link</a>
        <form method="post" action="{site.url}/signout-lang-2"><input type="submit" value="by form" /></form>"""
    # Another port of the site's own name is the same site to the browser, which sends it the site's cookies.
    with Elsewhere("127.0.0.1") as elsewhere:
        url = elsewhere.page("signout.html", html)
        for caption in ["by link", "by form"]:
            browser.driver.get(url)
            browser.go(caption)
            browser.open("")
            assert "User01 User's own page" in browser.text(), caption


def test_a_second_sign_in_ends_the_first_session(site, user):
    Visitor.user01(site)
    assert not user.is_signed_in()


def test_an_old_digest_is_accepted_once_and_replaced(site, guest):
    site.sql(f"update DUSER set FPASSCRYPT = x'{OLD_DIGEST}' where FID = 2")
    assert guest.try_sign_in(2, "48").message == "Wrong password"
    guest.sign_in(2, "47")
    assert site.value("select FPASSCRYPT from DUSER where FID = 2").startswith("$y$")
    guest.sign_in(2, "47")


def test_replacing_an_old_digest_keeps_a_ban_stored_meanwhile(site, admin):
    olaf = admin.create_user("Olaf", password="47")
    form = f"userprops4-uid-{olaf.id:x}"
    # Every sign-in then replaces the digest, each time after reading the row without the lock.
    site.sql(f"""update DUSER set FPASSCRYPT = x'{OLD_DIGEST}' where FID = {olaf.id};
        set term ^;
        create trigger KEEP_OLD_DIGEST for DUSER before update as begin
          if (new.FID = {olaf.id} and new.FPASSCRYPT starting with '$y$') then new.FPASSCRYPT = old.FPASSCRYPT;
        end^
        set term ;^""")

    def sign_in_until_banned(successes, under_way, banned):
        while Visitor(site).try_sign_in(olaf.id, "47").location:
            if next(successes) == 16:
                under_way.set()
            if banned.done():
                return

    # A ban lands among sign-ins that each take a hash's time between their read and their write.
    for _ in range(8):
        admin.post(form, ubanned=None)
        successes, under_way = itertools.count(1), threading.Event()
        with concurrent.futures.ThreadPoolExecutor(5) as pool:
            banned = pool.submit(lambda: under_way.wait(60) and admin.post(form, ubanned="yes"))
            list(pool.map(lambda _: sign_in_until_banned(successes, under_way, banned), range(4)))
        assert Visitor(site).try_sign_in(olaf.id, "47").message == "Your account is banned"


def test_the_log_keeps_no_secret(site, user):
    page = user.request("POST", "usercreate?Password=in-query", data="upassword=in-body&uname=Mallory",
                        headers={"Content-Type": "application/x-www-form-urlencoded", "Authorization": "in-header"})
    assert page.error == Errors.ADMIN
    assert user.get("sectiondiscuss-sid-1?an=in-link").error == Errors.NOT_FROM_THE_SITE
    log = site.log()
    assert "ERROR=<<<err_must_be_admin>>> ip=127.0.0.1\r\nPOST /usercreate\r\nupassword=***\r\nuname=Mallory" in log
    assert "GET /sectiondiscuss\r\nan=***\r\nsid=1" in log
    for secret in ["in-query", "in-body", "in-header", "in-link", user.session.cookies["velmarionsession"]]:
        assert secret not in log


def test_the_home_page_tells_an_administrator_more(guest, admin):
    public = guest.get("?fr=yes")
    assert ["C++", "GNU C++"] in public.rows()
    assert "InitialAdminPassword" in public and "quill" not in public and "not found" not in public
    assert ["C++", "GNU C++ /usr/bin"] in admin.get("").rows()
    assert "Compiler for VB .NET is not found" in admin.get("")


def test_the_error_page_explains_each_code(guest):
    cases = {
        "/en/error-err-10214": "File/text is empty",
        "/ru/error-err-206": "Не пользуйтесь сторонними программами",
        "/en/error-err-218": "Database unavailable",
        "/en/error-err-18": "VELMARIONDB.FDB",
        "/en/error-err-20A": "Core error occured",
    }
    for path, words in cases.items():
        assert words in guest.get(path), path
