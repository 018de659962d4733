"""An Apache in front of the site, as an installation's proxy, which connects to the site from 127.0.0.3."""

import os
import pathlib
import shutil
import subprocess
import tempfile

import requests

from .site import as_site_user, free_port, wait_until

ADDRESS = "127.0.0.3"


class Proxy:
    def __init__(self, site):
        self.site = site
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.directory = pathlib.Path(tempfile.mkdtemp(prefix="velmarion-proxy-"))
        self.process = None

    def __enter__(self):
        if os.geteuid() == 0:
            shutil.chown(self.directory, self.site.user)
        configuration = self.directory / "proxy.conf"
        configuration.write_text(f"""ServerRoot "{self.directory}"
ServerName proxy
Listen 127.0.0.1:{self.port}
PidFile proxy.pid
ErrorLog error.log
LoadModule mpm_event_module /usr/lib/apache2/modules/mod_mpm_event.so
LoadModule authz_core_module /usr/lib/apache2/modules/mod_authz_core.so
LoadModule proxy_module /usr/lib/apache2/modules/mod_proxy.so
LoadModule proxy_http_module /usr/lib/apache2/modules/mod_proxy_http.so
ProxyPreserveHost On
ProxySourceAddress {ADDRESS}
ProxyPass / http://127.0.0.1:{self.site.port}/
""")
        self.process = subprocess.Popen(as_site_user("/usr/sbin/apache2", "-f", configuration, "-DFOREGROUND",
                                                     user=self.site.user))
        wait_until(self.answers, seconds=10)
        return self

    def answers(self):
        try:
            return requests.get(self.url, timeout=1, allow_redirects=False).status_code
        except requests.ConnectionError:
            return None

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=30)
        shutil.rmtree(self.directory, ignore_errors=True)
