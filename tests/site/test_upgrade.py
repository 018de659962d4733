"""A site whose database comes from the oldest version that the upgrader knows, upgraded at its first start."""

import codecs
import pathlib
import re

import pytest

from harness import Site, id_in

VERSION2 = pathlib.Path(__file__).resolve().parents[1] / "modules/database/schema/version2.sql"


@pytest.fixture(scope="module")
def site():
    """The old database in place of a new one, whose administrator's password it takes over."""
    with Site() as old:
        old.start().stop()
        digest = old.value("select FPASSCRYPT from DUSER where FID = 1")
        [database] = old.database
        pathlib.Path(database).unlink()
        old.firebird("isql-fb", "-b", "-q", "-user", "SYSDBA", stdin=f"create database '{database}';".encode())
        script = f"""set term ^ ;
            {VERSION2.read_text(encoding="utf-8")}
            update DUSER set FKIND = 6, FPASSCRYPT = '{digest}' where FID = 1^
            commit^"""
        old.write("version2.sql", script)  # from standard input, isql would lose the letters beyond ASCII
        old.firebird("isql-fb", "-b", "-q", "-user", "SYSDBA", "-i", old.root / "version2.sql", database)
        old.start()
        assert "Upgrader" not in old.log()
        yield old


def sign_up(site, visitor, name):
    page = visitor.get("signup")
    number = id_in(page.soup.select_one("img[src*=numbercontent]")["src"], "nid")
    digits = site.value(f"select FVALUE from DNUMBER where FID = {number}")
    return visitor.fill(page, uname=name, upassword="p", upassword2="p", nvalue=digits)


def test_nobody_signs_up_as_an_old_user_or_a_look_alike(site, admin, guest):
    admin.set_directives(sign_up=True)
    for name in ["Иван", "иван", "BоbО"]:  # the last: Cyrillic О and о, one for the nought
        assert sign_up(site, guest, name).message == f"User name {name} already exists"
    assert site.value("select count(*) from DUSER") == 4


def test_a_class_list_updates_the_old_users_that_it_names(site, admin):
    admin.upload("userlistcsvupload", csvfile=("class.csv", "иван;secret;201\nBOBO;secret;202"))
    assert site.sql("select FID, FNAME, FROOM from DUSER where FROOM <> '' order by FID") == [
        [3, "Иван", 201], [4, "Bob0", 202]]


def test_an_old_topic_moves_to_the_post_that_remains(site, admin):
    page = admin.read_topic(1)
    found = re.search(r"window\.location\.href='([^']*topicstuffdelete1-trid-3\b[^']*)'", page.html)
    admin.get(codecs.decode(found[1], "unicode_escape"))
    assert site.sql("select FREPLIESCOUNT, FLASTREPLYID, FLASTCREATED from DTOPIC where FID = 1") == [
        [2, 2, "2008-03-03 11:00:00.0000"]]
    assert site.sql("select FREPLIESCOUNT from DFORUM where FID = 1") == [[2]]
