/*
 * Writes the administrator's box for a forum topic and the site's standing notices. The functions
 * share no state: each builds a TSideBox, fills it and writes it to the page. Apart from the
 * feedback box, which can be left out, they write a box whenever they are called, so the page
 * decides when a notice applies.
 */
#include "modules/web/panels/unSitePanels.h"

#include "modules/core/unConfiguration.h"
#include "modules/web/panels/unSideBox.h"

namespace velmarion {

using enum TSideBox::TTitle;

void WriteTopicAdminBox(TProducer& page, const TTopic& topic) {
  TSideBox(page, AdminBoxTitle)
      .LinkItem(TopicPropsUrl(topic, page.Language), {"Настройки темы", "Topic properties"})
      .DeleteItem(TopicDeleteUrl(page.User, topic, page.Language), {"Удалить тему", "Delete topic"},
                  {"Удалить тему ", "Sure to delete topic "}, topic.GetName(page.Language))
      .Write();
}

// Whether a contest is going on is not checked here; the caller has to know. Administrators also
// get a link to the server directives.
void WriteContestNoticeBox(TProducer& page) {
  TSideBox box(page, {"Идёт турнир!", "There is a contest!"}, Heading);
  box.Line("В настоящий момент идёт турнир. Некоторая информация и функции сервера недоступны до его окончания.");
  if (page.IsAdmin) box.Add(fmt::format("См. {}.", Link(DirectiveUrl(page.Language), "директивы сервера")));
  box.Write();
}

// The Russian box is nothing but the way to the forum, so without that address there is none.
void WriteFeedbackBox(TProducer& page) {
  const bool russian = page.Language == TLanguage::Russian;
  // The address matters to the Russian box alone. The English one links to the about page and is
  // written even when the forum address is empty.
  if (russian && Configuration.SiteForumUrl.empty()) return;
  // The link is made beforehand because both sentences have one place for it, and only its target
  // and wording depend on the language.
  const std::string link = russian ? OutsideLink(Configuration.SiteForumUrl, "форум сайта")
                                   : Link(AboutUrl(page.Language), "author", NewWindow);
  TSideBox(page, {"Обратная связь", "Feedback"}, Heading)
      .Add(page.Text({"Если у вас есть предложения или пожелания по работе Velmarion, посетите {}.",
                      "If you notice incorrect translations in Velmarion, please let {} know."},
                     link))
      .Write();
}

void WriteNewProblemsBox(TProducer& page) {
  // Both help links share this caption, though they lead to different questions: loading problems
  // and checkers.
  constexpr TText More = {"Подробней &raquo;"};
  TSideBox(page, {"Новые задачи", "New problems"}, Heading)
      .Add("Задачи к Velmarion доступны в виде встраиваемых zip-файлов. ")
      .Line(page.HelpLink(THelpQuestion::LoadingProblems, More))
      .Add("Вы также можете внести новые задачи самостоятельно. ")
      .Add(page.HelpLink(THelpQuestion::Checkers, More))
      .Write();
}

// The items open single questions of the help, the first on C++ and the second on verdicts, so
// their captions have to match those answers.
void WriteTrailingSideBox(TProducer& page) {
  TSideBox(page, {"Впервые здесь?", "New here?"}, Heading)
      .Item(page.HelpLink(THelpQuestion::Cpp, {"Как оформлять решение", "How to write a solution"}))
      .Item(page.HelpLink(THelpQuestion::Verdicts, {"Что означают результаты проверки", "What the verdicts mean"}))
      .Write();
}

}  // namespace velmarion
