#pragma once

#include <string>
#include <string_view>

#include "modules/web/producers/unPageProducer.h"

namespace velmarion {

constexpr int PostsPerPage = 20;
constexpr TListContext UsualTopicOrder = TListContext::TopicsByLastPost;

// The stored post is longer than the typed one by what escaping adds.
constexpr int TypedPostLimit = 750;
constexpr size_t StoredPostLimit = 900;

constexpr TText ForumsTitle = {"Форумы", "Forums"};
constexpr TText SilenceLabel = {"Идёт турнир!", "There is a contest!"};
constexpr std::string_view HiddenPostText = "<i>Сообщение скрыто</i>";

// What the pages of forums, topics and posts share.
class TForumProducer : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;

 protected:
  // While a contest is on, participants may only write to the jury.
  bool IsSilenced() const { return Silence && !IsAdmin; }

  // A guest who posts is nothing to log.
  [[nodiscard]] bool RequireAuthor() { return Require(LoggedOn, LoggedOnToQuiet(TStatus::err_must_be_logged_on)); }
  [[nodiscard]] bool LoadForum(int id);
  [[nodiscard]] bool LoadOwnWatches(const TTopicsPack& topics);
  // A parallel request of the same visitor may have been first, which is no failure.
  [[nodiscard]] bool CreateOwnWatch(const TTopic& topic, int postsRead);

  // Of two columns, the one in the page's language: what is typed goes only there.
  std::string& InPageLanguage(std::string& ru, std::string& en) const {
    return Language == TLanguage::Russian ? ru : en;
  }
  // The visitor's post as the form brought it, not yet in any topic.
  TTopicReply& ReadPost();
  [[nodiscard]] bool StorePost(TTopicReply& post, const TTopic& topic);

  std::string ForumListLink() const { return Link(ForumListUrl(Language), Text(ForumsTitle)); }
  std::string ForumLink(const TForum& forum, TListContext order, std::string_view html) const;
  std::string AuthorLink(const TUser& author, bool visited) const;
  // Leads to the first post that the visitor has not read, and says how many there are.
  std::string TopicLink(const TTopic& topic, TListContext order, std::string_view name) const;

  TForum Forum{Recycle};
};

int FirstUnreadPage(const TTopic& topic);

// In the colour of what was read, if it was.
std::string Visited(std::string_view html, bool visited);
std::string PostHtml(const TTopicReply& post, TLanguage language, bool visited);

}  // namespace velmarion
