"""A seeded stream of bad requests to every page. This is also what the build with the sanitizers is run against."""

import random
import re

import pytest
import requests
from harness import Errors, Visitor
from harness.client import encode
from harness.pages import World, is_action, page_name

ROUNDS = 12
ENDING_THE_SESSION = ["signin", "signup", "signout", "userprops2", "userprops4", "userdelete"]
NUMBERS = ["", "0", "1", "2", "-1", "7", "15", "29", "50", "fffffff", "-ffffff", "7fffffff", "80000000", "2147483647",
           "-2147483648", "99999999999999999999", "1e9", "A", " 1", "0x1"]
TEXTS = ["<script>", "'; drop table DUSER; --", "%s%n{}{0}", "../../velmarioncfg.xml", "\x00", "\r\n\r\n", "yes",
         "file", "[quote]" * 300, "<i>" * 400, "&" * 999, "я" * 70000, b"\x98\xff\xfe", "31.12.9999 23:59:59",
         "1.1.1 0:0", "www."]
QUERY_NAMES = ["ps", "us", "ts", "sh", "smt", "smpwid", "p", "n", "q", "err", "lang", "inplace", "mhc", "fr",
               "pid", "uid"]


class Stream:
    def __init__(self, world, seed):
        self.world = world
        self.random = random.Random(seed)

    def value(self):
        return self.random.choice(self.random.choice([NUMBERS, TEXTS, list(self.world.ids.values())]))

    def address(self, visitor, path):
        """Mostly keeps the ids and an action's anchor, so that a request gets past the first checks."""
        if self.random.random() < 0.3:
            path = re.sub("(?<=id-)[0-9a-f]+", lambda _: self.in_url(), path)
        query = "&".join(f"{name}={self.in_url()}" for name in self.random.sample(QUERY_NAMES, 4))
        if is_action(path):
            query += f"&an={visitor.anchor if self.random.random() < 0.8 else self.in_url()}"
        return f"/{self.random.choice(['ru', 'en'])}/{path}?{query}"

    def in_url(self):
        return requests.utils.quote(encode(self.value())[:200], safe="")

    def post(self, visitor, url, fields, multipart):
        spoiled = {name: self.random.choice([value, value, self.value(), None]) for name, value in fields.items()}
        if self.random.random() < 0.2:
            body = b'--x\r\nContent-Disposition: form-data; name="take"; filename="\r\n\r\n--x--'
            body += self.random.randbytes(40)
            return visitor.request("POST", url, data=body[:self.random.randrange(len(body))],
                                   headers={"Content-Type": "multipart/form-data; boundary=x"})
        if not multipart:
            return visitor.post(url, **spoiled)
        files = {name: (encode(self.value())[:300], self.value()) for name in fields if isinstance(fields[name], tuple)}
        return visitor.upload(url, **spoiled | files)


@pytest.mark.parametrize("who", ["guest", "owner", "admin"])
def test_every_page_answers_whatever_it_is_sent(new_site, who):
    world = World(new_site().start())
    visitor = Visitor(world.site) if who == "guest" else getattr(world, who)
    stream = Stream(world, who)
    for _, path, posts in sorted(world.pages(), key=lambda page: page_name(page[1]) in ENDING_THE_SESSION):
        if page_name(path) not in ENDING_THE_SESSION:
            assert visitor.is_signed_in() == (who != "guest")
        for _ in range(ROUNDS):
            url = stream.address(visitor, path)
            answers = [visitor.get(url)] + ([stream.post(visitor, url, *world.forms[path])] if posts else [])
            for answer in answers:
                assert answer.status in (200, 302, 400, 404) and answer.error != Errors.EXCEPTION, url
