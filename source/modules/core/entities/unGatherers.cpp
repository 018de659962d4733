/*
 * Builds packs from objects that the parents already own through their links, so whatever is later
 * loaded into a pack's objects is visible from the parents. Two templates serve parents with a
 * single topic or author, while posts and topic watches have loops of their own.
 */
#include "modules/core/entities/unGatherers.h"

#include "modules/core/unData.h"

namespace velmarion {
namespace {

template <class T>
void Gather(TObjectsPack<T>& pack, const TLink<T>& link, int id) {
  // Ids are passed on unchecked, 0 included. Two parents with author 7 hand over two separate
  // TUser objects, both with FID 7.
  link->FID = id;
  pack.Add(*link);
}

template <class TParent>
TTopicsPack& CollectTopics(const TObjectsPack<TParent>& parents) {
  auto& topics = parents.Recycle.template New<TTopicsPack>();
  for (const TParent& parent : parents) Gather(topics, parent.DiscussTopic, parent.FDISCUSSID);
  return topics;
}

template <class TParent>
TUsersPack& CollectAuthors(const TObjectsPack<TParent>& parents) {
  auto& authors = parents.Recycle.template New<TUsersPack>();
  for (const TParent& parent : parents) Gather(authors, parent.Author, parent.FAUTHORID);
  return authors;
}

}  // namespace

TTopicRepliesPack& CollectTopicReplies(const TTopicsPack& topics) {
  auto& replies = topics.Recycle.New<TTopicRepliesPack>();
  for (const TTopic& topic : topics) {
    // When both ids are equal, the two links still get an object each, so either can be read
    // without regard to the other.
    Gather(replies, topic.FirstReply, topic.FFIRSTREPLYID);
    Gather(replies, topic.LastReply, topic.FLASTREPLYID);
  }
  return replies;
}

TTopicWatchesPack& CollectTopicWatches(const TTopicsPack& topics, const TUser& user) {
  auto& watches = topics.Recycle.New<TTopicWatchesPack>();
  for (const TTopic& topic : topics) {
    // A topic row holds no id for the watch, so the pair of topic and user serves as its key and
    // FID is left alone.
    topic.Watch->FTOPICID = topic.FID;
    topic.Watch->FAUTHORID = user.FID;
    watches.Add(*topic.Watch);
  }
  return watches;
}

TTopicsPack& CollectContestTopics(const TContestsPack& contests) { return CollectTopics(contests); }
TTopicsPack& CollectSectionTopics(const TSectionsPack& sections) { return CollectTopics(sections); }
TTopicsPack& CollectVolumeTopics(const TVolumesPack& volumes) { return CollectTopics(volumes); }
TTopicsPack& CollectProblemTopics(const TProblemsPack& problems) { return CollectTopics(problems); }

TUsersPack& CollectReplyAuthors(const TTopicRepliesPack& replies) { return CollectAuthors(replies); }
TUsersPack& CollectAttemptAuthors(const TAttemptsPack& attempts) { return CollectAuthors(attempts); }
TUsersPack& CollectProblemWatchAuthors(const TProblemWatchesPack& watches) { return CollectAuthors(watches); }

}  // namespace velmarion
