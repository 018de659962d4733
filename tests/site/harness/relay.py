"""Another machine for a browser, which cannot be told which address to connect from: connections to a port of
127.0.0.1 go on to the site from another loopback address, byte for byte."""

import contextlib
import socket
import threading


class Relay:
    """Stands for the site wherever one is expected, at the address given."""

    def __init__(self, site, address):
        self.site = site
        self.address = address
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.url = f"http://127.0.0.1:{self.port}"
        self.sockets = []

    def __getattr__(self, name):
        return getattr(self.site, name)

    def __enter__(self):
        threading.Thread(target=self._accept, daemon=True).start()
        return self

    def __exit__(self, *_):
        for each in [self.listener, *self.sockets]:
            each.close()

    def _accept(self):
        with contextlib.suppress(OSError):
            while True:
                client = self.listener.accept()[0]
                server = socket.create_connection(("127.0.0.1", self.site.port), source_address=(self.address, 0))
                self.sockets += [client, server]
                for source, target in (client, server), (server, client):
                    threading.Thread(target=self._pass_on, args=(source, target), daemon=True).start()

    @staticmethod
    def _pass_on(source, target):
        with contextlib.suppress(OSError):
            while data := source.recv(65536):
                target.sendall(data)
            target.shutdown(socket.SHUT_WR)
