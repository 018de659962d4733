"""A site behind a proxy that passes requests on under the site's own address, and forms that pages of other sites
make a browser send, through that proxy and straight to the site."""

import re

import pytest

from harness import Browser, Elsewhere, Errors, Proxy, Visitor
from harness.proxy import ADDRESS as PROXY_ADDRESS
from test_contest import SUM, submit


@pytest.fixture(scope="module")
def proxy(site):
    with Proxy(site) as running:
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
    mallory = admin.create_user("Mallory", "trap")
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
    mallory = admin.create_user("Eve", "trap")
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
