/*
 * Writes the two side boxes of a problem's pages: one with the administrator's links, and one with
 * the way to the discussion. Both choose their items by the problem's state, such as whether it is
 * ready or belongs to a contest, and write the box at the end.
 */
#include "modules/web/panels/unProblemPanels.h"

#include "modules/web/panels/unSideBox.h"

namespace velmarion {

void WriteProblemAdminBox(TProducer& page, const TProblem& problem, TListContext context) {
  // The address functions passed here share one signature, so the lambda adds the problem, the
  // context and the language to each. The context goes into every link, which keeps the list from
  // which the problem was reached.
  const auto link = [&](const TContextUrl<TProblem>& url, TText caption) {
    return Link(url(problem, context, page.Language), page.Text(caption));
  };
  TSideBox box(page, AdminBoxTitle);
  box.Item(link(ProblemProps1Url, {"Настройки", "Properties"}));
  box.Item(link(ProblemProps2Url, {"Лимиты задачи", "Problem limits"}));
  box.Item(link(ProblemStatementRuUrl, {"Условие задачи (рус)", "Problem statement (rus)"}));
  box.Item(link(ProblemStatementEnUrl, {"Условие задачи (англ)", "Problem statement (eng)"}));
  box.Item(link(FigureCreateUrl, {"Рисунки к задаче", "Problem figures"}));
  box.Item(link(TestCreateUrl, {"Тесты", "Tests"}) + " &bull;&nbsp;" + link(JudgeCreateUrl, {"Чекеры", "Checkers"}));
  box.Item(link(ProblemZipUploadUrl, {"Загрузить zip-файл", "Upload zip-file"}));
  box.Item(link(ProblemZipDownloadUrl, {"Выгрузить zip-файл", "Download zip-file"}));

  constexpr TText DeleteCaption = {"Удалить задачу", "Delete problem"};
  // A ready problem has to lose that mark before it can be deleted, so until then the item only
  // explains this.
  if (problem.IsReady()) {
    box.RefusedItem(DeleteCaption,
                    {R"(Чтобы удалить задачу, снимите отметку "Готова" в настройках задачи!)",
                     R"(Uncheck "Ready" checkbox in problem properties in order to delete the problem!)"});
  } else {
    box.DeleteItem(ProblemDeleteUrl(page.User, problem, context, page.Language), DeleteCaption,
                   {"Удалить задачу ", "Sure to delete problem "}, problem.GetName(page.Language));
  }
  box.Write();
}

// In a contest the discussion is where the jury answers, so unread posts make the link blink.
void WriteProblemVisitorBox(TProducer& page, const TProblem& problem) {
  constexpr std::string_view LinkId = "smt_discuss";
  // The topic has to be set even when it has no posts, because HasPosts is asked of it right away.
  const TTopic& topic = *problem.DiscussTopic;
  if (!page.LoggedOn && !topic.HasPosts()) return;

  const bool inContest = problem.FCONTESTID != 0;
  const std::string url = ProblemDiscussUrl(page.User, problem, page.Language);
  TSideBox box(page, page.LoggedOn ? UserBoxTitle : GuestBoxTitle);
  // Only signed-in users get this far without posts, as guests have returned above.
  if (!topic.HasPosts()) {
    box.LinkItem(url, inContest ? TText{"Задать вопрос жюри", "Request a clarification"}
                                : TText{"Обсудить задачу", "Discuss problem"});
  } else if (!inContest) {
    box.Item(Link(url, page.Text({"Обсуждение задачи ({})", "Discussion of problem ({})"}, topic.FREPLIESCOUNT)));
  } else {
    // Posts count as unread if no watch is loaded or if it recorded fewer replies than the topic
    // has now: 3 against 5 is unread, 5 against 5 is not. Watch itself is dereferenced, so it must
    // not be null.
    const bool unread = !topic.Watch->Loaded || topic.Watch->FREPLIESCOUNT < topic.FREPLIESCOUNT;
    // The id is there for the blink script, which guests never get, so their link goes without it.
    box.Item(Link(url, page.Text({"Вопросы к жюри ({})", "Review clarifications ({})"}, topic.FREPLIESCOUNT),
                  page.LoggedOn ? Id(LinkId) : ""));
    if (page.LoggedOn && unread) box.Add(BlinkScriptBlock(LinkId));
  }
  box.Write();
}

}  // namespace velmarion
