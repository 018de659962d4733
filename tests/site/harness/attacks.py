"""One machine that holds the site's connections and threads as long as it can, and the honest visitor beside it.

The attacker is 127.0.0.2. Over loopback the kernel would take in whole pages that a real network leaves waiting in the
server, so a client that stands for one uses 1400-byte segments and a receive buffer of a few kilobytes."""

import asyncio
import concurrent.futures
import contextlib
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
