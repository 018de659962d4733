"""What passes between Apache and the pages: paths, caching, files and bodies."""

import re
import socket

from harness import Errors

BODY_LIMIT = 317952


def test_what_no_page_serves_is_left_to_apache(guest):
    assert guest.get("/").location == guest.get("/index.htm").location == "/en/"
    refused = [("GET", "nothing"), ("POST", ""), ("GET", "images/18/none.png"), ("GET", "images/18/pick.png?x=1"),
               ("GET", "distros/"), ("GET", "distros/..%5Cvelmarioncfg.xml"), ("GET", "distros/..%2Fvelmarioncfg.xml"),
               ("GET", "velmarioncfg.xml"), ("GET", "database/VELMARIONDB.FDB")]
    for method, path in refused:
        assert guest.request(method, path).status == 404, path


def test_resources_may_be_cached_and_pages_may_not(guest):
    picture = guest.get("images/7/PICK.PNG")
    assert picture.content.startswith(b"\x89PNG") and picture.headers["Content-Type"] == "image/png"
    assert picture.headers["ETag"] == "475b300" and "Cache-Control" not in picture.headers
    assert "url(/ru/images/18/darkgrad25.png)" in guest.get("/ru/styles/18/screen.css").html

    page = guest.get("/ru/")
    assert "Добро пожаловать" in page
    assert page.headers["Content-Type"] == "text/html; charset=windows-1251"
    assert page.headers["Cache-Control"] == "no-store, no-cache, must-revalidate"


def test_a_distribution_is_listed_and_sent_whole(site, guest):
    content = bytes(range(256)) * 5000
    site.write("distros/среда-1 <a>.zip", content)
    assert guest.get(guest.get("").link("среда-1 <a>.zip")).content == content


def test_a_distribution_that_cannot_be_opened_leads_to_the_error_page(site, guest):
    site.write("distros/locked.zip", b"PK")
    (site.root / "distros/locked.zip").chmod(0)
    assert guest.get(guest.get("").link("locked.zip")).error == Errors.EXCEPTION
    [entry] = re.findall(r"ERROR=<<<ERR_EXCEPTION>>> ip=127\.0\.0\.1 note=.*locked\.zip", site.log())
    site.write("!produce.txt", site.log().replace(entry, ""))


def test_a_body_that_is_not_whole_stores_nothing(site, admin):
    def send(body):
        headers = {"Content-Type": "application/x-www-form-urlencoded"}
        return admin.request("POST", "sectioncreate", data=body, headers=headers)

    assert send(b"snameen=Fits&x=".ljust(BODY_LIMIT, b"x")).error is None
    assert send(b"snameen=Long&x=".ljust(BODY_LIMIT + 1, b"x")).error == Errors.USE_LIMIT
    assert send(iter([b"snameen=Chunked"])).error == Errors.USE_LIMIT

    with socket.create_connection(("127.0.0.1", site.port)) as connection:
        cookies = "; ".join(f"{cookie.name}={cookie.value}" for cookie in admin.session.cookies)
        connection.sendall(f"POST /en/sectioncreate HTTP/1.0\r\nCookie: {cookies}\r\nContent-Length: 99\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n\r\nsnameen=Broken".encode())
        connection.shutdown(socket.SHUT_WR)
        connection.recv(1)
    assert site.sql("select FNAMEEN from DSECTION where FID > 1") == [["Fits"]]
