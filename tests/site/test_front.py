"""What the front holds for the site: clients that send slowly or ask without end, from one address, from many, and
through a proxy of the school's, while the others beside them are served."""

import asyncio
import collections
import re
import statistics
import subprocess
import time

import pytest

from harness import CHECKOUT, FIRST_PROBLEM, Site, Visitor, free_port
from harness.attacks import (ATTACKER, apart, ask_without_end, body_that_never_comes, during, hold, many_descriptors,
                             trickling_head)
from harness.proxy import Nginx, believe

PROBLEM = f"problem-pid-{FIRST_PROBLEM:x}"
GUEST_ASKS = f"GET /en/{PROBLEM} HTTP/1.1\r\nHost: velmarion\r\n\r\n".encode()


def page_time(visitor):
    started = time.monotonic()
    page = visitor.get(PROBLEM)
    assert page.status == 200, page
    return time.monotonic() - started


def idle_page_time(visitor):
    return statistics.median(page_time(visitor) for _ in range(20))


def side_by_side(visitors, elsewhere):
    """The visitors' page times, and those of a visitor at an address of his own, asked one after another so that the
    machine is as busy for each of them: whatever else runs on it slows all alike."""
    mine, others = [], []

    def check():
        mine.extend(page_time(visitor) for visitor in visitors)
        others.append(page_time(elsewhere))
    return mine, others, check


def report(idle, waits, elsewhere):
    print(f"idle {idle * 1000:.1f} ms; beside the flood, median {statistics.median(waits) * 1000:.1f} ms, "
          f"longest {max(waits) * 1000:.1f} ms, {len(waits)} pages; elsewhere, median "
          f"{statistics.median(elsewhere) * 1000:.1f} ms")


def assert_keeps_pace(waits, elsewhere):
    """A few page times of the visitor elsewhere at most: the flood's turns are not theirs."""
    assert statistics.median(waits) < 2 * statistics.median(elsewhere) + 0.01 and max(waits) < 1


@pytest.mark.parametrize("connections, attack", [
    (512, lambda site: trickling_head(site.port)),
    (128, lambda site: body_that_never_comes(site.port, 262_144)),
], ids=["one-byte heads", "bodies that never come"])
def test_a_classmate_is_served_beside_what_never_comes_from_his_address(site, connections, attack):
    many_descriptors()
    classmate = Visitor.from_address(site, ATTACKER)
    rounds = []

    def work():
        started = time.monotonic()
        page_time(classmate)
        classmate.sign_in(2, "47")
        classmate.submit(FIRST_PROBLEM)
        rounds.append(time.monotonic() - started)

    lasted, _ = during(hold(connections, 25, attack(site)), work, warm_up=3)
    assert len(rounds) > 8 and max(rounds) < 3, rounds
    # The front gave each of them up after some seconds of silence, and the attacker came back at once.
    assert len(lasted) > connections and max(lasted) < 20


async def made_up_bodies(port, connections, seconds):
    """Bodies that never come, from the attacker's address, half with a session cookie too long for the front to count
    under and half with the one that signing out leaves."""
    return await asyncio.gather(*(
        hold(connections, seconds, body_that_never_comes(port, 262_144, cookie=f"velmarionsession={value}"))
        for value in ("f" * 300, "deleted")))


def test_a_made_up_session_leaves_its_sender_among_the_guests_of_his_address(site):
    """The front counts guests by their address, and a browser that holds a session by itself; a cookie that no
    session has, one too long to be counted or the one that signing out leaves, is a guest's, so that those who send
    it cannot fill what the address may have in flight and keep its signed-in users out."""
    many_descriptors()
    classmate = Visitor.from_address(site, ATTACKER).sign_in(2, "47")
    statuses = []
    during(made_up_bodies(site.port, 300, 15), lambda: statuses.append(classmate.get(PROBLEM).status), warm_up=5)
    assert len(statuses) > 10 and set(statuses) == {200}, collections.Counter(statuses)


async def from_machines(port, machines, connections, seconds):
    return await asyncio.gather(*(hold(connections, seconds, trickling_head(port, source)) for source in machines))


def test_one_byte_heads_from_eight_machines_leave_the_site_to_a_visitor_elsewhere(site):
    machines = [f"127.0.0.{number}" for number in range(3, 11)]
    visitor = Visitor(site)
    _, waits = during(apart(from_machines, site.port, machines, 512, 25), lambda: page_time(visitor), warm_up=5)
    assert len(waits) > 20 and max(waits) < 1, waits


@pytest.fixture(scope="module")
def flood_behind_a_named_proxy():
    """One client's 2,000 connections through a proxy that the front is told of, and two other clients' pages beside
    them: the flood's statuses, the others' page times during the flood and those of a visitor who comes to the front
    from elsewhere, not through the proxy."""
    with Site() as site:
        site.start().stop()
        believe(site)
        site.start()
        with Nginx(site) as proxy:
            others = [Visitor.from_address(proxy, f"127.0.0.{number}") for number in (5, 6)]
            idle = idle_page_time(others[0])
            waits, elsewhere, check = side_by_side(others, Visitor.from_address(site, "127.0.0.9"))
            statuses, _ = during(apart(ask_without_end, proxy.port, "127.0.0.4", GUEST_ASKS, 2000, 30), check,
                                 warm_up=5)
    report(idle, waits, elsewhere)
    return statuses, waits, elsewhere


def test_behind_a_named_proxy_a_flood_is_told_to_come_back_and_never_failed(flood_behind_a_named_proxy):
    statuses, _, _ = flood_behind_a_named_proxy
    assert set(statuses) <= {200, 503}, collections.Counter(statuses)
    assert statuses.count(200) > 2000


def test_behind_a_named_proxy_one_clients_flood_leaves_the_others_their_pace(flood_behind_a_named_proxy):
    _, waits, elsewhere = flood_behind_a_named_proxy
    assert_keeps_pace(waits, elsewhere)


def test_a_classmate_signed_in_as_himself_keeps_his_pace_beside_a_guests_flood_from_his_address(site, admin):
    classmate = Visitor.from_address(site, ATTACKER).sign_in(2, "47")
    idle = idle_page_time(classmate)
    # Another participant: a second sign-in of the classmate's would end his session.
    waits, elsewhere, check = side_by_side([classmate], admin.create_user("Pavel Orlov", password="right"))
    statuses, _ = during(apart(ask_without_end, site.port, ATTACKER, GUEST_ASKS, 300, 25), check, warm_up=5)
    report(idle, waits, elsewhere)
    assert statuses.count(200) > 1000
    assert_keeps_pace(waits, elsewhere)


def test_the_front_speaks_tls_with_a_certificate_named_as_the_readme_says(new_site, tmp_path):
    site = new_site().start()
    site.stop()
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", tmp_path / "key", "-out", tmp_path / "crt"],
                   check=True, capture_output=True)
    [lines] = re.findall(r"^((?:    .*\n)*    listen \S+ ssl;\n(?:    .*\n)*)", (CHECKOUT / "README.md").read_text(), re.M)
    [address] = re.findall(r"listen (\S+) ssl;", lines)
    [certificate, key] = re.findall(r"ssl_certificate(?:_key)? (\S+);", lines)
    port = free_port()
    site.write("nginx/local.conf", lines.replace("    ", "").replace(address, f"127.0.0.1:{port}")
               .replace(certificate, str(site.root / "nginx/site.crt")).replace(key, str(site.root / "nginx/site.key")))
    site.write(certificate.removeprefix("/var/lib/velmarion/"), (tmp_path / "crt").read_bytes())
    site.write(key.removeprefix("/var/lib/velmarion/"), (tmp_path / "key").read_bytes())
    site.start()

    class Secure:
        url = f"https://127.0.0.1:{port}"

        def __getattr__(self, name):
            return getattr(site, name)

    visitor = Visitor(Secure())
    visitor.session.verify = str(tmp_path / "crt")
    visitor.sign_in(2, "47")
    assert visitor.is_signed_in()
    assert Visitor(site).get("").status == 200
