/*
 * Loads and stores what the forum pages share and builds their links. Each loader passes its
 * Executor result through Step and returns a bool, so pages chain them with && and stop at the
 * first failure. What a visitor has read is kept in topic.Watch: Loaded tells whether there is a
 * watch, and its FREPLIESCOUNT how many posts were read.
 */
#include "pages/community/forums/unForumProducer.h"

#include "modules/core/entities/unGatherers.h"
#include "modules/core/text/unEscape.h"
#include "modules/core/text/unForumText.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unPager.h"
#include "modules/core/text/unText.h"

namespace velmarion {

bool TForumProducer::LoadForum(int id) {
  Forum.FID = id;
  return Step(Executor.ForumGetByID(Forum));
}

// A guest has no watches, so nothing is queried and the chain goes on.
bool TForumProducer::LoadOwnWatches(const TTopicsPack& topics) {
  return !LoggedOn || Step(Executor.TopicWatchGetByTIDAID_NX(CollectTopicWatches(topics, User)));
}

// The topic needs its FID before this call, since the watch refers to it.
bool TForumProducer::CreateOwnWatch(const TTopic& topic, int postsRead) {
  TTopicWatch& watch = *topic.Watch;
  watch.FTOPICID = topic.FID;
  watch.FAUTHORID = User.FID;
  watch.FCHECKED = CreatedAt;
  watch.FREPLIESCOUNT = postsRead;
  return Step(IgnoreNoDup(IgnoreUniqueKeyViolation(Executor.TopicWatchCreate(watch))));
}

TTopicReply& TForumProducer::ReadPost() {
  auto& post = Recycle.New<TTopicReply>();
  post.FAUTHORID = User.FID;
  post.FCREATED = CreatedAt;
  post.FVANISH = IsSilenced();
  // Trimming comes before encoding, so a post of blanks ends up empty and callers can turn it
  // down.
  InPageLanguage(post.FINFORU, post.FINFOEN) = HtmlEncodeMax(Trim(Param("trinfo")), StoredPostLimit);
  return post;
}

bool TForumProducer::StorePost(TTopicReply& post, const TTopic& topic) {
  post.FTOPICID = topic.FID;
  post.FFORUMID = topic.FFORUMID;
  return Step(Executor.TopicReplyCreate(post));
}

std::string TForumProducer::ForumLink(const TForum& forum, TListContext order, std::string_view html) const {
  return Link(ForumUrl(forum, order, 1, Language), html);
}

std::string TForumProducer::AuthorLink(const TUser& author, bool visited) const {
  return Link(GuideUrl(author, TListContext::UsersByAccepts, {}, Language),
              LoggedOn && author.FID == User.FID ? Bold(author.FNAME) : author.FNAME, TextIf(visited, VisitedClass));
}

std::string TForumProducer::TopicLink(const TTopic& topic, TListContext order, std::string_view name) const {
  const bool visited = topic.Watch->Loaded;
  // With 25 posts and 20 read, the link shows a bold 5. When nothing is unread, or there is no
  // watch, it shows the plain total.
  const int unread = visited ? topic.FREPLIESCOUNT - topic.Watch->FREPLIESCOUNT : 0;
  const std::string count = unread > 0
                                ? Tag("b", fmt::format("({})", FormatSigned(unread)), R"( style="color: #000000;")")
                                : fmt::format("({})", topic.FREPLIESCOUNT);
  return Link(TopicUrl(topic, order, FirstUnreadPage(topic), Language), Join(" ", {name, count}),
              TextIf(visited, VisitedClass));
}

int FirstUnreadPage(const TTopic& topic) {
  // With 20 of 25 posts read, item 21 stands on page 2. With 20 of 20 read there is no item 21,
  // hence the clamp.
  return ClampPageOfItem(topic.Watch->FREPLIESCOUNT + 1, PostsPerPage, topic.FREPLIESCOUNT);
}

std::string Visited(std::string_view html, bool visited) {
  return visited ? Span(html, VisitedClass) : std::string(html);
}

std::string PostHtml(const TTopicReply& post, TLanguage language, bool visited) {
  return RenderQuotes(LinkifyText(post.GetInfo(language), visited), visited, /*highlight=*/true);
}

}  // namespace velmarion
