"""What /proc says about the processes of an installation. Any of them may end while it is being looked at."""

import os
import pathlib
import signal

from .site import wait_until

THREE_CHILDREN = """
ServerLimit 8
StartServers 3
ThreadsPerChild 4
MaxRequestWorkers 12
MinSpareThreads 9
"""


def status(pid):
    """The lines of /proc/PID/status by name; none when the process is gone."""
    try:
        lines = pathlib.Path(f"/proc/{pid}/status").read_text(errors="replace").splitlines()
    except OSError:
        return {}
    return {name: value.strip() for name, _, value in (line.partition(":") for line in lines)}


def is_running(pid):
    return not status(pid).get("State", "Z").startswith("Z")


def descendants(pid):
    try:
        children = [int(child) for thread in pathlib.Path(f"/proc/{pid}/task").iterdir()
                    for child in (thread / "children").read_text().split()]
    except OSError:
        return []
    return children + [process for child in children for process in descendants(child)]


def lock_holder(site):
    """The process that may run the judging thread and the keeper."""
    for child in site.apache()[1]:
        try:
            for link in pathlib.Path(f"/proc/{child}/fd").iterdir():
                if link.resolve().name == "threads.lock":
                    if "FLOCK" in pathlib.Path(f"/proc/{child}/fdinfo/{link.name}").read_text():
                        return child
        except OSError:
            continue
    return None


def restart(site, how=signal.SIGUSR1):
    """Gracefully, unless told otherwise. Returns when the old children have ended."""
    parent, children = site.apache()
    os.kill(parent, how)
    wait_until(lambda: not any(map(is_running, children)))
