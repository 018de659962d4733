"""A proxy in front of a site, set up with the lines that the README gives for it, on a free port of its own. Either
passes each request on with the site's own address as its Host, names the Host that the browser sent in
X-Forwarded-Host and the client in X-Forwarded-For, and connects to the site from ADDRESS."""

import os
import pathlib
import re
import shutil
import socket
import subprocess
import tempfile

from .site import CHECKOUT, as_site_user, free_port, wait_until

ADDRESS = "127.0.0.3"
MODULES = "/usr/lib/apache2/modules"
README_SITE = "http://127.0.0.1:8080"  # where the README's lines send the requests


def readme_lines(language):
    """The README's block of the proxy's own configuration language."""
    [block] = re.findall(f"^```{language}\n(.*?)^```$", (CHECKOUT / "README.md").read_text(), re.M | re.S)
    return block


def naming(address=ADDRESS):
    """The README's lines that name a proxy to the front, for nginx/local.conf, naming the proxy at `address`."""
    readme = (CHECKOUT / "README.md").read_text()
    [block] = re.findall(r"^((?:    .*\n)*    set_real_ip_from .*\n(?:    .*\n)*)", readme, re.M)
    lines = block.replace("    ", "")
    [example] = re.findall(r"set_real_ip_from (\S+);", lines)
    return lines.replace(example, address)


def believe(site, address=ADDRESS):
    """Names the proxy at `address` to the front of a site that is stopped, as the README says."""
    site.write("nginx/local.conf", naming(address))


class Proxy:
    """Apache's mod_proxy. Stands for the site wherever one is expected, with the proxy's address in place of the
    site's."""

    LANGUAGE = "apache"
    CONFIGURATION = """
ServerRoot "{root}"
ServerName proxy
Listen 127.0.0.1:{port}
PidFile proxy.pid
DefaultRuntimeDir .
ErrorLog error.log
LoadModule mpm_event_module {modules}/mod_mpm_event.so
LoadModule authz_core_module {modules}/mod_authz_core.so
LoadModule proxy_module {modules}/mod_proxy.so
LoadModule proxy_http_module {modules}/mod_proxy_http.so
ProxySourceAddress {address}
{lines}
"""

    def __init__(self, site):
        self.site = site
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.directory = pathlib.Path(tempfile.mkdtemp(prefix="velmarion-proxy-"))
        self.process = None

    def __getattr__(self, name):
        return getattr(self.site, name)

    def __enter__(self):
        if os.geteuid() == 0:
            shutil.chown(self.directory, user=self.site.user)
        configuration = self.directory / "proxy.conf"
        lines = readme_lines(self.LANGUAGE).replace(README_SITE, self.site.url)
        configuration.write_text(self.CONFIGURATION.format(root=self.directory, port=self.port, modules=MODULES,
                                                           address=ADDRESS, lines=lines))
        self.process = subprocess.Popen(as_site_user(*self.command(configuration), user=self.site.user),
                                        stdin=subprocess.DEVNULL)
        wait_until(self._answers, seconds=30)
        return self

    def __exit__(self, *_):
        try:
            self.process.terminate()
            self.process.wait(timeout=30)
        finally:
            shutil.rmtree(self.directory, ignore_errors=True)

    def command(self, configuration):
        return ["/usr/sbin/apache2", "-f", configuration, "-DFOREGROUND"]

    def _answers(self):
        assert self.process.poll() is None, (self.directory / "error.log").read_text()
        try:
            socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
            return True
        except OSError:
            return False


class Nginx(Proxy):
    """nginx from the distribution's package, as an ordinary process: every path that it writes lies in its own
    directory, none in the system's."""

    LANGUAGE = "nginx"
    CONFIGURATION = """
pid proxy.pid;
error_log error.log;
worker_processes 4;
worker_rlimit_nofile 16384;
events {{
    worker_connections 16384;
}}
http {{
    access_log off;
    client_body_temp_path body;
    proxy_temp_path proxy;
    fastcgi_temp_path fastcgi;
    uwsgi_temp_path uwsgi;
    scgi_temp_path scgi;
    server {{
        listen 127.0.0.1:{port};
        proxy_bind {address};
{lines}
    }}
}}
"""

    def command(self, configuration):
        return ["/usr/sbin/nginx", "-p", f"{self.directory}/", "-c", configuration, "-g", "daemon off;"]
