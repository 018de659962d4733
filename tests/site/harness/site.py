"""An installation in a temporary directory, served by run.sh on a free port."""

import os
import pathlib
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time

CHECKOUT = pathlib.Path(__file__).resolve().parents[3]
ENCODING = "cp1251"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_until(condition, seconds=90):
    """Returns the first true value of condition()."""
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        assert time.monotonic() < deadline, "waited in vain"
        time.sleep(0.1)
    return value


def as_site_user(*command, user="velmarion"):
    prefix = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups"] if os.geteuid() == 0 else []
    return [*prefix, *map(str, command)]


class Site:
    """Settings are keys of velmarioncfg.xml. Leaving the context fails if the site crashed or caught an exception."""

    def __init__(self, **settings):
        self.directory = pathlib.Path(tempfile.mkdtemp(prefix="velmarion-site-"))
        self.directory.chmod(0o755)
        self.root = self.directory / "root"
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.settings = settings
        self.environment = {"LC_ALL": "C"}
        self.wrapper = []  # a command that run.sh is started through
        self.database = [self.root / "database/VELMARIONDB.FDB"]  # as Firebird's tools are told of it
        self.process = None
        self.greeting = ""

    def __enter__(self):
        return self

    def __exit__(self, *_):
        try:
            self.stop()
            assert "EXCEPTION" not in self.log("!produce.txt")
            assert not re.search(r"exit signal|Sanitizer|runtime error", self.log("apache/error.log"))
        finally:
            shutil.rmtree(self.directory, ignore_errors=True)

    def launch(self, *arguments):
        """Starts run.sh without waiting for it."""
        command = [CHECKOUT / "run.sh", "--root", self.root, "--listen", f"127.0.0.1:{self.port}", *arguments]
        return subprocess.Popen(self.wrapper + command, env=os.environ | self.environment, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def start(self):
        if self.settings:
            settings, self.settings = self.settings, {}
            self.start().stop()
            self.configure(**settings)
        self.process = self.launch()
        return self.greeted()

    def greeted(self):
        """Waits until the run.sh that launch() started says that the site is running."""
        self.greeting = ""
        while "is running" not in self.greeting:
            line = self.process.stdout.readline()
            assert line, self.greeting + self.log("apache/error.log")
            self.greeting += line
        return self

    def stop(self, how=signal.SIGTERM):
        """Returns run.sh's exit code."""
        if self.process is None:
            return None
        process, self.process = self.process, None
        process.send_signal(how)
        self.greeting += process.communicate(timeout=60)[0]
        return process.returncode

    def configure(self, elements="", **settings):
        """For the next start. The first element of a name counts, so these go to the top."""
        elements += "".join(f"<{key}>{value}</{key}>" for key, value in settings.items())
        opening = "<VelmarionConfiguration>"
        self.write("velmarioncfg.xml", self.log("velmarioncfg.xml").replace(opening, opening + elements))

    def write(self, name, content):
        """Puts a file into the installation, as the site's user."""
        data = content.encode(ENCODING) if isinstance(content, str) else content
        subprocess.run(as_site_user("tee", self.root / name, user=self.user), input=data, stdout=subprocess.DEVNULL,
                       check=True)

    @property
    def user(self):
        """The system user that root's run.sh hands the site to."""
        return self.environment.get("VELMARION_USER", "velmarion")

    def log(self, name="!produce.txt"):
        path = self.root / name
        return path.read_bytes().decode(ENCODING, "replace") if path.exists() else ""

    def apache(self):
        """The process ids of Apache's parent and of its children."""
        return self._processes("apache/apache.pid")

    def front(self):
        """The process ids of nginx's master and of its workers."""
        return self._processes("nginx/nginx.pid")

    def _processes(self, pid_file):
        parent = int(self.log(pid_file))
        children = pathlib.Path(f"/proc/{parent}/task/{parent}/children").read_text().split()
        return parent, [int(child) for child in children]

    def firebird(self, *command, stdin=b""):
        """Runs one of Firebird's tools the way the README says to."""
        done = subprocess.run(as_site_user(self.root / "bin/with-firebird", *command, user=self.user), input=stdin,
                              capture_output=True, cwd="/")
        assert done.returncode == 0, done.stderr.decode(ENCODING)
        return done.stdout.decode(ENCODING)

    def sql(self, script, database=None):
        """For what no page can arrange or show. Returns the rows, each a list of texts and numbers."""
        output = self.firebird("isql-fb", "-b", "-q", "-user", "SYSDBA", *(database or self.database),
                               stdin=f"set list on; {script}; commit;".encode(ENCODING))
        rows = [[line[32:].strip() for line in block.splitlines() if line] for block in output.strip().split("\n\n")]
        return [[int(text) if re.fullmatch(r"-?\d+", text) else text for text in row] for row in rows if row]

    def value(self, select):
        [[value]] = self.sql(select)
        return value

    def dump(self):
        """All that the database holds, to show that something changed nothing."""
        tables = self.sql("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0")
        return self.sql("set blobdisplay off;" + ";".join(f"select * from {table} order by 1" for [table] in tables))
