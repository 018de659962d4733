"""Accounts: signing up, uploading a class, and changing what is known about a user."""

import concurrent.futures
import threading

from harness.actions.users import picture_digits

from selenium.webdriver.common.by import By

from harness import Browser, Errors, Relay, Visitor, id_in, wait_until


def sign_up_form(site, visitor):
    """The form, its picture's address, and the digits in the picture."""
    page = visitor.get("signup")
    picture = page.soup.select_one("img[src*=numbercontent]")["src"]
    return page, picture, site.value(f"select FVALUE from DNUMBER where FID = {id_in(picture, 'nid')}")


def sign_up(site, visitor, name, **fields):
    page, _, digits = sign_up_form(site, visitor)
    return visitor.fill(page, **{"uname": name, "upassword": "p", "upassword2": "p", "nvalue": digits} | fields)


def pictures_of(site, address):
    return site.value(f"select count(*) from DNUMBER where FIPADDRESS = '{address}'")


def upload(admin, text):
    return admin.upload("userlistcsvupload", csvfile=("class.csv", text))


def test_sign_up_is_closed_then_open_then_needs_approval(site, admin, guest):
    assert guest.get("signup").status == 404 and "/signup" not in guest.get("").html

    admin.set_directives(sign_up=True)
    assert sign_up(site, guest, " ", nvalue="1").message == "Enter user name"
    assert sign_up(site, guest, "Анна", upassword2="q").message.startswith("Password and retyped password do not match")
    assert sign_up(site, guest, "usеr-О1").message == "User name usеr-О1 already exists"
    assert sign_up(site, guest, "Анна.", ucityru="Омск").location == "/en/"
    assert "Анна" in guest.get("") and guest.is_signed_in()

    admin.set_directives(sign_up=True, auto_ban=True)
    waiting = Visitor(site)
    assert sign_up(site, waiting, "Boris").location == "/signin-lang-2"
    boris = admin.find_user("Boris")
    assert "Wait for your account to be approved" in waiting.try_sign_in(boris, "p").message
    assert not waiting.is_signed_in()
    admin.fill(f"userprops4-uid-{boris:x}", ubanned=None)
    assert waiting.sign_in(boris, "p").is_signed_in()


def test_the_reason_of_a_ban_outlives_a_change_of_the_administrators_form(site, admin, guest, browser):
    admin.set_directives(sign_up=True, auto_ban=True)
    sign_up(site, guest, "Vera")
    vera = admin.find_user("Vera")
    reason = "Дождитесь утверждения вашего аккаунта<br />Wait for your account to be approved"
    browser.sign_in("Admin", "quill")
    browser.open(f"userprops4-uid-{vera:x}")
    browser.fill(uroom="Room 7")
    browser.go("Save")
    assert site.sql(f"select FROOM, FBANREASON from DUSER where FID = {vera}") == [["Room 7", reason]]
    assert f"Reason is:<br />{reason}" in Visitor(site).try_sign_in(vera, "p").html


def test_a_picture_answers_once_and_only_its_own_address(site, admin, guest):
    admin.set_directives(sign_up=True)
    wrong = "Digits from the picture are wrong. Try once more"
    page, picture, digits = sign_up_form(site, guest)
    stranger = Visitor.from_address(site, "127.0.0.2")
    assert stranger.get(picture).error == Errors.OWNER_QUIET
    assert [guest.get(picture).content[:2] for _ in range(3)] == [b"BM"] * 3
    assert guest.get(picture).error == Errors.USE_LIMIT

    def send(visitor, name):
        return visitor.fill(page, uname=name, upassword="p", upassword2="p", nvalue=digits).message

    assert send(stranger, "Stranger") == wrong
    with concurrent.futures.ThreadPoolExecutor(6) as pool:
        answers = list(pool.map(lambda number: send(Visitor(site), f"Twin{number}"), range(1, 7)))
    assert answers.count(wrong) == 5 and answers.count(None) == 1

    page, _, digits = sign_up_form(site, guest)
    guest.fill(page, uname="Guesser", upassword="p", upassword2="p", nvalue="0000")
    assert send(guest, "Guesser") == wrong


def test_a_guest_who_keeps_asking_for_the_form_stores_a_few_pictures(site, admin):
    """Each view draws its picture, as a browser does, and a picture may be drawn three times."""
    admin.set_directives(sign_up=True)
    guests = [Visitor.from_address(site, "127.0.0.3") for _ in range(4)]

    def view(number):
        guest = guests[number % len(guests)]
        picture = guest.get("signup").soup.select_one("img[src*=numbercontent]")["src"]
        return picture if guest.get(picture).content[:2] == b"BM" else None

    with concurrent.futures.ThreadPoolExecutor(len(guests)) as pool:
        shown = set(pool.map(view, range(1000)))
    assert None not in shown and len(shown) > 300 and pictures_of(site, "127.0.0.3") <= 6


def test_two_tabs_show_one_picture_and_answered_or_old_pictures_go(site, admin):
    admin.set_directives(sign_up=True)
    address = "127.0.0.4"
    with Relay(site, address) as elsewhere, Browser(elsewhere) as browser:
        driver = browser.driver
        browser.open("signup")
        first = driver.current_window_handle
        driver.switch_to.new_window("tab")
        browser.open("signup")
        nid = driver.find_element(By.ID, "m_nid").get_attribute("value")
        assert browser.run("return document.querySelector('img[src*=numbercontent]').naturalWidth") == 154
        driver.close()
        driver.switch_to.window(first)
        assert driver.find_element(By.ID, "m_nid").get_attribute("value") == nid
        browser.fill(uname="Two Tabs", upassword="p", upassword2="p", nvalue=picture_digits(site, nid))
        browser.go("Send")
        assert "Two Tabs User's own page" in browser.text()
    assert site.value(f"select count(*) from DNUMBER where FID = {int(nid, 16)}") == 0

    # A picture that nobody answered in half an hour is deleted, and its digits open nothing.
    guest = Visitor.from_address(site, address)
    page, picture, digits = sign_up_form(site, guest)
    site.sql(f"update DNUMBER set FCREATED = dateadd(-31 minute to FCREATED) where FID = {id_in(picture, 'nid')}")
    wait_until(lambda: pictures_of(site, address) == 0, seconds=30)
    page = guest.fill(page, uname="Late", upassword="p", upassword2="p", nvalue=digits)
    assert page.message == "Digits from the picture are wrong. Try once more"
    assert sign_up(site, guest, "Late").location == "/en/"


def test_a_class_is_uploaded_and_updated(site, admin):
    assert upload(admin, "").error == Errors.NO_FILE
    upload(admin, "Вера; a&b ;101;v@school.ru;;Tomsk.;<b>Lyceum;2010;ignored\r\n\r\n  \nGleb\rDina;\nAdmin\n;nameless")
    vera, gleb, dina = map(admin.find_user, ["Вера", "Gleb", "Dina"])
    Visitor(site).sign_in(gleb, "Gleb")
    assert Visitor(site).try_sign_in(dina, "Dina").message == "Wrong password"
    assert Visitor(site).try_sign_in(1, "Admin").message == "Wrong password"

    upload(admin, "BEPA;new;102")
    rows = Visitor(site).sign_in(vera, "new").get(f"user-uid-{vera:x}").rows()
    for row in [["Name", "Вера"], ["Room", "102"], ["City, country", "Tomsk"], ["Study place", "<b>Lyceum"], ["Birth date", "2010"]]:
        assert row in rows


def test_pages_answer_while_a_thousand_users_are_uploaded(new_site):
    site = new_site().start()
    guest = Visitor(site)
    counts = set()
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        done = pool.submit(upload, Visitor.admin(site), "".join(f"Pupil {n};pass{n}\n" for n in range(1, 1001)))
        while not concurrent.futures.wait([done], timeout=0.5).done:
            counts.add(guest.get("signin").html.count("<option"))
    assert done.result().location == "/en/userlist-sh-1?us=50"
    assert any(2 < count < 1002 for count in counts)
    guest.sign_in(guest.find_user("Pupil 1000"), "pass1000")
    assert len(guest.get("userlist-sh-22?us=52").soup.select("td.light > a[href*=guide], td.lightgrad45 > a[href*=us\\=52]")) == 12


def test_forms_sent_twice_make_each_user_once(site, admin):
    def send(number):
        if number % 2:
            return upload(admin, "Olga;1\nPavel;2\nRita;3")
        return admin.post("usercreate", uname="Olga", upassword="p", upassword2="p")

    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        assert [page.error for page in pool.map(send, range(4))] == [None] * 4
    assert site.value("select count(*) from DUSER where FNAME in ('Olga', 'Pavel', 'Rita')") == 3


def test_a_users_own_changes_cannot_undo_a_ban(admin):
    vandal = admin.create_user("Vandal")
    under_way = threading.Event()

    def change_password(_):
        while not vandal.post(f"userprops2-uid-{vandal.id:x}", upassword="p", upassword2="p").error:
            under_way.set()
            if banned.done():
                return

    with concurrent.futures.ThreadPoolExecutor(5) as pool:
        banned = pool.submit(lambda: under_way.wait(60) and admin.post(f"userprops4-uid-{vandal.id:x}", ubanned="yes"))
        list(pool.map(change_password, range(4)))
    assert not vandal.is_signed_in()


def test_a_user_renames_once_and_never_into_somebody_else(admin):
    egor = admin.create_user("Egor", unamecanchange="yes")
    form = f"userprops3-uid-{egor.id:x}"
    assert egor.fill(form, uname="АDМIN").message == "User name АDМIN already exists"
    assert egor.fill(form, uname="EGOR").location
    assert egor.post(form, uname="Igor").error == Errors.OWNER
    assert admin.fill(form, uname="Igor").location and admin.find_user("Igor") == egor.id


def test_a_password_set_by_the_administrator_or_a_ban_ends_the_session(admin):
    fedor = admin.create_user("Fedor")
    form = f"userprops2-uid-{fedor.id:x}"
    fedor.fill(form, upassword="own", upassword2="own")
    assert fedor.is_signed_in()
    admin.fill(form, upassword="given", upassword2="given")
    assert not fedor.is_signed_in()

    fedor.sign_in(fedor.id, "given")
    admin.fill(f"userprops4-uid-{fedor.id:x}", ubanned="yes", ubanreason="Copying")
    assert not fedor.is_signed_in() and "Fedor (-)" in admin.get("userlist")
    admin.post("userprops4-uid-1", ukind="0")
    assert "Server directives" in admin.get("")


def test_private_contacts_and_addresses_are_not_shown(admin, guest):
    hanna = admin.create_user("Hanna", uemailown="own@home.ru", uemailpub="pub@home.ru")
    hanna.fill(f"userprops1-uid-{hanna.id:x}", ucityen="Kazan", uemailown="changed")
    public = guest.follow(guest.get(f"guide-uid-{hanna.id:x}"))
    assert "pub@home.ru" in public and "Kazan" in public and "own@" not in public and "127.0.0.1" not in public
    assert "own@home.ru" in admin.get(f"userprops4-uid-{hanna.id:x}").html
    assert ["IP-address", "127.0.0.1"] in admin.get(f"user-uid-{hanna.id:x}").rows()
    assert guest.get("guide-uid-2?mhc=yes").error == Errors.NO_COOKIES_QUIET
    assert guest.get("guide-uid-fff").error == Errors.NOT_FOUND


def test_silence_hides_the_counts_from_participants(new_site):
    site = new_site(LaunchThreadKeeper=0).start()
    site.sql("update DDIRECTIVE set FVALUE = '1' where FID = 0; update DUSER set FACCEPTSCOUNT = 77")
    user = Visitor.user01(site)
    assert user.get("userlist-sh-3?us=7").location == "/en/userlist-sh-3?us=51"
    assert ["Admin", "", "", "", ""] in user.get("userlist?us=51").rows()
    assert ["Admin", "", "", "77", "0"] in Visitor.admin(site).get("userlist").rows()
