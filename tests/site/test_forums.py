"""Topics and posts: who reads what, what is marked as read, and the counts."""

import contextlib

import pytest

from harness import FIRST_PROBLEM, Errors, id_in

HOSTILE = """<script>alert(1)</script>"'><img src=x onerror=alert(2)> http://a.ru/"onmouseover='alert(3)' [quote](0: \\'</td>"""


@pytest.fixture(scope="module")
def site(site):
    """Without the keeper, the tests decide when silence is on."""
    site.stop()
    site.configure(LaunchThreadKeeper=0)
    return site.start()


@contextlib.contextmanager
def silence(site):
    site.sql("update DDIRECTIVE set FVALUE = '1' where FID = 0")
    yield
    site.sql("update DDIRECTIVE set FVALUE = '0' where FID = 0")


def posts_of(site, topic):
    return [post for [post] in site.sql(f"select FID from DTOPICREPLY where FTOPICID = {topic} order by FID")]


def test_a_clarification_stays_between_its_author_and_the_jury(site, admin, user, guest):
    rival = admin.create_user("Rival")
    topic = id_in(user.act(f"problemdiscuss-pid-{FIRST_PROBLEM:x}").location, "tid")
    with silence(site):
        assert "Ваше сообщение увидит только администратор." in user.read_topic(topic)
        user.reply(topic, "May A be negative?")
        assert user.post("topiccreate-fid-1", tname="Hint", trinfo="It is 5").location == "/en/forum-fid-1-sh-1"
        admin.reply(topic, "Read the statement")

    for reader in rival, guest:
        for path in [f"topic-tid-{topic:x}", "forum-fid-2", "forum-fid-1", "forumlist", "/ru/forum-fid-2"]:
            assert "negative" not in reader.get(path).html and "It is 5" not in reader.get(path).html, path
        assert "Сообщение скрыто" in reader.read_topic(topic) and "Read the statement" in reader.read_topic(topic)
    assert "May A be negative?" in user.read_topic(topic) and "May A be negative?" in admin.read_topic(topic)
    assert 'Problem "A+B" (2)' in guest.get("forumlist")


def test_a_link_in_a_clarification_deletes_nothing_when_the_jury_follows_it(site, admin, user):
    """The participant spells the path of the delete of a rival's solution so that it does not read as one."""
    rival = admin.create_user("Solver")
    solution = rival.submit(FIRST_PROBLEM)
    assert rival.wait_for_verdict(FIRST_PROBLEM) == "Accepted!"
    trap = f"{site.url}/en/%61ttempt%64elete-aid-{solution:x}?smt=7"
    topic = id_in(user.act(f"problemdiscuss-pid-{FIRST_PROBLEM:x}").location, "tid")
    with silence(site):
        user.reply(topic, f"Why is mine wrong? Compare {trap}")
        link = admin.read_topic(topic).soup.find("a", href=trap)["href"]
        assert admin.get(link.removeprefix(site.url)).error == Errors.NOT_FROM_THE_SITE
        assert site.value(f"select count(*) from DATTEMPT where FID = {solution}") == 1

        table = admin.get(f"problemattemptlist-pid-{FIRST_PROBLEM:x}")
        assert admin.get(table.confirmed_link(f"attemptdelete-aid-{solution:x}")).location
        assert site.value(f"select count(*) from DATTEMPT where FID = {solution}") == 0


def test_a_long_topic_opens_where_the_reader_stopped(admin, user):
    topic = admin.open_topic("Long", "post 0")
    for number in range(1, 47):
        assert id_in(admin.reply(topic, f"post {number}").location, "sh") == number // 20 + 1

    assert user.get("forumlist").link("Long (47)").endswith("-sh-1")
    first = user.read_topic(topic)
    assert "post 19" in first and "post 20" not in first and not first.soup.select("#ms_0y .visited")
    assert user.get("forumlist").link("Long (+27)").endswith("-sh-2")
    assert user.read_topic(topic).soup.select("#ms_0y .visited")

    assert "post 46" in user.read_topic(topic, 3)
    user.read_topic(topic, 1)
    assert user.get("forum-fid-1").link("Long (47)").endswith("-sh-3")
    assert "No posts" in user.read_topic(topic, 0xFFFFFFF)


def test_counts_stay_true_through_posting_moving_and_deleting(site, admin, user):
    def check():
        assert site.sql("select FTOPICSCOUNT, FREPLIESCOUNT from DFORUM order by FID") == site.sql(
            "select (select count(*) from DTOPIC where FFORUMID = f.FID),"
            " (select count(*) from DTOPICREPLY where FFORUMID = f.FID) from DFORUM f order by FID")

    topic = user.open_topic("Travelling", "first")
    user.reply(topic, "second")
    user.reply(topic, " ")
    user.reply(topic, "third")
    assert admin.fill(f"topicprops-tid-{topic:x}", tname=" ").message.startswith("You did not enter topic name")
    admin.fill(f"topicprops-tid-{topic:x}", tname="Moved", fid=3)
    check()
    assert admin.act(f"topicdelete-tid-{topic:x}").error == Errors.TOPIC_NOT_EMPTY

    first, second, third = posts_of(site, topic)
    for post in first, third:
        admin.act(f"topicstuffdelete1-trid-{post:x}")
    assert site.sql(f"select FFIRSTREPLYID, FLASTREPLYID from DTOPIC where FID = {topic}") == [[second, second]]
    assert site.sql(f"select FFIRSTCREATED, FLASTCREATED from DTOPIC where FID = {topic}") == site.sql(
        f"select FCREATED, FCREATED from DTOPICREPLY where FID = {second}")
    assert "Moved (+1) 1 post second" in user.get("forum-fid-3")
    assert admin.act(f"topicstuffdelete1-trid-{first:x}").error == Errors.NO_ROW

    admin.act(f"topicstuffdelete1-trid-{second:x}")
    assert admin.act(f"topicdelete-tid-{topic:x}").location == "/en/forum-fid-3-sh-1"
    check()
    assert user.read_topic(topic).error == Errors.NOT_FOUND
    assert user.reply(topic, "too late").error == Errors.NO_ROW


def test_a_topic_is_renamed_in_the_language_of_the_page_alone(site, admin):
    topic = id_in(admin.post("/ru/topiccreate-fid-1", tname="Волга", trinfo="Река").location, "tid")
    form = f"topicprops-tid-{topic:x}"
    assert admin.get(form).form("tname")[1]["tname"] == ""
    assert admin.fill(form, fid=3).message.startswith("You did not enter topic name")
    assert admin.fill(f"/ru/{form}", fid=3).location
    assert site.sql(f"select FNAMERU, FNAMEEN, FFORUMID from DTOPIC where FID = {topic}") == [["Волга", "", 3]]


def test_the_posts_of_a_deleted_user_pass_emptied_to_the_administrator(admin):
    leaver = admin.create_user("Leaver")
    topic = leaver.open_topic("Farewell", "rude words")
    admin.act(f"userdelete-uid-{leaver.id:x}")
    page = admin.read_topic(topic)
    assert "Post is deleted" in page and "rude words" not in page and "Leaver" not in page


def test_what_users_type_stays_text_and_can_be_quoted(admin, browser):
    mallory = admin.create_user(HOSTILE[:44])
    topic = mallory.open_topic(HOSTILE, HOSTILE + " <i>привет</i>")
    browser.sign_in("Admin", "quill")
    for path in ["", "userlist", f"user-uid-{mallory.id:x}", "forumlist", "forum-fid-1", f"topicprops-tid-{topic:x}", f"topic-tid-{topic:x}"]:
        browser.open(path)
        assert browser.run("return document.querySelectorAll('img[src=x], [onerror], a[onmouseover]').length") == 0, path

    def typed():
        return browser.run("const text = obj('m_trinfo').value; obj('m_trinfo').value = ''; return text")

    author = "(0: <script>alert(1)</script>\"'><img src=x onerr)"
    browser.click("reply")
    assert typed() == f"[quote] {author} [/quote]\n"
    browser.click("quote")
    assert typed() == f"[quote] {author}\n{HOSTILE} <i>привет</i> [/quote]\n"
    browser.run("getSelection().selectAllChildren(document.querySelector('#ms_0y i'))")
    browser.click("selected")
    browser.go("Submit")
    assert browser.element("#ms_1y .quotearea").text == "привет"
