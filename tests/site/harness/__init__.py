from .browser import Browser
from .client import Errors, Page, id_in
from .elsewhere import Elsewhere
from .proxy import Proxy
from .relay import Relay
from .site import CHECKOUT, Site, free_port, wait_until
from .visitor import FIRST_PROBLEM, Visitor

__all__ = ["Browser", "CHECKOUT", "Elsewhere", "Errors", "FIRST_PROBLEM", "Page", "Proxy", "Relay", "Site", "Visitor",
           "free_port", "id_in", "wait_until"]
