"""A second Apache in front of a site, as a proxy is set up by default: it passes each request on with the site's own
address as its Host (ProxyPreserveHost is off), names the Host that the browser sent in X-Forwarded-Host and the
client in X-Forwarded-For, and connects to the site from ADDRESS."""

import os
import pathlib
import shutil
import socket
import subprocess
import tempfile

from .site import as_site_user, free_port, wait_until

ADDRESS = "127.0.0.3"
MODULES = "/usr/lib/apache2/modules"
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
ProxyPass "/" "{site}/"
ProxyPassReverse "/" "{site}/"
"""


class Proxy:
    """Stands for the site wherever one is expected, with the proxy's address in place of the site's."""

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
        configuration.write_text(CONFIGURATION.format(root=self.directory, port=self.port, modules=MODULES,
                                                      address=ADDRESS, site=self.site.url))
        self.process = subprocess.Popen(as_site_user("/usr/sbin/apache2", "-f", configuration, "-DFOREGROUND",
                                                     user=self.site.user), stdin=subprocess.DEVNULL)
        wait_until(self._answers, seconds=30)
        return self

    def __exit__(self, *_):
        try:
            self.process.terminate()
            self.process.wait(timeout=30)
        finally:
            shutil.rmtree(self.directory, ignore_errors=True)

    def _answers(self):
        assert self.process.poll() is None, (self.directory / "error.log").read_text()
        try:
            socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
            return True
        except OSError:
            return False
