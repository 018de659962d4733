"""Site tests: a real installation, started by run.sh and visited over HTTP or in Chromium.

To run one file by hand:  VELMARION_BUILD=$PWD/build/release /usr/bin/python3 -m pytest tests/site/test_forums.py
"""

import contextlib

import pytest

pytest.register_assert_rewrite("harness")

from harness import Browser, Site, Visitor  # noqa: E402


@pytest.fixture(scope="module")
def site():
    """One installation for all tests of a file."""
    with Site() as running:
        yield running.start()


@pytest.fixture
def new_site():
    """Makes installations of the test's own, not yet started."""
    with contextlib.ExitStack() as stack:
        yield lambda **settings: stack.enter_context(Site(**settings))


@pytest.fixture
def guest(site):
    return Visitor(site)


@pytest.fixture
def admin(site):
    return Visitor.admin(site)


@pytest.fixture
def user(site):
    """User01."""
    return Visitor.user01(site)


@pytest.fixture
def browser(site):
    with Browser(site) as chromium:
        yield chromium
