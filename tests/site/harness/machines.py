"""Several installations on one database server, set up by the steps of docs/several-machines.md."""

import re
import socket
import subprocess

from .site import CHECKOUT, free_port, wait_until

SCRIPT = CHECKOUT / "tools/several-machines.sh"


class DatabaseServer:
    """Takes over the embedded database of a site that is stopped."""

    def __init__(self, site):
        self.site = site
        self.port = free_port()
        self.address = f"127.0.0.1:{self.port}"
        self.process = None
        subprocess.run([SCRIPT, "share", "--root", site.root, "--address", self.address], check=True,
                       stdout=subprocess.DEVNULL)
        self.password = re.search("<DatabasePassword>(.*?)<", site.log("velmarioncfg.xml"))[1]
        site.database = ["-password", self.password, f"127.0.0.1/{self.port}:velmarion"]

    def __enter__(self):
        return self.start()

    def __exit__(self, *_):
        self.kill()

    def start(self):
        self.process = subprocess.Popen([SCRIPT, "serve", "--root", self.site.root], stdout=subprocess.DEVNULL)
        wait_until(self.is_listening)
        return self

    def is_listening(self):
        assert self.process.poll() is None, "the database server has ended"
        with socket.socket() as probe:
            return probe.connect_ex(("127.0.0.1", self.port)) == 0

    def kill(self):
        self.process.kill()
        self.process.wait(timeout=60)

    def join(self, installation, machine):
        """Makes a judging machine of an installation that has never been started, and returns it."""
        command = [SCRIPT, "join", "--root", installation.root, "--address", self.address, "--machine", str(machine)]
        subprocess.run(command, input=self.password, text=True, check=True, stdout=subprocess.DEVNULL)
        return installation
