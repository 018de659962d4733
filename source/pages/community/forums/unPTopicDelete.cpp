/*
 * Lets an administrator delete an empty topic and then redirects to its forum. The topic is loaded
 * first, as it names that forum and tells whether posts remain.
 */
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Removes a topic whose posts have all been deleted.
class TTopicDeletePR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsTopicDeletePath;

 private:
  void Serve() override {
    if (!IsGet() || !RequireAdmin() || !ReadId("tid", Topic.FID)) return;  // silent: Apache answers

    if (!RequireAnchor() || !Step(Executor.TopicGetByID(Topic)) || !LoadForum(Topic.FFORUMID))
      return ReportPageError(*this);
    // A topic with posts is refused; they have to be deleted one by one beforehand.
    if (Topic.HasPosts()) return Refuse(TStatus::err_topic_not_empty);
    if (!Step(Executor.TopicDelete(Topic))) return ReportPageError(*this);
    Redirect(ForumUrl(Forum, UsualTopicOrder, 1, Language));
  }

  TTopic Topic{Recycle};
};

}  // namespace

const TProducerClassObject TopicDeletePage = PageClass<TTopicDeletePR>;

}  // namespace velmarion
