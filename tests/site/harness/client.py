"""Requests as a browser makes them, in the site's code page, and the answers to them."""

import functools
import re
import urllib.parse

import bs4
import requests

from .site import ENCODING

# Seconds. Only to end a hang: hashing a thousand passwords takes minutes on a busy machine.
HUNG = 900


class Errors:
    """The codes that the error page's address carries."""

    NO_ROW = 0x36
    EXCEPTION = 0x200
    PARSE = 0x202
    SIGN_IN = 0x205
    SIGN_IN_DOWNLOAD = 0x206
    SIGN_IN_QUIET = 0x207
    OWNER = 0x208
    OWNER_QUIET = 0x209
    ADMIN = 0x20A
    NOT_FROM_THE_SITE = 0x20B
    USE_LIMIT = 0x20C
    NO_COOKIES_QUIET = 0x20F
    TOPIC_NOT_EMPTY = 0x211
    NOT_FOUND = 0x212
    NO_FILE = 0x214
    NO_COMPILER = 0x215
    NO_ZIP_LIBRARY = 0x301


def id_in(url, name):
    """The id that a URL carries as -name-1a."""
    found = re.search(rf"-{name}-([0-9a-f]+)", url or "")
    assert found, f"no {name} in {url}"
    return int(found[1], 16)


def encode(value):
    return value if isinstance(value, bytes) else str(value).encode(ENCODING)


class Page:
    """One answer; a redirect is not followed."""

    def __init__(self, response):
        self.status = response.status_code
        self.headers = response.headers
        self.content = response.content
        self.html = response.content.decode(ENCODING, "replace")
        self.location = response.headers.get("Location")

    def __repr__(self):
        return f"<Page {self.status} {self.location or self.text[:2000]}>"

    def __contains__(self, words):
        return words in self.text

    @functools.cached_property
    def soup(self):
        return bs4.BeautifulSoup(re.sub(r"^<\?xml.*?\?>", "", self.html) + "<br/>", "html.parser")

    @functools.cached_property
    def text(self):
        """What a person reads, with single blanks between the words."""
        return " ".join(self.soup.get_text(" ").split())

    @property
    def error(self):
        """The code, when the answer is a redirect to the error page."""
        return id_in(self.location, "err") if self.location and "/error-err-" in self.location else None

    @property
    def message(self):
        """What the form says under a field."""
        element = self.soup.find(id="m_text")
        return element and element.get_text(" ")

    def confirmed_link(self, path):
        """Where a link that asks first leads, found by the path that its address begins with."""
        return re.search(rf"window\.location\.href='(/\w\w/{path}[^']*)'", self.html.replace(r"\x26", "&"))[1]

    def rows(self, selector="tr"):
        """The texts of the cells of each innermost table row."""
        rows = [row for row in self.soup.select(selector) if not row.find("tr")]
        return [[" ".join(cell.get_text(" ").split()) for cell in row.find_all("td")] for row in rows]

    def link(self, caption):
        """The address of the first link whose text begins so."""
        return next(a["href"] for a in self.soup.find_all("a") if a.get_text().strip().startswith(caption))

    def form(self, field):
        """The form that has this field, and the values that a browser would send for it untouched."""
        form = self.soup.find(id=f"m_{field}").find_parent("form")
        values = {}
        for control in form.select("[name]"):
            if control.name == "select":
                values[control["name"]] = (control.select_one("[selected]") or control.option)["value"]
            elif control.name == "textarea":
                values[control["name"]] = control.get_text().removeprefix("\r\n")
            elif control["type"] != "file" and (control["type"] != "checkbox" or control.has_attr("checked")):
                values[control["name"]] = control["value"]
        return form, values


class Client:
    """Keeps cookies. A path without a leading "/" gets the language's prefix."""

    def __init__(self, site, language="en"):
        self.site = site
        self.language = language
        # The site of the page that sends a form, which a browser names in the Origin header; None sends none.
        self.origin = site.url
        self.session = requests.Session()
        self.session.trust_env = False

    def request(self, method, path, **options):
        url = self.site.url + (path if path.startswith("/") else f"/{self.language}/{path}")
        if method == "POST" and self.origin:
            options["headers"] = {"Origin": self.origin} | options.get("headers", {})
        return Page(self.session.request(method, url, allow_redirects=False, timeout=HUNG, **options))

    def get(self, path, **options):
        return self.request("GET", path, **options)

    @property
    def anchor(self):
        """What the site writes into the links of actions for this visitor; it keeps the same in a cookie."""
        return self.session.cookies.get("velmarionanchor", "")

    def act(self, path, **options):
        """Opens a page that changes something, by the link that the site writes for this visitor."""
        return self.get(f"{path}{'&' if '?' in path else '?'}an={self.anchor}", **options)

    def follow(self, page):
        while page.location:
            page = self.get(page.location)
        return page

    def post(self, path, **fields):
        """A field that is None is left out, like a box that is not ticked."""
        body = urllib.parse.urlencode({name: encode(value) for name, value in fields.items() if value is not None})
        return self.request("POST", path, data=body, headers={"Content-Type": "application/x-www-form-urlencoded"})

    def upload(self, path, **fields):
        """A multipart POST; a pair of a file name and content stands for a chosen file."""
        boundary = b"----VelmarionTestBoundary"
        body = b""
        for name, value in fields.items():
            if value is None:
                continue
            header = b'Content-Disposition: form-data; name="%s"' % encode(name)
            if isinstance(value, tuple):
                header += b'; filename="%s"\r\nContent-Type: application/octet-stream' % encode(value[0])
                value = value[1]
            body += b"--%s\r\n%s\r\n\r\n%s\r\n" % (boundary, header, encode(value))
        return self.request("POST", path, data=body + b"--%s--\r\n" % boundary,
                            headers={"Content-Type": b"multipart/form-data; boundary=" + boundary})

    def fill(self, page, **fields):
        """Opens the page, if given its path, changes these fields of the form that has the first, and sends it."""
        page = self.get(page) if isinstance(page, str) else page
        form, values = page.form(next(iter(fields)))
        send = self.upload if form.get("enctype") else self.post
        return send(form["action"], **(values | fields))
