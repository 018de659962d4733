from ..client import id_in


class ForumActions:
    def open_topic(self, name, text, forum=1):
        return id_in(self.post(f"topiccreate-fid-{forum:x}", tname=name, trinfo=text).location, "tid")

    def reply(self, topic, text):
        return self.post(f"topicstuffcreate-tid-{topic:x}", trinfo=text)

    def read_topic(self, topic, page=1):
        return self.get(f"topic-tid-{topic:x}-sh-{page:x}")
