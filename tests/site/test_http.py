"""What passes between Apache and the pages: paths, caching, files and bodies, and how much of the site one person
may hold."""

import asyncio
import concurrent.futures
import contextlib
import itertools
import random
import re
import socket
import time
import urllib.parse

import pytest
import requests

from harness import FIRST_PROBLEM, Errors, Visitor, attacks
from harness.attacks import ATTACKER, RECEIVE_BUFFER, SEGMENT, connect, during, hold, home_page
from harness.pages import PAGES, page_name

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


def test_every_page_that_takes_a_post_is_given_its_body(guest):
    # A form one byte too long is found too long by exactly the pages that read it; the others never look at it.
    too_long = b"x=".ljust(BODY_LIMIT + 1, b"x")
    paths = [re.sub(r"\{\w+\}", "1", path) for pages in PAGES.values() for path in pages.split()]
    headers = {"Content-Type": "application/x-www-form-urlencoded"}
    read = {page_name(path) for path in paths
            if guest.request("POST", path.rstrip("+"), data=too_long, headers=headers).error == Errors.USE_LIMIT}
    assert read == {page_name(path) for path in paths if path.endswith("+")}


def test_a_body_that_is_not_whole_stores_nothing(site, admin):
    def send(body):
        headers = {"Content-Type": "application/x-www-form-urlencoded"}
        return admin.request("POST", "sectioncreate", data=body, headers=headers)

    assert send(b"snameen=Fits&x=".ljust(BODY_LIMIT, b"x")).error is None
    assert send(b"snameen=Long&x=".ljust(BODY_LIMIT + 1, b"x")).error == Errors.USE_LIMIT
    assert send(iter([b"snameen=Chunked"])).status == 411

    with socket.create_connection(("127.0.0.1", site.port)) as connection:
        cookies = "; ".join(f"{cookie.name}={cookie.value}" for cookie in admin.session.cookies)
        connection.sendall(f"POST /en/sectioncreate HTTP/1.0\r\nCookie: {cookies}\r\nContent-Length: 99\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n\r\nsnameen=Broken".encode())
        connection.shutdown(socket.SHUT_WR)
        connection.recv(1)
    assert site.sql("select FNAMEEN from DSECTION where FID > 1") == [["Fits"]]


def test_a_form_beyond_the_fronts_bound_is_refused_and_stores_nothing(site, admin):
    """The front drops such a body and passes the form on without it: taken for an empty form, it would switch every
    directive off, and an upload would be told that it had no file."""
    def directives():
        return dict(site.sql("select FID, FVALUE from DDIRECTIVE where FID in (10, 12, 13)"))

    was = directives()
    admin.set_directives(sign_up=True, auto_ban=True, printing=True)
    huge = b"dsignupallow=yes&x=".ljust(1_100_000, b"x")
    headers = {"Content-Type": "application/x-www-form-urlencoded"}
    for page in ["directive", "sectioncreate", "problemzipupload"]:
        assert admin.request("POST", page, data=huge, headers=headers).error == Errors.USE_LIMIT, page
    assert directives() == {10: 1, 12: 1, 13: 1}
    admin.set_directives(sign_up=was[10] == 1, auto_ban=was[12] == 1, printing=was[13] == 1)


def test_a_client_that_waits_to_be_told_to_send_its_body_is_told_once(site):
    form = b"uid=2&upassword=47&note=".ljust(60_000, b"n")
    with socket.create_connection(("127.0.0.1", site.port), timeout=2) as connection:
        connection.sendall(f"POST /en/signin HTTP/1.1\r\nHost: {site.url.removeprefix('http://')}\r\n"
                           f"Origin: {site.url}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                           f"Content-Length: {len(form)}\r\nExpect: 100-continue\r\n\r\n".encode())
        assert connection.recv(100) == b"HTTP/1.1 100 Continue\r\n\r\n"
        connection.sendall(form)
        answer = connection.recv(65536)
    assert answer.startswith(b"HTTP/1.1 302 ") and b"Location: /en/\r\n" in answer and b" 100 " not in answer


def test_a_form_sent_with_an_absolute_target_is_the_same_form(site):
    form = b"uid=2&upassword=47&note=".ljust(60_000, b"n")
    host = site.url.removeprefix("http://")
    with socket.create_connection(("127.0.0.1", site.port), timeout=5) as connection:
        connection.sendall(f"POST {site.url}/en/signin HTTP/1.1\r\nHost: {host}\r\nOrigin: {site.url}\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n"
                           f"Content-Length: {len(form)}\r\n\r\n".encode())
        time.sleep(0.2)  # as over a real link, the body comes after the head
        connection.sendall(form)
        answer = b""
        while piece := connection.recv(65536):
            answer += piece
    assert answer.startswith(b"HTTP/1.1 302 ") and b"Location: /en/\r\n" in answer, answer[:300]
    assert b"velmarionsession=" in answer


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


def read_on_a_modest_link(site, request, address=ATTACKER):
    """Sends the request over 1400-byte segments with an 8 KB window, and reads the answer at once. Returns the status,
    the headers and how many bytes of the body that Content-Length announces came."""
    with socket.socket() as connection:
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_MAXSEG, SEGMENT)
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, RECEIVE_BUFFER)
        connection.bind((address, 0))
        connection.settimeout(10)
        connection.connect(("127.0.0.1", site.port))
        connection.sendall(request.encode())
        answer = b""
        with contextlib.suppress(OSError):
            while piece := connection.recv(65536):
                answer += piece
                head, _, body = answer.partition(b"\r\n\r\n")
                announced = re.search(rb"Content-Length: (\d+)", head)
                if announced and len(body) >= int(announced[1]):
                    break
    head, _, body = answer.partition(b"\r\n\r\n")
    status = int(head.split()[1]) if head else None
    return status, head.decode(errors="replace"), len(body), int(announced[1]) if announced else None


@pytest.mark.parametrize("unread", [40, 70, 150])
def test_answers_that_are_never_read_hold_no_thread_and_cut_no_reader_short(site, user, admin, unread):
    attempt = user.submit(FIRST_PROBLEM, "// " + "a" * 300_000 + "\n" + "int main() {}\n")

    def asked_by(visitor):
        cookies = "; ".join(f"{cookie.name}={cookie.value}" for cookie in visitor.session.cookies)
        return f"GET /en/attemptsolversrc-aid-{attempt:x} HTTP/1.1\r\nHost: velmarion\r\nCookie: {cookies}\r\n\r\n"
    request = asked_by(user)

    async def never_read(deadline):
        """Asks again and again, each time on a new connection, and leaves each answer unread for a while."""
        loop = asyncio.get_running_loop()
        await asyncio.sleep(random.uniform(0, 1))
        while loop.time() < deadline:
            _, writer = await connect(site.port, segment=SEGMENT, receive_buffer=RECEIVE_BUFFER)
            writer.transport.pause_reading()
            writer.write(request.encode())
            await asyncio.sleep(min(1.5, deadline - loop.time()))
            writer.close()

    statuses = []

    def honest():
        home_page(site)
        # Somebody else at the same address, who reads the answer at once, has all of it: here the administrator, who
        # may read every source. The user's own requests beyond them are his share's.
        status, head, received, announced = read_on_a_modest_link(site, asked_by(admin))
        assert status == 200 and received == announced and announced > 300_000, (head, received)
        statuses.append(status)

    _, waits = during(hold(unread, 15, never_read), honest, warm_up=3)
    assert max(waits) < 2 and len(waits) > 10 and set(statuses) == {200}


async def ask_without_end(site, pages, deadline, source=ATTACKER):
    """On one kept connection, asks again as soon as the answer is read; on a new one when the site closes it, or a
    second after a refusal. Returns how many pages it had."""
    loop = asyncio.get_running_loop()
    answers = 0
    while loop.time() < deadline:
        try:
            reader, writer = await connect(site.port, source=source)
            while loop.time() < deadline:
                writer.write(b"GET %s HTTP/1.1\r\nHost: velmarion\r\n\r\n" % random.choice(pages))
                head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), 15)
                await reader.readexactly(int(re.search(rb"Content-Length: (\d+)", head)[1]))
                if head.startswith(b"HTTP/1.1 503 "):
                    await asyncio.sleep(1)
                else:
                    answers += 1
                if b"Connection: close" in head:
                    break
            writer.close()
        except (ConnectionError, OSError, asyncio.IncompleteReadError, asyncio.TimeoutError):
            await asyncio.sleep(0.1)
    return answers


def page_times(visitor, path, count):
    """How long each of `count` pages took the visitor, one after the other."""
    times = []
    for _ in range(count):
        started = time.monotonic()
        assert visitor.get(path).status == 200
        times.append(time.monotonic() - started)
    return times


def a_class(site, admin):
    """Sixty pupils' accounts, made once; returns their ids and passwords."""
    if not site.sql("select FID from DUSER where FNAME = 'Pupil0'"):
        admin.upload("userlistcsvupload", csvfile=("class.csv", "\n".join(f"Pupil{n};p{n}" for n in range(60))))
    return [(fid, f"p{name.removeprefix('Pupil')}")
            for fid, name in site.sql("select FID, FNAME from DUSER where FNAME starting with 'Pupil' order by FID")]


def test_a_machine_that_asks_without_end_leaves_the_site_to_the_others(site, admin):
    pupils = a_class(site, admin)
    # The sign-in page lists every account.
    pages = [b"/en/signin-lang-2", b"/en/problem-pid-%x" % FIRST_PROBLEM]

    # Classmates at the same address, each signed in as himself, in a browser that asks for a page every second and
    # reads it at once.
    hall = [Visitor.from_address(site, ATTACKER).sign_in(fid, password) for fid, password in pupils[:30]]
    statuses = []
    stop = time.monotonic() + 28

    def browse(visitor):
        while time.monotonic() < stop:
            statuses.append(visitor.get(f"problem-pid-{FIRST_PROBLEM:x}").status)
            time.sleep(1)

    def honest():
        home_page(site)
        assert requests.get(f"{site.url}/en/help", timeout=1).status_code == 200

    with concurrent.futures.ThreadPoolExecutor(len(hall)) as browsers:
        browsing = list(browsers.map(lambda visitor: browsers.submit(browse, visitor), hall))
        answers, waits = during(hold(200, 30, lambda end: ask_without_end(site, pages, end)), honest)
        for each in browsing:
            each.result()
    print(f"the attacker had {sum(answers) / 30:.0f} answers a second; the longest honest wait was {max(waits):.2f} s")
    assert sum(answers) > 30 * 100 and len(waits) > 30
    assert set(statuses) == {200} and len(statuses) > 30 * 20


async def pages_from_machines(port, floods, connections, seconds):
    """Each machine's connections ask for its page without end; returns the statuses that each machine had."""
    return await asyncio.gather(*(
        attacks.ask_without_end(port, machine, b"GET /%s HTTP/1.1\r\nHost: velmarion\r\n\r\n" % path.encode(),
                                connections, seconds)
        for machine, path in floods))


def test_help_is_a_page_that_waits_for_the_database_like_any_other(site):
    """Machines that flood help are held to their share of the database's turns as those that flood a problem's page
    beside them are, in the same moments, so that whatever else the machine runs, it runs for both alike."""
    honest = Visitor(site)
    problem = f"problem-pid-{FIRST_PROBLEM:x}"
    machines = [f"127.0.0.{n}" for n in range(2, 10)]
    floods = list(zip(machines, itertools.cycle(["en/help", f"en/{problem}", "ru/help", f"ru/{problem}"])))
    busy = {"help": [], problem: []}

    def check():
        for path, times in busy.items():
            times.extend(page_times(honest, path, 1))

    # The floods run in a process of its own, so that their work does not delay the visitor's in this one.
    statuses, _ = during(attacks.apart(pages_from_machines, site.port, floods, 50, 12), check, warm_up=2)
    refused = {}
    for kind in busy:
        answers = sum((each for (_, path), each in zip(floods, statuses) if path.endswith(kind)), [])
        refused[kind] = answers.count(503) / len(answers)
        print(f"the floods of {kind} had {answers.count(200) / 12:.0f} pages a second, {refused[kind]:.0%} of their "
              f"answers turned away; the visitor elsewhere waited at most {max(busy[kind]) * 1000:.0f} ms for it")
        assert answers.count(200) > 12 * 10 and set(answers) <= {200, 503}
    # Help that skipped the database's turns would pass while the problem's page beside it is turned away (none of 27,000
    # against four in five). Help takes less of a turn, so its machines find fewer of theirs taken: about three in five.
    assert refused["help"] > refused[problem] / 4 > 0.05
    assert max(busy["help"] + busy[problem]) < 1


def test_an_answer_larger_than_any_bound_turns_nobody_away_while_it_is_read_slowly(site, admin):
    problem = admin.create_problem("Heavy")
    for number in range(1, 121):
        admin.add_test(problem, number, random.randbytes(150_000), random.randbytes(150_000))
    admin.problem_watch(problem)
    form, values = admin.get(f"problemzipdownload-pid-{problem:x}").form("testsonly")
    body = urllib.parse.urlencode(values).encode()
    cookies = "; ".join(f"{cookie.name}={cookie.value}" for cookie in admin.session.cookies)
    with socket.socket() as connection:
        connection.settimeout(10)
        connection.connect(("127.0.0.1", site.port))
        connection.sendall(f"POST {form['action']} HTTP/1.1\r\nHost: {site.url.removeprefix('http://')}\r\n"
                           f"Origin: {site.url}\r\nCookie: {cookies}\r\nContent-Length: {len(body)}\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n\r\n".encode() + body)
        answer = connection.recv(4096)
        head, _, _ = answer.partition(b"\r\n\r\n")
        whole = len(head) + 4 + int(re.search(rb"Content-Length: (\d+)", head)[1])
        # Most of the package has come; its last megabytes take the slow link a while, as its owner goes on working.
        while len(answer) < whole - 6_000_000:
            answer += connection.recv(65536)
        statuses = []
        for _ in range(10):
            statuses.append(admin.get(f"problem-pid-{problem:x}").status)
            answer += connection.recv(1024)
            time.sleep(0.2)
        while len(answer) < whole:
            answer += connection.recv(65536)
    assert head.startswith(b"HTTP/1.1 200 ") and whole > 36_000_000
    assert statuses == [200] * 10
