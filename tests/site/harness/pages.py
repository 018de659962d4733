"""Every page of the site with who may use it, and a site that has one of everything for those pages to name."""

import enum
import re

from .client import id_in
from .site import CHECKOUT, wait_until
from .visitor import Visitor


class May(enum.IntEnum):
    """Whoever stands later may also do what those before may."""

    GUEST = 0
    PARTICIPANT = 1
    OWNER = 2
    ADMIN = 3


# A "+" marks the pages that also take a POST. What deletes comes after what reads, and small before large.
PAGES = {
    May.GUEST: """
        / about help-q-7 error-err-205 guide-uid-{owner} signin+ signup+ numbercontent-nid-{number}
        distros/none images/18/accept.png scripts/18/common.js styles/18/screen.css
        contestlist contest-cid-{contest} contestscoreboard-cid-{contest} contestscoreboardgrid-cid-{contest}
        sectionlist section-sid-{section} volumelist volume-vid-{volume}
        problem-pid-{problem} figureimageru-pid-{problem}
        forumlist forum-fid-1 topic-tid-{topic} userlist user-uid-{owner} printlist signout""",
    May.PARTICIPANT: """
        contestdiscuss-cid-{contest} sectiondiscuss-sid-{section} volumediscuss-vid-{volume}
        problemdiscuss-pid-{problem} topiccreate-fid-1+ topicstuffcreate-tid-{topic}+ printcreate+""",
    May.OWNER: """
        attemptcreate-pwid-{watch}+ attemptlist-pwid-{watch} useracceptlist-aid-{owner} userattemptlist-aid-{owner}
        attemptsolversrc-aid-{attempt} attemptsolversrclinenums-aid-{attempt} attemptreporttxt-aid-{broken}
        printsolversrc-aid-{print} printsolversrclinenums-aid-{print}
        userprops1-uid-{owner}+ userprops2-uid-{owner}+""",
    May.ADMIN: """
        directive+ usercreate+ userlistcsvupload+ userprops3-uid-{owner}+ userprops4-uid-{owner}+
        topicprops-tid-{topic}+
        contestcreate+ contestprops-cid-{contest}+ contestacceptlist-cid-{contest} contestattemptlist-cid-{contest}
        sectioncreate+ sectionprops-sid-{section}+ volumecreate+ volumeprops-vid-{volume}+
        problemcreate-cid-0-sid-1-vid-0+ problemprops1-pid-{problem}+ problemprops2-pid-{draft}+
        problemstatementru-pid-{draft}+ problemstatementen-pid-{draft}+
        problemzipdownload-pid-{problem}+ problemzipupload-pid-{draft}+
        problemacceptlist-pid-{problem} problemattemptlist-pid-{problem} problemparticipantlist-pid-{problem}
        testcreate-pid-{draft}+ testlist-pid-{problem} testinputtxt-tid-{test} testpatterntxt-tid-{test}
        figurecreate-pid-{draft}+ figurelist-pid-{problem}
        judgecreate-pid-{draft}+ judgelist-pid-{problem} judgereporttxt-jid-{checker}
        judgecheckersrc-jid-{checker} judgecheckersrclinenums-jid-{checker} attemptreporttxt-aid-{attempt}
        attemptrejudge-aid-{attempt} problemwatchrejudge-pwid-{watch} problemrejudge-pid-{problem}
        attemptsuspend-aid-{attempt} problemwatchsuspend-pwid-{watch} problemsuspend-pid-{problem}
        attemptdelete-aid-{attempt} problemwatchclear-pwid-{watch} problemclear-pid-{problem}
        testdelete-tid-{test} figuredelete-fid-{figure} judgedelete-jid-{checker} problemdelete-pid-{problem}
        contestdelete-cid-{contest} sectiondelete-sid-{section} volumedelete-vid-{volume}
        topicstuffdelete1-trid-{post} topicdelete-tid-{empty_topic} userdelete-uid-{owner}""",
}


# Pages that change something when they are merely opened: a discuss page starts the discussion that it opens. Their
# links carry the visitor's anchor.
ACTION = re.compile("signout|.*(delete1?|rejudge|suspend|clear|discuss)$")

# Pages that only receive a form, and the pages that show it.
SHOWN_BY = {"topiccreate": "forum-fid-1", "topicstuffcreate": "topic-tid-{topic}", "printcreate": "printlist"}


def page_name(path):
    return re.match("[a-z0-9]*", path)[0]


def is_action(path):
    return bool(ACTION.match(page_name(path)))


def registered_pages():
    """The names that begin the addresses of the module's pages."""
    table = (CHECKOUT / "source/modules/web/host/unPageTable.cpp").read_text()
    unusual = {"index": "", "distro": "distros", "image": "images", "script": "scripts", "style": "styles"}
    return [unusual.get(name, name) for name in map(str.lower, re.findall(r"(\w+)Page,", table))]


class World:
    """Fills a started site. Whatever a person may type is given as `typed`, followed by a word that tells it apart."""

    def __init__(self, site, typed=""):
        self.site = site
        admin = self.admin = Visitor.admin(site)
        admin.set_directives(sign_up=True, printing=True)
        owner = self.owner = admin.create_user(f"{typed}Ann")
        places = {"contest": admin.create_contest(f"{typed}Cup", start=-60, freeze=-20, finish=-10, cwarmfinish="yes"),
                  "section": admin.create_section(f"{typed}Sums"), "volume": admin.create_volume(f"{typed}Winter")}
        texts = dict.fromkeys(["phinten", "pnoteen", "pprecontestru", "pprevolumeru"], f"{typed}A")
        problem = admin.create_sum_problem(f"{typed}Sum", **places, **texts)
        admin.set_ready(problem, False)
        admin.add_figure(problem, 1, admin.get("images/18/accept.png").content)
        admin.set_ready(problem)
        draft = admin.create_problem(f"{typed}Draft")
        admin.problem_watch(draft)

        broken = owner.submit(problem, (f"{typed}.cpp".replace('"', ""), f"#error {typed}"))
        attempt = owner.submit(problem)
        assert owner.wait_for_verdict(problem) == "Accepted!"
        topic = owner.open_topic(f"{typed}Hello", f"{typed} www.school.ru/{typed} [quote]{typed}[/quote]")
        Visitor(site).get("signup")

        newest = {"number": "DNUMBER", "test": "DTEST", "figure": "DFIGURE", "checker": "DJUDGE", "post": "DTOPICREPLY"}
        ids = {name: site.value(f"select max(FID) from {table}") for name, table in newest.items()}
        ids |= places | {"owner": owner.id, "problem": problem, "draft": draft, "watch": owner.problem_watch(problem),
                         "broken": broken, "attempt": attempt, "topic": topic}
        ids["print"] = owner.print_text(f"{typed}Text")
        ids["empty_topic"] = id_in(admin.act(f"problemdiscuss-pid-{draft:x}").location, "tid")
        self.ids = {name: f"{value:x}" for name, value in ids.items()}
        self.forms = {path: self.filled_form(path) for _, path, posts in self.pages() if posts}
        self.wait_for_keeper()

    def wait_for_keeper(self):
        for table in "DCONTEST", "DPROBLEMWATCH":
            wait_until(lambda: not self.site.sql(f"select FID from {table} where FID > 0 and FREMARKER > 0"))

    def pages(self):
        """Who may, the path, and whether it takes a POST."""
        return [(may, entry.rstrip("+").strip("/").format(**self.ids), entry.endswith("+"))
                for may, entries in PAGES.items() for entry in entries.split()]

    def filled_form(self, path):
        """What the page's form would send with something in every empty field, and whether it is multipart."""
        path = SHOWN_BY.get(page_name(path), path).format(**self.ids)
        pages = (visitor.get(path) for visitor in (self.admin, self.owner, Visitor(self.site)))
        page = next((each for each in pages if each.soup.select("form [name][id]")), None)
        if page is None:
            return {}, False
        form, values = page.form(page.soup.select_one("form [name][id]")["name"])
        files = {each["name"]: ("1.txt", "1") for each in form.select("[type=file]")}
        return {name: value or "1" for name, value in values.items()} | files, bool(form.get("enctype"))

    @staticmethod
    def open(visitor, path):
        """As the visitor would by following the site's own link."""
        return visitor.act(path) if is_action(path) else visitor.get(path)

    def send(self, visitor, path):
        fields, multipart = self.forms[path]
        return (visitor.upload if multipart else visitor.post)(path, **fields)
