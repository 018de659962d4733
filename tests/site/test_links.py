"""A walk along every link, fragment and picture, on a site where whatever could be typed is markup and script."""

import collections
import html
import re

import pytest
from harness import Visitor
from harness.pages import World, is_action, page_name

TYPED = "'\"><evil onx=x>\\"
# Of one page: there is no end to the sign-up pictures.
MOST_VISITS = 40


@pytest.fixture(scope="module")
def world(site):
    return World(site, TYPED)


def addresses(page):
    written = [each.get("href") or each.get("src") for each in page.soup.select("[href], [src]")]
    scripted = re.findall(r"(?:loadDocument\(|href=)'([^']+)'", html.unescape(page.html))
    urls = (url.partition("#")[0].replace("\\/", "/") for url in written + scripted if url)
    return {url for url in urls if url.startswith("/")}


def smuggled(page):
    """What was typed and has become an element or an attribute, or stands bare in a script."""
    scripts = [each.get_text() for each in page.soup("script")]
    scripts += [value for each in page.soup(True) for name, value in each.attrs.items() if name.startswith("on")]
    return page.soup.select("evil, [onx]") + [text for text in scripts if re.search(r"""(?<!\\)'\\?"><evil""", text)]


@pytest.mark.parametrize("who, language", [("guest", "ru"), ("owner", "en"), ("admin", "ru"), ("admin", "en")])
def test_no_link_is_dead_and_nothing_typed_becomes_markup(world, who, language):
    visitor = Visitor(world.site) if who == "guest" else getattr(world, who)
    waiting, seen, faults = [f"/{language}/"], set(), []
    visits = collections.Counter()
    while waiting:
        url = waiting.pop()
        name = page_name(re.sub("^/(ru/|en/)?", "", url))
        in_language = url.startswith((f"/{language}/", "/sign", "/number"))
        # Of the actions only discussions are followed, which they start as the visitor's own click would.
        destroys = is_action(name) and not name.endswith("discuss")
        if url in seen or destroys or not in_language or visits[name] > MOST_VISITS:
            continue
        seen.add(url)
        visits[name] += 1

        page = visitor.get(url)
        if page.status not in (200, 302) or (page.error and who != "guest"):
            faults.append((url, page))
        elif page.location:
            waiting.append(page.location)
        elif page.headers["Content-Type"].startswith("text/html"):
            faults += [(url, found) for found in smuggled(page)]
            waiting += addresses(page)
    assert faults == []
    assert len(visits) > {"guest": 20, "owner": 30, "admin": 70}[who]
