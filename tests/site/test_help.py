"""The help and about pages. Samples are taken from the page, as a reader would copy them."""

COMMON_QUESTIONS = ["1", "2", "3", "4", "5", "6", "7", "9"]
ADMIN_QUESTIONS = ["a", "b", "c", "d", "e", "f", "10", "11", "12", "13", "14"]


def questions(page):
    return [row["id"].removeprefix("m_q_box1_") for row in page.soup.select("tr[id^=m_q_box1_]")]


def test_only_administrators_see_their_questions(guest, user, admin):
    assert questions(guest.get("help")) == COMMON_QUESTIONS
    assert questions(user.get("help-q-a")) == COMMON_QUESTIONS
    assert questions(admin.get("help")) == COMMON_QUESTIONS + ADMIN_QUESTIONS
    assert guest.post("help").status == guest.post("about").status == 404
