"""What passes between Apache and the pages: paths, caching, files and bodies, and how much of the site one machine
may hold."""

import asyncio
import concurrent.futures
import contextlib
import itertools
import random
import re
import resource
import socket
import time

import pytest
import requests

from harness import FIRST_PROBLEM, Errors, Visitor, proxy
from harness.attacks import ATTACKER, RECEIVE_BUFFER, SEGMENT, connect, during, hold, home_page, lasting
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
    assert send(iter([b"snameen=Chunked"])).error == Errors.USE_LIMIT

    with socket.create_connection(("127.0.0.1", site.port)) as connection:
        cookies = "; ".join(f"{cookie.name}={cookie.value}" for cookie in admin.session.cookies)
        connection.sendall(f"POST /en/sectioncreate HTTP/1.0\r\nCookie: {cookies}\r\nContent-Length: 99\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n\r\nsnameen=Broken".encode())
        connection.shutdown(socket.SHUT_WR)
        connection.recv(1)
    assert site.sql("select FNAMEEN from DSECTION where FID > 1") == [["Fits"]]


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


def get_in_two_pieces(site, address):
    """An honest head longer than a segment, whose second segment comes a fifth of a second late, as when it is resent.
    Returns the status, within two seconds."""
    head = f"GET /en/ HTTP/1.1\r\nHost: velmarion\r\nCookie: note={'n' * 2000}\r\n\r\n".encode()
    with socket.socket() as connection:
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_MAXSEG, SEGMENT)
        connection.bind((address, 0))
        connection.settimeout(2)
        connection.connect(("127.0.0.1", site.port))
        connection.sendall(head[:SEGMENT])
        time.sleep(0.2)
        connection.sendall(head[SEGMENT:])
        return int(connection.recv(100).split()[1])


def test_slow_heads_from_one_machine_leave_the_site_to_the_others(site):
    async def slow_head(deadline):
        """A header line every five seconds."""
        reader, writer = await connect(site.port)
        writer.write(b"GET /en/ HTTP/1.1\r\nHost: velmarion\r\n")
        lines = itertools.count()
        seconds = itertools.count(1)

        async def next_line():
            if next(seconds) % 5 == 0:
                writer.write(b"X-Line: %d\r\n" % next(lines))

        return await lasting(deadline, reader, writer, next_line)

    def crowds():
        # Many participants may share one address, even the slow machine's, and a head may come in two pieces.
        for address in ["127.0.0.1", ATTACKER]:
            crowd = [Visitor.from_address(site, address) for _ in range(120)]
            with concurrent.futures.ThreadPoolExecutor(len(crowd)) as pool:
                pages = pool.map(lambda visitor: visitor.get(""), crowd, timeout=10)
                assert {page.status for page in pages} == {200}, address
        with concurrent.futures.ThreadPoolExecutor(25) as pool:
            assert set(pool.map(lambda _: get_in_two_pieces(site, ATTACKER), range(175))) == {200}

    checks = iter([crowds])
    lasted, waits = during(hold(300, 30, slow_head), lambda: next(checks, lambda: home_page(site))())
    # The site waited for each head without a thread, and closed it at its first line after 20 seconds.
    assert 15 < max(lasted) < 27 and len(waits) > 20


def send_slowly(site, address, path, body, seconds):
    """A form in twenty pieces spread over `seconds`, as over a slow link. Returns the status and where it leads."""
    with socket.socket() as connection:
        connection.bind((address, 0))
        connection.settimeout(10)
        connection.connect(("127.0.0.1", site.port))
        connection.sendall(f"POST {path} HTTP/1.1\r\nHost: {site.url.removeprefix('http://')}\r\nOrigin: {site.url}\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n"
                           f"Content-Length: {len(body)}\r\n\r\n".encode())
        piece = -(-len(body) // 20)
        for start in range(0, len(body), piece):
            time.sleep(seconds / 20)
            connection.sendall(body[start:start + piece])
        head = connection.recv(65536).decode(errors="replace")
    location = re.search(r"Location: (\S+)", head)
    return int(head.split()[1]), location and location[1].removeprefix(site.url)


def test_slow_bodies_and_bodies_that_never_come_leave_the_site_to_the_others(site):
    async def body(deadline, method, path, length, rate):
        reader, writer = await connect(site.port)
        writer.write(f"{method} /en/{path} HTTP/1.1\r\nHost: velmarion\r\nContent-Length: {length}\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\n\r\n".encode())

        async def trickle():
            writer.write(b"x" * rate)

        return await lasting(deadline, reader, writer, trickle)

    async def attack():
        bodies = [("POST", "signin", 317952, 600)] * 64 + [("GET", "", 10, 0), ("POST", "signin", 10, 0)] * 50
        results = await asyncio.gather(*(hold(1, 28, lambda end, one=one: body(end, *one)) for one in bodies))
        return [max(each) for each in results]

    def honest():
        started = time.monotonic()
        home_page(site)
        Visitor(site).sign_in(2, "47")  # a body that is read while the others trickle in
        assert time.monotonic() - started < 2

    def classmate():
        """At the attacker's address: a form of 60 KB that takes three seconds to arrive, again and again."""
        time.sleep(2)
        form = b"uid=2&upassword=47&note=".ljust(60_000, b"n")
        return [send_slowly(site, ATTACKER, "/en/signin", form, seconds=3) for _ in range(5)]

    with concurrent.futures.ThreadPoolExecutor(1) as neighbour:
        signed_in = neighbour.submit(classmate)
        lasted, waits = during(attack(), honest)
        # Each was taken whole and signed the classmate in.
        assert signed_in.result() == [(302, "/en/")] * 5
    # A page that takes no body answered at once; the site ended the others before the attack did.
    assert max(lasted[64::2]) < 3 and 20 < max(lasted) < 27 and len(waits) > 25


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
def test_answers_that_are_never_read_hold_no_thread_and_cut_no_reader_short(site, user, unread):
    attempt = user.submit(FIRST_PROBLEM, "// " + "a" * 300_000 + "\n" + "int main() {}\n")
    cookies = "; ".join(f"{cookie.name}={cookie.value}" for cookie in user.session.cookies)
    request = f"GET /en/attemptsolversrc-aid-{attempt:x} HTTP/1.1\r\nHost: velmarion\r\nCookie: {cookies}\r\n\r\n"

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
        # A classmate at the same address, who reads his answer at once, has all of it, or is told to come back.
        status, head, received, announced = read_on_a_modest_link(site, request)
        assert received == announced and announced > 300_000 if status == 200 else "Retry-After" in head, (head, received)
        statuses.append(status)

    _, waits = during(hold(unread, 15, never_read), honest, warm_up=3)
    assert max(waits) < 2 and len(waits) > 10
    # What 70 such answers hold is within a machine's memory; what 150 hold is not.
    assert set(statuses) == {200} if unread <= 70 else 503 in statuses


def test_a_flood_of_kept_connections_from_one_machine_leaves_the_site_to_the_others(site):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 8192)), hard))

    async def keep_asking(deadline):
        """Asks every four seconds on one connection, as a browser does: on a new one when an answer says that the
        site closes it, or when the site has closed it between two requests, and asks again there. Returns how many
        answers it had; a new connection that is not answered ends it."""
        answers = 0
        try:
            reader, writer = await connect(site.port)
        except OSError:
            return answers
        loop = asyncio.get_running_loop()
        await asyncio.sleep(random.uniform(0, 4))
        answered_here = False
        while loop.time() < deadline:
            try:
                writer.write(b"GET /en/ HTTP/1.1\r\nHost: velmarion\r\n\r\n")
                head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), 10)
                await reader.readexactly(int(re.search(rb"Content-Length: (\d+)", head)[1]))
            except (ConnectionError, OSError, asyncio.IncompleteReadError, asyncio.TimeoutError) as failed:
                writer.close()
                # The MPM closes idle kept connections whenever its threads are all taken for a moment.
                closed_while_idle = isinstance(failed, asyncio.IncompleteReadError) and not failed.partial
                if not (answered_here and closed_while_idle):
                    await asyncio.sleep(3)  # and asks again on a new one
                    return answers
                reader, writer = await connect(site.port)
                answered_here = False
                continue
            answers += 1
            answered_here = True
            if b"Connection: close" in head:  # after the request has waited for its turn
                writer.close()
                reader, writer = await connect(site.port)
                answered_here = False
            await asyncio.sleep(4)
        writer.close()
        return answers

    answers, waits = during(hold(3000, 25, keep_asking), lambda: home_page(site), warm_up=3)
    # The site kept hundreds of them, and turned the others away at once.
    assert answers.count(0) > 1000 and sum(count >= 3 for count in answers) > 400
    assert len(waits) > 20


def test_behind_a_proxy_that_the_site_is_told_of_each_client_has_his_own_address(new_site):
    site = new_site().start()
    site.stop()
    site.write("apache/local.conf", f"RemoteIPInternalProxy {proxy.ADDRESS}\n")
    site.start()

    def signed_in_from(visitor):
        visitor.sign_in(2, "47")
        return site.value("select FIPADDRESS from DUSER where FID = 2")

    with proxy.Proxy(site) as front:
        assert signed_in_from(Visitor.from_address(front, "127.0.0.4")) == "127.0.0.4"
    # Nobody else is believed.
    impostor = Visitor.from_address(site, ATTACKER)
    impostor.session.headers["X-Forwarded-For"] = "10.9.8.7"
    assert signed_in_from(impostor) == ATTACKER

    async def through_proxy(client):
        reader, writer = await connect(site.port, source=proxy.ADDRESS)
        writer.write(f"GET /en/ HTTP/1.1\r\nHost: velmarion\r\nX-Forwarded-For: 10.0.{client // 250}.{client % 250}\r\n"
                     "\r\n".encode())
        status = (await asyncio.wait_for(reader.readline(), 10)).split()[1]
        return writer, status

    async def many():
        kept = await asyncio.gather(*(through_proxy(client) for client in range(700)))
        for writer, _ in kept:
            writer.close()
        return {status for _, status in kept}

    # The proxy keeps the connections of all its clients, more than one machine may.
    assert asyncio.run(many()) == {b"200"}


def test_a_machine_that_asks_without_end_leaves_the_site_to_the_others(site, admin):
    admin.upload("userlistcsvupload", csvfile=("class.csv", "\n".join(f"Pupil{n};p{n}" for n in range(60))))
    # The sign-in page lists every account.
    pages = [b"/en/signin-lang-2", b"/en/problem-pid-%x" % FIRST_PROBLEM]

    async def ask_without_end(deadline):
        """On one kept connection, asks again as soon as the answer is read; on a new one when the site closes it.
        Returns how many answers it had."""
        loop = asyncio.get_running_loop()
        answers = 0
        while loop.time() < deadline:
            try:
                reader, writer = await connect(site.port)
                while loop.time() < deadline:
                    writer.write(b"GET %s HTTP/1.1\r\nHost: velmarion\r\n\r\n" % random.choice(pages))
                    head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), 15)
                    await reader.readexactly(int(re.search(rb"Content-Length: (\d+)", head)[1]))
                    answers += 1
                    if b"Connection: close" in head:
                        break
                writer.close()
            except (ConnectionError, OSError, asyncio.IncompleteReadError, asyncio.TimeoutError):
                await asyncio.sleep(0.1)
        return answers

    # Classmates at the same address, each in a browser that asks for a page every second and reads it at once.
    hall = [Visitor.from_address(site, ATTACKER) for _ in range(30)]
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
        answers, waits = during(hold(200, 30, ask_without_end), honest)
        for each in browsing:
            each.result()
    print(f"the attacker had {sum(answers) / 30:.0f} answers a second; the longest honest wait was {max(waits):.2f} s")
    assert sum(answers) > 30 * 100 and len(waits) > 30
    assert set(statuses) == {200} and len(statuses) > 30 * 20


def test_a_believed_proxy_keeps_only_what_one_proxy_needs(new_site):
    site = new_site().start()
    site.stop()
    # The MPM keeps room for many more connections than the module lets the proxy keep.
    site.write("apache/local.conf", f"RemoteIPInternalProxy {proxy.ADDRESS}\nThreadLimit 8\nThreadsPerChild 8\n"
                                    "MaxRequestWorkers 8\nAsyncRequestWorkerFactor 128\n")
    site.start()

    async def kept(source, count):
        """How many of `count` connections from `source`, open at once, each with a head that never ends, the site
        keeps."""
        opened = []

        async def one():
            with contextlib.suppress(ConnectionError, OSError):
                reader, writer = await connect(site.port, source=source)
                opened.append(writer)
                writer.write(b"GET /en/help HTTP/1.1\r\nHost: velmarion\r\n")
                try:
                    return await asyncio.wait_for(reader.read(1), 2) != b""
                except asyncio.TimeoutError:
                    return True
            return False

        statuses = await asyncio.gather(*(one() for _ in range(count)))
        for writer in opened:
            writer.close()
        return sum(statuses)

    # The proxy has named a client before; it still may keep only four times what one machine may, eight for each of
    # the eight threads.
    front = Visitor.from_address(site, proxy.ADDRESS)
    front.session.headers["X-Forwarded-For"] = "10.0.0.1"
    assert front.get("help").status == 200
    front.session.close()
    time.sleep(0.5)
    assert asyncio.run(kept(proxy.ADDRESS, 300)) == 4 * 8 * 8
    assert asyncio.run(kept(ATTACKER, 300)) == 8 * 8
