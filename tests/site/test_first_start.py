"""The first starts on a machine: many at once, before the site's system user exists, and after one that failed."""

import contextlib
import os
import pathlib
import pwd
import secrets
import shutil
import signal
import subprocess

import pytest
import requests

from harness import Site, Visitor

STARTS = 8
AS_ROOT = pytest.mark.skipif(os.geteuid() != 0, reason="only root's starts create a system user")

# Stands still where the programs begin to be unpacked into the installation, until it is killed.
SLOW_TAR = """#!/bin/sh
case " $* " in *" -x "*) echo unpacking >&2; exec sleep 600 ;; esac
exec /usr/bin/tar "$@"
"""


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


@AS_ROOT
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


@pytest.fixture(params=["root", "user"])
def starter(request, new_user):
    """Who runs run.sh: root, who hands the site to a system user, or a user, who serves it as themselves."""
    if request.param == "root":
        if os.geteuid() != 0:
            pytest.skip("only root can start as root")
        return []
    if os.geteuid() != 0:
        return []
    subprocess.run(["useradd", "--system", "--user-group", "--no-create-home", new_user], check=True)
    return ["setpriv", f"--reuid={new_user}", f"--regid={new_user}", "--clear-groups"]


def test_a_start_after_one_that_failed_half_way_comes_up_from_a_relative_build(new_site, new_user, starter):
    site = new_site()
    site.wrapper = ["setsid", *starter]  # a group of its own, which the test kills at once, as Ctrl-C does
    if starter:
        site.environment["VELMARION_USER"] = new_user  # whom the test's own reads and writes go through
        shutil.chown(site.directory, user=new_user)
    build = pathlib.Path(os.environ["VELMARION_BUILD"])

    half = site.directory / "half"
    (half / "bin").mkdir(parents=True)
    shutil.copy(build / "bin/mod_velmarion.so", half / "bin")
    site.environment["VELMARION_BUILD"] = str(half)
    failed = site.launch()
    assert "is not a finished build: it has no bin/velmarion-sandbox" in failed.communicate(timeout=60)[0]
    assert failed.returncode == 1 and not site.root.exists()

    (site.directory / "slow").mkdir(mode=0o755)
    (site.directory / "slow/tar").write_text(SLOW_TAR)
    (site.directory / "slow/tar").chmod(0o755)
    site.environment |= {"VELMARION_BUILD": str(build), "PATH": f"{site.directory}/slow:{os.environ['PATH']}"}
    killed = site.launch()
    assert killed.stdout.readline() == "unpacking\n"
    os.killpg(killed.pid, signal.SIGKILL)
    killed.wait(timeout=60)
    assert not (site.root / "bin").exists() and not (site.root / "velmarioncfg.xml").exists()

    del site.environment["PATH"]
    site.environment["VELMARION_BUILD"] = os.path.relpath(build)
    site.process = site.launch()
    assert "Sign in as Admin" in site.greeted().greeting
    assert Visitor.user01(site).get("").status == 200
