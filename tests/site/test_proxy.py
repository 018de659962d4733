"""A site behind a proxy, Apache's or nginx's, set up as the README says on a port of its own, and forms that pages of
other sites make a browser send, through that proxy and straight to the site."""

import re

import pytest

from harness import Browser, Elsewhere, Errors, Proxy, Visitor
from harness.proxy import ADDRESS as PROXY_ADDRESS, Nginx, believe
from test_contest import SUM, submit

KINDS = [Proxy, Nginx]
NAMES = [kind.LANGUAGE for kind in KINDS]


@pytest.fixture(scope="module", params=KINDS, ids=NAMES)
def proxy(site, request):
    with request.param(site) as running:
        yield running


def uid_cookie(browser):
    cookie = browser.driver.get_cookie("velmarionuid")
    return cookie and cookie["value"]


def test_behind_the_proxy_a_browser_signs_in_and_submits(proxy):
    with Browser(proxy) as browser:
        browser.sign_in("User01", "47")
        assert uid_cookie(browser) == "2"
        browser.go("Sections")
        browser.go(browser.element("a[href*='/section-sid-1-']").text)
        browser.go("A+B")
        submit(browser, SUM, "Accepted!")


def test_behind_the_proxy_a_browser_that_names_no_fetch_site_is_judged_by_the_forwarded_host(site, proxy, admin):
    mallory = admin.create_user(f"Mallory of {proxy.LANGUAGE}", "trap")
    visitor = Visitor(proxy)
    refused = [("http://evil.example", {}), (f"{proxy.url}0", {}), (proxy.url, {"Sec-Fetch-Site": "cross-site"}),
               (proxy.url, {"Sec-Fetch-Site": "same-site"})]
    for origin, headers in refused:
        visitor.origin = origin
        visitor.session.headers.update(headers)
        assert visitor.try_sign_in(mallory.id, "trap").error == Errors.NOT_FROM_THE_SITE, (origin, headers)
        assert not visitor.is_signed_in()
        for name in headers:
            del visitor.session.headers[name]

    visitor.origin = proxy.url
    visitor.sign_in(mallory.id, "trap")
    assert visitor.is_signed_in()
    # What a refusal saw is one line of the log, which shows that the proxy named the browser's Host.
    host = site.url.removeprefix("http://")
    assert (f"ip={PROXY_ADDRESS} note=not from this site: Sec-Fetch-Site=cross-site Host={host} "
            f"X-Forwarded-Host={proxy.url.removeprefix('http://')} Origin={proxy.url} Referer=(none)\r\n") in site.log()


FORGED_SIGN_IN = """<form method="post" action="{target}/en/signin">
<input name="uid" value="{uid:x}"><input name="upassword" value="trap"></form>
<script>document.forms[0].submit()</script>"""


def test_a_form_that_another_site_sends_is_refused_through_the_proxy_and_straight(site, proxy, admin):
    mallory = admin.create_user(f"Eve of {proxy.LANGUAGE}", "trap")
    with Elsewhere("127.0.0.2") as other_site, Elsewhere("127.0.0.1") as other_port, Browser(site) as browser:
        for target in proxy, site:
            browser.site = target
            browser.sign_in("User01", "47")
            for elsewhere, fetch_site in [(other_site, "cross-site"), (other_port, "same-site")]:
                page = elsewhere.page("win.html", FORGED_SIGN_IN.format(target=target.url, uid=mallory.id))
                browser.driver.get(page)
                browser._patiently(lambda: "/error-err-" in browser.driver.current_url or None)
                assert browser.driver.current_url == f"{target.url}/en/error-err-{Errors.NOT_FROM_THE_SITE:x}"
                assert uid_cookie(browser) == "2", (target.url, elsewhere.url)
                address = PROXY_ADDRESS if target is proxy else "127.0.0.1"
                assert re.search(f"ip={address} note=not from this site: Sec-Fetch-Site={fetch_site} .*"
                                 f"Origin={elsewhere.url} ", site.log())


@pytest.mark.parametrize("kind", KINDS, ids=NAMES)
def test_a_proxy_named_by_its_own_address_gives_each_client_his_own_and_no_forged_one(new_site, kind):
    site = new_site().start()
    site.stop()
    believe(site)
    site.start()

    def at(address, forged):
        visitor = Visitor.from_address(proxy, address)
        visitor.origin = proxy.url
        visitor.session.headers["X-Forwarded-For"] = forged
        return visitor

    with kind(site) as proxy:
        # A guesser who names a new address for each try is held all the same.
        guesses = [at("127.0.0.4", f"10.9.8.{number}").try_sign_in(2, f"guess {number}").message for number in range(7)]
        assert guesses[:5] == ["Wrong password"] * 5, guesses
        held = re.compile(r"Too many wrong passwords\. Try again in \d+ s")
        assert all(held.fullmatch(each) for each in guesses[5:]), guesses
        at("127.0.0.5", "10.9.8.7").sign_in(2, "47")
        assert site.value("select FIPADDRESS from DUSER where FID = 2") == "127.0.0.5"
    # Past the proxy, a client is believed no more than without one.
    impostor = Visitor.from_address(site, "127.0.0.6")
    impostor.session.headers["X-Forwarded-For"] = "10.9.8.7"
    impostor.sign_in(2, "47")
    assert site.value("select FIPADDRESS from DUSER where FID = 2") == "127.0.0.6"
