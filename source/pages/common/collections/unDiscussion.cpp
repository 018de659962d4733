/*
 * Words the link to a discussion, creates its topic and sends the visitor there. CreateDiscussion
 * fills in the caller's topic, so that the same object can then go to RedirectToDiscussion.
 */
#include "pages/common/collections/unDiscussion.h"

namespace velmarion {

std::string DiscussionCaption(const TLocalMarkup& markup, const TTopic& topic, bool asksJury) {
  if (!topic.HasPosts()) {
    return markup.Text(asksJury ? TText{"Вопрос &raquo;", "Clarification &raquo;"}
                                : TText{"Обсудить &raquo;", "Dicuss &raquo;"});
  }
  return markup.Text(asksJury ? TText{"Вопросы ({}) &raquo;", "Clarifications ({}) &raquo;"}
                              : TText{"Обсуждение ({}) &raquo;", "Discussion ({}) &raquo;"},
                     topic.FREPLIESCOUNT);
}

bool CreateDiscussion(TProducer& page, TTopic& topic, int forumId, TText kind, TText name) {
  // Both titles are made whatever the page's language, since the topic stores one for each.
  const auto title = [&](TLanguage language) {
    return fmt::format("{} &quot;{}&quot;", kind.In(language), name.In(language));
  };
  topic.FFORUMID = forumId;
  topic.FNAMERU = title(TLanguage::Russian);
  topic.FNAMEEN = title(TLanguage::English);
  // The first check that fails ends the chain, so no topic is created for a visitor who is not
  // signed in.
  if (!page.RequireSignIn() || !page.RequireAnchor() || !page.Step(page.Executor.TopicCreate(topic))) return false;

  TTopicWatch& watch = *topic.Watch;
  // The watch comes second because it needs the id of the created topic.
  watch.FTOPICID = topic.FID;
  watch.FAUTHORID = page.User.FID;
  watch.FCHECKED = page.CreatedAt;
  watch.FINSUB = 1;
  return page.Step(page.Executor.TopicWatchCreate(watch));
}

void RedirectToDiscussion(TProducer& page, const TTopic& topic) {
  page.Redirect(TopicUrl(topic, TListContext::TopicsByLastPost, 1, page.Language));
}

}  // namespace velmarion
