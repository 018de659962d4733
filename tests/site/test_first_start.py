"""The first starts on a machine: many at once, before the site's system user exists."""

import contextlib
import os
import pathlib
import pwd
import secrets
import subprocess

import pytest
import requests

from harness import Site

STARTS = 8

pytestmark = pytest.mark.skipif(os.geteuid() != 0, reason="only root's starts create a system user")


@pytest.fixture
def new_user():
    """A name that no user of this machine has had, and none has after the test."""
    name = f"velmarion-{secrets.token_hex(4)}"
    with pytest.raises(KeyError):
        pwd.getpwnam(name)
    yield name
    subprocess.run(["userdel", name], capture_output=True)
    subprocess.run(["groupdel", name], capture_output=True)


def owners(root):
    return {path.lstat().st_uid for path in [root, *root.rglob("*")]}


def test_starts_at_once_create_one_user_who_owns_every_installation(new_user):
    with contextlib.ExitStack() as stack:
        sites = [stack.enter_context(Site()) for _ in range(STARTS)]
        for site in sites:
            site.environment["VELMARION_USER"] = new_user
            site.process = site.launch()
        for site in sites:
            site.greeted()

        user = pwd.getpwnam(new_user)
        entries = [line for line in pathlib.Path("/etc/passwd").read_text().splitlines() if line.startswith(new_user)]
        assert entries == [f"{new_user}:x:{user.pw_uid}:{user.pw_gid}::/nonexistent:/usr/sbin/nologin"]
        for site in sites:
            assert requests.get(f"{site.url}/en/", timeout=30).status_code == 200
            assert owners(site.root) == {user.pw_uid}
            assert pathlib.Path(f"/proc/{site.apache()[0]}").stat().st_uid == user.pw_uid
