"""The print queue, and through its jobs the ways in which every stored text is sent."""

import email.utils

from harness import Errors
from harness.actions.attempts import listed_ids


def test_jobs_are_taken_only_while_printing_is_on(site, admin, user, guest):
    admin.set_directives(printing=False)
    assert "На сервере отключена печать." in user.get("printlist")
    assert "директивы" in admin.get("printlist") and "директивы" not in user.get("printlist")
    assert user.upload("printcreate", psolversrctext="a").status == 404

    admin.set_directives(printing=True)
    assert "Печатать могут только" in guest.get("printlist")
    assert guest.upload("printcreate", psolversrctext="a").error == Errors.SIGN_IN
    assert user.upload("printcreate", psolversrctext="a", take="file").error == Errors.NO_FILE
    assert "Tasks" not in user.get("printlist")

    jobs = [user.print_text("typed"), user.print_text(("a.cpp", "uploaded"))]
    assert listed_ids(user.get("printlist"), "m_printsolversrc") == jobs[::-1]
    assert [admin.get(f"printsolversrc-aid-{job:x}").html for job in jobs] == ["typed", "uploaded"]
    assert "Tasks" not in admin.get("printlist")
    stranger = admin.create_user("Stranger")
    for view in "printsolversrc", "printsolversrclinenums":
        assert stranger.get(f"{view}-aid-{jobs[0]:x}").error == Errors.OWNER


def test_a_text_is_sent_as_it_is_or_as_a_listing_if_it_is_short(admin):
    admin.set_directives(printing=True)

    def views(source, query):
        job = admin.print_text(("a.txt", source))
        return [admin.get(f"{view}-aid-{job:x}{query}") for view in ("printsolversrc", "printsolversrclinenums")]

    text, numbers = views(bytes(range(256)), "?inplace=YES")
    assert (text.content, numbers.status, numbers.content) == (bytes(range(256)), 200, b"")
    assert text.headers["Content-Type"] == "text/plain; charset=windows-1251"
    expires, date = (email.utils.parsedate_to_datetime(text.headers[name]) for name in ("Expires", "Date"))
    assert expires > date and "no-store" in text.headers["Cache-Control"]

    text, numbers = views("<i>\r\n\tb\r\nend\r\n", "?inplace=yes")
    assert text.html == "<nobr>&lt;i&gt;<br />&nbsp;&nbsp;b<br />end<br /></nobr>"
    assert numbers.text == "1 2 3"

    assert [page.text for page in views("x" * 2048, "?inplace=yes")] == ["x" * 2048, "1"]
    text, numbers = views("x" * 2049, "?inplace=yes")
    assert "Файл слишком велик." in text and numbers.content == b""
    assert admin.get(text.link("Открыть")).html == "x" * 2049


def test_in_a_browser_the_form_switches_to_a_file(admin, browser, tmp_path):
    admin.set_directives(printing=True)
    (tmp_path / "notes.doc").write_bytes("из файла".encode("cp1251"))
    browser.sign_in("Admin", "quill")
    browser.open("printlist")
    browser.fill(psolversrctext="typed first")
    browser.click("File to print")
    browser.fill(psolversrcfile=tmp_path / "notes.doc")
    browser.wait_for("a file of a wrong type")
    browser.go("Submit")
    browser.click("code")
    browser.wait_for("1 из файла")
