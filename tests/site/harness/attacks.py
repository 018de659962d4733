"""One machine that holds the site's connections and threads as long as it can, and the honest visitor beside it.

The attacker is 127.0.0.2. Over loopback the kernel would take in whole pages that a real network leaves waiting in the
server, so a client that stands for one uses 1400-byte segments and a receive buffer of a few kilobytes."""

import asyncio
import concurrent.futures
import contextlib
import multiprocessing
import re
import resource
import socket
import time

import requests

ATTACKER = "127.0.0.2"
SEGMENT = 1400
RECEIVE_BUFFER = 8192


async def connect(port, source=ATTACKER, segment=None, receive_buffer=None):
    sock = socket.socket()
    sock.setblocking(False)
    if segment:
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_MAXSEG, segment)
    if receive_buffer:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    sock.bind((source, 0))
    await asyncio.get_running_loop().sock_connect(sock, ("127.0.0.1", port))
    return await asyncio.open_connection(sock=sock)


async def hold(count, seconds, one):
    """Runs `count` times one(deadline) at once, each again a second after it ended, until the deadline; returns what
    they returned."""
    loop = asyncio.get_running_loop()
    deadline = loop.time() + seconds
    results = []

    async def again():
        while loop.time() < deadline:
            results.append(await one(deadline))
            await asyncio.sleep(1)

    await asyncio.gather(*(again() for _ in range(count)))
    return results


async def lasting(deadline, reader, writer, keep_going=None):
    """How long the connection lasted until the site answered or closed it, or the deadline came. keep_going() is
    awaited at each second of silence."""
    loop = asyncio.get_running_loop()
    opened = loop.time()
    with contextlib.suppress(ConnectionError, OSError):
        while loop.time() < deadline:
            try:
                await asyncio.wait_for(reader.read(1000), 1)
                break  # answered, or closed
            except asyncio.TimeoutError:
                if keep_going:
                    await keep_going()
    writer.close()
    return loop.time() - opened


def many_descriptors(count=16384):
    """Lets this process open `count` connections, or as many as the system lets it."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, count)), hard))


def trickling_head(port, source=ATTACKER, every=15):
    """For hold(): a head that comes a byte every `every` seconds and never ends."""
    async def one(deadline):
        reader, writer = await connect(port, source)
        head = iter(b"GET /en/ HTTP/1.1\r\nHost: velmarion\r\nX-Padding: " + b"x" * 100_000)
        seconds = iter(range(1, 10**6))

        async def next_byte():
            if next(seconds) % every == 0:
                writer.write(bytes([next(head)]))

        writer.write(bytes([next(head)]))
        return await lasting(deadline, reader, writer, next_byte)

    return one


def body_that_never_comes(port, length, source=ATTACKER, cookie=None):
    """For hold(): the head of a form that announces `length` bytes, none of which come, with `cookie` if given."""
    cookie_line = f"Cookie: {cookie}\r\n" if cookie else ""

    async def one(deadline):
        reader, writer = await connect(port, source)
        writer.write(f"POST /en/signin HTTP/1.1\r\nHost: velmarion\r\nContent-Length: {length}\r\n{cookie_line}"
                     "Content-Type: application/x-www-form-urlencoded\r\n\r\n".encode())
        return await lasting(deadline, reader, writer)

    return one


async def ask_without_end(port, source, head, connections, seconds):
    """`connections` kept connections from `source` that each ask again as soon as an answer is read, and on a new
    connection when the site closes theirs. Returns the statuses of all their answers, and the name of the error for
    each request that failed."""
    loop = asyncio.get_running_loop()
    deadline = loop.time() + seconds
    statuses = []

    async def asking():
        while loop.time() < deadline:
            try:
                reader, writer = await connect(port, source)
            except OSError as error:
                statuses.append(type(error).__name__)
                await asyncio.sleep(0.1)
                continue
            try:
                while loop.time() < deadline:
                    writer.write(head)
                    answer = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), 30)
                    await reader.readexactly(int(re.search(rb"Content-Length: (\d+)", answer)[1]))
                    statuses.append(int(answer.split()[1]))
                    if b"Connection: close" in answer:
                        break
            except (ConnectionError, OSError, asyncio.IncompleteReadError, asyncio.TimeoutError) as error:
                statuses.append(type(error).__name__)
            writer.close()

    await asyncio.gather(*(asking() for _ in range(connections)))
    return statuses


def _run(function, *arguments):
    many_descriptors()
    return asyncio.run(function(*arguments))


async def apart(function, *arguments):
    """Awaits function(*arguments), a coroutine, run in a process of its own, so that the attack does not hold back the
    checks of this one."""
    with concurrent.futures.ProcessPoolExecutor(1, mp_context=multiprocessing.get_context("fork")) as process:
        return await asyncio.get_running_loop().run_in_executor(process, _run, function, *arguments)


def during(attack, check, *, warm_up=1):
    """Runs the coroutine `attack` on a thread of its own, and check() every half second until it has ended. Returns
    the attack's result and how long each check took."""
    waits = []
    with concurrent.futures.ThreadPoolExecutor(1) as attacker:
        running = attacker.submit(asyncio.run, attack)
        time.sleep(warm_up)
        while not running.done():
            started = time.monotonic()
            check()
            waits.append(time.monotonic() - started)
            time.sleep(0.5)
        return running.result(), waits


def home_page(site):
    """The honest visitor, at 127.0.0.1, who waits two seconds at most."""
    assert requests.get(f"{site.url}/en/", timeout=2).status_code == 200
