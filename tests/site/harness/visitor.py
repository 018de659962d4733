"""Somebody at the site, who can do all that a person does there."""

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
    def admin(cls, site):
        return cls(site).sign_in(1, "quill")

    @classmethod
    def user01(cls, site):
        return cls(site).sign_in(2, "47")
