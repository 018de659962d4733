"""Somebody at the site, who can do all that a person does there."""

import requests

from .actions.attempts import AttemptActions
from .actions.collections import CollectionActions
from .actions.forums import ForumActions
from .actions.problems import ProblemActions
from .actions.packages import PackageActions
from .actions.users import UserActions
from .client import Client

FIRST_PROBLEM = 30


class Visitor(
    AttemptActions,
    CollectionActions,
    ForumActions,
    ProblemActions,
    PackageActions,
    UserActions,
    Client,
):
    @classmethod
    def from_address(cls, site, address):
        """Somebody at another machine, which a loopback address other than 127.0.0.1 stands for."""
        visitor = cls(site)
        adapter = requests.adapters.HTTPAdapter()
        adapter.init_poolmanager(1, 1, source_address=(address, 0))
        visitor.session.mount("http://", adapter)
        return visitor

    @classmethod
    def admin(cls, site):
        return cls(site).sign_in(1, "quill")

    @classmethod
    def user01(cls, site):
        return cls(site).sign_in(2, "47")
