"""Headless Chromium. Leaving the context fails on any script error or failed request."""

import os
import shutil

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from .site import wait_until

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-proxy-server", "--window-size=1200,900"]


class Browser:
    def __init__(self, site):
        self.site = site
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        for flag in FLAGS + (["--no-sandbox"] if os.geteuid() == 0 else []):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "SEVERE"})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        try:
            # The browser asks for an icon by itself; no page names one.
            assert [entry for entry in self.driver.get_log("browser") if "favicon.ico" not in entry["message"]] == []
        finally:
            self.driver.quit()

    def open(self, path):
        self.driver.get(self.site.url + (path if path.startswith("/") else f"/en/{path}"))

    def run(self, script):
        return self.driver.execute_script(script)

    def _patiently(self, attempt):
        """Pages replace their fragments at any moment, so whatever touches an element may have to try again."""

        def once():
            try:
                return attempt()
            except WebDriverException:
                return None

        return wait_until(once)

    def _shown(self, how, what):
        return next((each for each in self.driver.find_elements(how, what) if each.is_displayed()), None)

    def element(self, selector):
        return self._patiently(lambda: self._shown(By.CSS_SELECTOR, selector))

    def text(self):
        return " ".join(self._patiently(lambda: [self.run("return document.body.innerText")])[0].split())

    def wait_for(self, words):
        wait_until(lambda: words in self.text())

    def click(self, caption):
        """Clicks the first visible link or button with that caption, which stays on the page."""
        path = f'//a[normalize-space()="{caption}"] | //input[@value="{caption}" and not(@disabled)]'

        def attempt():
            element = self._shown(By.XPATH, path)
            return element and (element.click() or True)

        self._patiently(attempt)

    def go(self, caption, confirm=False):
        """Clicks what leads to another page, and waits for that page."""
        self.run("window.leftBehind = true")
        self.click(caption)
        if confirm:
            self._patiently(lambda: self.driver.switch_to.alert).accept()
        self._patiently(lambda: self.run("return !window.leftBehind && document.readyState == 'complete'"))

    def fill(self, **fields):
        """Types texts, chooses options by the beginning of their text, ticks boxes, and picks files by their path."""
        for name, value in fields.items():
            control = self.element(f"[name={name}]")
            if control.tag_name == "select":
                next(option for option in Select(control).options if option.text.startswith(value)).click()
            elif isinstance(value, bool):
                if control.is_selected() != value:
                    control.click()
            else:
                if control.get_attribute("type") != "file":
                    control.clear()
                control.send_keys(str(value))

    def sign_in(self, name, password):
        self.open("signin")
        self.fill(uid=name, upassword=password)
        self.go("OK")

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))
