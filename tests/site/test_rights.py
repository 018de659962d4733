"""Every page against every kind of visitor."""

import pytest
from harness import Errors, Visitor
from harness.pages import SHOWN_BY, May, World, is_action, page_name, registered_pages

REFUSALS = {Errors.SIGN_IN, Errors.SIGN_IN_DOWNLOAD, Errors.SIGN_IN_QUIET,
            Errors.OWNER, Errors.OWNER_QUIET, Errors.ADMIN}


@pytest.fixture(scope="module")
def world(site):
    return World(site)


def visitor(world, role):
    if role == May.PARTICIPANT:
        return Visitor.user01(world.site)
    return {May.GUEST: Visitor(world.site), May.OWNER: world.owner, May.ADMIN: world.admin}[role]


def is_refusal(page):
    """Actions refuse by leaving the answer to Apache."""
    return page.status == 404 or page.error in REFUSALS


def test_the_table_has_every_page(world):
    assert len(registered_pages()) == 101
    assert {page_name(path) for _, path, _ in world.pages()} == set(registered_pages())


def test_who_may_not_is_refused_and_changes_nothing(world):
    visitors = {role: visitor(world, role) for role in May if role < May.ADMIN}
    before = world.site.dump()

    admitted = []
    for may, path, posts in world.pages():
        for role in filter(lambda role: role < may, May):
            answers = [world.open(visitors[role], path)] + ([world.send(visitors[role], path)] if posts else [])
            admitted += [(role.name, path, page) for page in answers if not is_refusal(page)]
    assert admitted == []
    assert world.site.dump() == before


def test_an_action_not_written_for_the_visitor_changes_nothing(world):
    """Its address without the anchor, as somebody else would spell it, or with another visitor's. Nobody has opened the
    discussions of the world's contest, section, volume and problem yet, so their pages would start them. Signing out
    asks first instead, so that an old tab can still sign out."""
    others = Visitor.user01(world.site).anchor
    before = world.site.dump()

    def refused(path, page):
        if page_name(path) == "signout":
            return page.status == 200 and "Press the button to sign out" in page
        return page.error == Errors.NOT_FROM_THE_SITE

    admitted = []
    for _, path, _ in world.pages():
        if is_action(path):
            for anchor in ("", f"?an={others}", f"?an={world.admin.anchor[:-1]}"):
                if not refused(path, page := world.admin.get(path + anchor)):
                    admitted.append((path, anchor, page))
    assert admitted == []
    assert world.site.dump() == before


@pytest.mark.parametrize("role", May, ids=lambda role: role.name)
def test_who_may_is_served(world, role):
    somebody, failed = visitor(world, role), []
    for may, path, _ in world.pages():
        # There is nothing to download, and a sign-up picture is shown only a few times.
        if may <= role and page_name(path) not in ("distros", "numbercontent", "signout"):
            page = world.send(somebody, path) if page_name(path) in SHOWN_BY else world.open(somebody, path)
            if page.status not in (200, 302) or page.error:
                failed.append((path, page))
    assert failed == []
