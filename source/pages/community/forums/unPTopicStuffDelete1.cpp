/*
 * Lets an administrator delete one post and then redirects to the topic. The post is loaded first,
 * because it names the topic to return to.
 */
#include "modules/core/text/unPager.h"
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Removes one post and shows the last page of what remains.
class TTopicStuffDelete1PR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsTopicStuffDelete1Path;

 private:
  void Serve() override {
    if (!IsGet() || !RequireAdmin() || !ReadId("trid", Post.FID)) return;  // silent: Apache answers
    if (!RequireAnchor() || !Step(Executor.TopicReplyGetByID(Post))) return ReportPageError(*this);

    TTopic topic(Recycle, Post.FTOPICID);
    if (!Step(Executor.TopicGetByID(topic)) || !Step(Executor.TopicReplyDelete(Post))) return ReportPageError(*this);
    // The count was loaded before the deletion and still includes the post: 41 posts leave 40,
    // which end on page 2.
    Redirect(TopicUrl(topic, UsualTopicOrder, PageOfItem(topic.FREPLIESCOUNT - 1, PostsPerPage), Language));
  }

  TTopicReply Post{Recycle};
};

}  // namespace

const TProducerClassObject TopicStuffDelete1Page = PageClass<TTopicStuffDelete1PR>;

}  // namespace velmarion
