"""What passes between Apache and the pages: paths, caching, files and bodies."""

import asyncio
import concurrent.futures
import itertools
import re
import socket
import time

import requests

from harness import Errors, Visitor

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


def test_no_answer_may_be_shown_in_a_frame_of_another_site(user):
    answers = [user.get(path) for path in ["/", "", "images/18/pick.png", "styles/18/screen.css", "scripts/18/common.js",
                                           "problem-pid-1e", "user-uid-ffffff", "error-err-205"]]
    for answer in answers:
        assert answer.headers["Content-Security-Policy"] == "frame-ancestors 'self'", answer
        assert answer.headers["X-Frame-Options"] == "SAMEORIGIN", answer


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


def flood_the_log(site, seconds, senders=8):
    """From another machine and with no account: forms of the greatest size that the site refuses, and logs, for where
    they come from or for being cut, with the longest headers that Apache lets through. Returns the bytes sent."""
    long_header = "x" * 8000
    forms = [(b"x=" + b"x" * (BODY_LIMIT - 2), "http://evil.example"),
             (b"a=1&" * (BODY_LIMIT // 4), "http://evil.example"),
             (b"uid=1&upassword=".ljust(BODY_LIMIT + 1, b"x"), site.url)]
    deadline = time.monotonic() + seconds

    def send(sender):
        session = Visitor.from_address(site, "127.0.0.2").session
        sent = 0
        for body, origin in itertools.cycle(forms):
            if time.monotonic() > deadline:
                return sent
            headers = {"Content-Type": "application/x-www-form-urlencoded", "Origin": origin,
                       "User-Agent": long_header, "Accept-Language": long_header, f"X-{sender}": long_header}
            session.post(f"{site.url}/en/signin", data=body, headers=headers, allow_redirects=False, timeout=10)
            sent += len(body)

    with concurrent.futures.ThreadPoolExecutor(senders) as pool:
        return sum(pool.map(send, range(senders)))


def test_refused_forms_from_one_machine_fill_only_its_share_of_the_log(site, guest):
    before = len(site.log())
    with concurrent.futures.ThreadPoolExecutor(1) as attacker:
        attack = attacker.submit(flood_the_log, site, seconds=20)
        waits = []
        while not attack.done():
            started = time.monotonic()
            assert guest.get("").status == 200
            waits.append(time.monotonic() - started)
            time.sleep(0.2)
        sent = attack.result()
    # Somebody else's failure during the flood is logged in full, and one who shares the machine is only not logged.
    assert guest.get("user-uid-ffffff").error == Errors.NO_ROW
    assert Visitor.from_address(site, "127.0.0.2").sign_in(2, "47").is_signed_in()
    grown = len(site.log()) - before
    print(f"sent {sent / 2**20:.0f} MB, the log grew by {grown} bytes, the longest wait was {max(waits):.2f} s")
    assert max(waits) < 2 and sent > 100 * BODY_LIMIT
    assert grown < 64 * 1024 + 4096

    log = site.log()[before:]
    assert "ERROR=<<<err_invalid_session>>> ip=127.0.0.2" in log and "ERROR=<<<err_use_limit>>> ip=127.0.0.2" in log
    assert re.search(r"\r\nx=x{200}\.\.\. \(317750 bytes cut\)\r\n", log)
    assert re.search(r"\r\nUser-Agent: x{200}\.\.\. \(7800 bytes cut\)\r\n", log)
    assert "ERROR=<<<ISC_STREAM_EOF>>> ip=127.0.0.1\r\nGET /user\r\nuid=ffffff\r\n" in log


async def hold_slow_heads(port, count, seconds):
    """From another machine: connections that each send a header line every five seconds, each opened again a second
    after the site has closed it. Returns how long each lasted."""
    loop = asyncio.get_running_loop()
    deadline = loop.time() + seconds
    lasted = []

    async def hold():
        while loop.time() < deadline:
            opened = loop.time()
            reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=("127.0.0.2", 0))
            writer.write(b"GET /en/ HTTP/1.1\r\nHost: velmarion\r\n")
            for line in itertools.count():
                try:
                    await asyncio.wait_for(reader.read(1000), 5)
                    break  # answered, or closed
                except asyncio.TimeoutError:
                    if loop.time() >= deadline:
                        break
                    writer.write(b"X-Line-%d: %d\r\n" % (line, line))
            lasted.append(loop.time() - opened)
            writer.close()
            await asyncio.sleep(1)

    await asyncio.gather(*(hold() for _ in range(count)))
    return lasted


def test_slow_heads_from_one_machine_leave_the_site_to_the_others(site):
    with concurrent.futures.ThreadPoolExecutor(1) as attacker:
        attack = attacker.submit(asyncio.run, hold_slow_heads(site.port, count=300, seconds=30))
        time.sleep(1)
        # Many participants may share one address, even the slow machine's. None of them waits for the attack's end.
        for address in ["127.0.0.1", "127.0.0.2"]:
            crowd = [Visitor.from_address(site, address) for _ in range(120)]
            with concurrent.futures.ThreadPoolExecutor(len(crowd)) as pool:
                pages = pool.map(lambda visitor: visitor.get(""), crowd, timeout=10)
                assert {page.status for page in pages} == {200}, address
        while not attack.done():
            assert requests.get(f"{site.url}/en/", timeout=2).status_code == 200
            time.sleep(0.5)
        lasted = attack.result()
    # The site turned most of them away at once, and closed the rest before long.
    assert min(lasted) < 1 and 5 < max(lasted) < 25
