from .browser import Browser
from .client import Errors, Page, id_in
from .site import CHECKOUT, Site, free_port, wait_until
from .visitor import FIRST_PROBLEM, Visitor

__all__ = ["Browser", "CHECKOUT", "Errors", "FIRST_PROBLEM", "Page", "Site", "Visitor", "free_port", "id_in", "wait_until"]
