"""What run.sh promises, and how Apache's processes share one installation."""

import hashlib
import os
import pathlib
import shutil
import signal
import socket
import subprocess

import pytest

from harness import Visitor, free_port, wait_until
from harness.processes import THREE_CHILDREN, is_running, lock_holder
from harness.site import as_site_user


def refusal(site, *arguments):
    """The one line with which run.sh gives up."""
    process = site.launch(*arguments)
    try:
        lines = process.communicate(timeout=60)[0].splitlines()
    finally:
        process.terminate()
    assert process.returncode != 0 and len(lines) == 1, lines
    return lines[0]


def test_a_new_installation_is_private_and_never_roots(new_site):
    site = new_site().start()
    parent, [child] = site.apache()
    for pid in parent, child:
        assert "Uid:\t0\t" not in pathlib.Path(f"/proc/{pid}/status").read_text()
    for name in "", "velmarioncfg.xml", "database/VELMARIONDB.FDB", "apache/error.log":
        assert (site.root / name).stat().st_mode & 0o077 == 0, name

    for words in site.url, "Admin", "User01", "InitialAdminPassword":
        assert words in site.greeting
    assert "quill" not in site.greeting and site.log("!!!error.txt") == ""


def test_a_second_start_keeps_data_and_settings_and_renews_the_programs(new_site):
    site = new_site().start()
    site.sql("update DSECTION set FNAMEEN = 'Kept' where FID = 1")
    site.stop()
    site.configure(InitialAdminPassword="too late")
    settings = site.log("velmarioncfg.xml")
    site.write("bin/mod_velmarion.so", "outdated")

    site.start()
    assert "Kept" in Visitor.admin(site).get("sectionlist")
    assert site.log("velmarioncfg.xml") == settings
    assert "User01" not in site.greeting


def test_a_start_renews_the_shipped_pictures_and_keeps_the_administrators_own(new_site):
    site = new_site().start()
    site.stop()
    site.write("images/pick.png", "of the last version")
    site.write("images/.shipped",
               site.log("images/.shipped") + hashlib.sha256(b"of the last version").hexdigest() + "  images/pick.png\n")
    site.write("images/velmarion.png", "own logo")
    subprocess.run(as_site_user("mkdir", site.root / "images/flags"), check=True)
    site.write("images/flags/pick.png", "own flag")

    site.start().stop()
    guest = Visitor(site.start())
    assert guest.get("images/18/pick.png").content.startswith(b"\x89PNG")
    assert guest.get("images/18/velmarion.png").content == b"own logo"
    assert guest.get("images/18/flags/pick.png").content == b"own flag"


def test_a_backup_of_the_running_site_is_restored_as_the_readme_says(new_site):
    site = new_site().start()
    database, backup = site.root / "database/VELMARIONDB.FDB", site.root / "backup.fbk"
    Visitor.admin(site).create_section("До копии")
    site.firebird("gbak", "-user", "SYSDBA", "-backup", database, backup)
    Visitor.admin(site).create_section("После копии")
    site.stop()
    site.firebird("gbak", "-user", "SYSDBA", "-replace", backup, database)

    admin = Visitor.admin(site.start())
    admin.create_section("Снова")
    assert [name in admin.get("sectionlist") for name in ("До копии", "После копии", "Снова")] == [True, False, True]


@pytest.mark.parametrize("victim, how, exit_code", [
    ("run.sh", signal.SIGINT, 0), ("run.sh", signal.SIGTERM, 0), ("run.sh", signal.SIGKILL, -signal.SIGKILL),
    ("apache", signal.SIGKILL, 1), ("front", signal.SIGKILL, 1)])
def test_no_process_outlives_the_end(new_site, victim, how, exit_code):
    site = new_site().start()
    servers = {"apache": site.apache(), "front": site.front()}
    os.kill(site.process.pid if victim == "run.sh" else servers[victim][0], how)
    assert site.process.wait(timeout=60) == exit_code
    wait_until(lambda: not any(map(is_running, [pid for parent, children in servers.values()
                                                for pid in [parent, *children]])))
    assert "did not exit" not in site.log("apache/error.log")
    # A start after any of these ends comes up.
    assert Visitor(site.start()).get("").status == 200


def test_what_cannot_work_is_refused_in_one_line(site, new_site):
    other = new_site()
    assert "usage" in refusal(other, "--listen", "8080")
    with socket.create_server(("127.0.0.1", 0)) as taken:
        assert "in use" in refusal(other, "--listen", f"127.0.0.1:{taken.getsockname()[1]}")
    assert "served already" in refusal(site, "--listen", f"127.0.0.1:{free_port()}")

    closed = other.directory / "closed"
    closed.mkdir(mode=0)
    assert str(closed) in refusal(other, "--root", closed / "site")
    closed.chmod(0o700)
    assert "neither empty nor an installation" in refusal(other, "--root", other.directory)


def test_the_site_says_why_it_cannot_judge_and_serves_all_the_same(new_site, tmp_path):
    programs = tmp_path / "bin"
    programs.mkdir()
    shutil.copy(pathlib.Path(os.environ["VELMARION_BUILD"]) / "bin/mod_velmarion.so", programs)
    (programs / "velmarion-sandbox").write_text('#!/bin/sh\necho "no namespaces for $(id -u)"; exit 1\n')
    (programs / "velmarion-sandbox").chmod(0o755)
    site = new_site()
    site.environment["VELMARION_BUILD"] = str(tmp_path)

    assert f"nothing will be judged: no namespaces for {site.start().root.stat().st_uid}\n" in site.greeting
    assert Visitor(site).get("").status == 200


def test_settings_that_cannot_be_read_stop_the_start(new_site):
    site = new_site().start()
    site.stop()
    (site.root / "velmarioncfg.xml").chmod(0)
    assert "Can't read" in refusal(site)


def test_a_child_that_crashes_at_every_start_stops_the_start(new_site, tmp_path):
    site = new_site().start()
    site.stop()
    library = tmp_path / "crash.so"
    subprocess.run(["g++", "-shared", "-fPIC", "-xc++", "-o", library, "-"], check=True, text=True,
                   input="#include <pthread.h>\n#include <stdlib.h>\nint trap = pthread_atfork(0, 0, abort);")
    site.write("apache/crash.so", library.read_bytes())
    site.write("apache/local.conf", f"LoadFile {site.root}/apache/crash.so")
    assert "crashes" in refusal(site)

    site.write("apache/local.conf", "")
    assert Visitor(site.start()).get("").status == 200
    site.stop()
    site.write("apache/error.log", "")  # these crashes were meant


def test_a_virtual_host_is_served_under_its_own_name_only(new_site):
    site = new_site().start()
    site.stop()
    site.write("apache/local.conf", "<VirtualHost *>\nServerName judge.test\nServerAlias other.test\n</VirtualHost>\n")
    assert f"http://judge.test:{site.port}/" in site.start().greeting
    statuses = [Visitor(site).get("", headers={"Host": name}).status for name in ("Judge.Test", "other.test")]
    assert statuses == [200, 404]


def test_a_graceful_restart_reads_the_settings_again(new_site):
    site = new_site().start()
    old = wait_until(lambda: lock_holder(site))
    site.configure('<Compiler syntax="custom" state="set"><CompilerName>Abacus</CompilerName></Compiler>')
    os.kill(site.apache()[0], signal.SIGUSR1)

    wait_until(lambda: not is_running(old) and lock_holder(site))
    assert "Abacus" in Visitor(site).get("")
    assert site.log("!!!error.txt") == ""


def test_several_children_make_one_database_and_hand_the_threads_on(new_site):
    site = new_site().start()
    site.stop()
    (site.root / "database/VELMARIONDB.FDB").unlink()
    site.write("apache/local.conf", THREE_CHILDREN)
    site.start()
    wait_until(lambda: len(site.apache()[1]) >= 3)

    first = wait_until(lambda: lock_holder(site))
    waiting = set(site.apache()[1]) - {first}
    for _ in range(10):
        assert Visitor.admin(site).get("").status == 200
    # Stopped, Apache's parent starts no child in place of the killed one.
    os.kill(site.apache()[0], signal.SIGSTOP)
    try:
        os.kill(first, signal.SIGKILL)
        wait_until(lambda: lock_holder(site) in waiting)
    finally:
        os.kill(site.apache()[0], signal.SIGCONT)
    assert site.value("select count(*) from DUSER") == 2 and site.log("!!!error.txt") == ""
