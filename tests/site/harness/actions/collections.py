import datetime

from ..client import id_in


def contest_times(start, freeze, finish):
    """The fields of the contest form, from minutes after now."""
    now = datetime.datetime.now()
    minutes = {"cstarted": start, "cfreezed": freeze, "cfinished": finish}
    return {name: f"{now + datetime.timedelta(minutes=offset):%d.%m.%Y %H:%M:%S}" for name, offset in minutes.items()}


class CollectionActions:
    def create_contest(self, name, start=-60, freeze=180, finish=240, **fields):
        page = self.fill("contestcreate", cnameen=name, **contest_times(start, freeze, finish), **fields)
        return id_in(page.location, "cid")

    def move_contest(self, contest, start, freeze, finish, **fields):
        assert self.fill(f"contestprops-cid-{contest:x}", **contest_times(start, freeze, finish), **fields).location

    def create_section(self, name):
        return id_in(self.fill("sectioncreate", snameen=name).location, "sid")

    def create_volume(self, name):
        return id_in(self.fill("volumecreate", vnameen=name).location, "vid")

    def standings(self, contest):
        """The scoreboard's rows of participants: rank, name, the cells, solved, penalty."""
        rows = self.get(f"contestscoreboardgrid-cid-{contest:x}?p=1").rows(".ptable tr")
        return rows[2:-3]
