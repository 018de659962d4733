/*
 * Stores a new topic from a posted form and redirects to it. The topic is created first, because
 * its watch and first post both refer to its FID. Silenced visitors and incomplete forms are sent
 * back to the forum with nothing stored.
 */
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Opens a topic with its first post.
class TTopicCreatePR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsTopicCreatePath;

 private:
  void Serve() override {
    if (!IsPost()) return;
    if (!RequireAuthor() || !ReadId("fid", Forum.FID)) return ReportPageError(*this);
    if (IsSilenced()) return ReturnToForum();
    if (!LoadForum(Forum.FID)) return ReportPageError(*this);

    TTopicReply& post = ReadPost();
    Topic.FFORUMID = Forum.FID;
    InPageLanguage(Topic.FNAMERU, Topic.FNAMEEN) = ReadText("tname");
    Topic.Watch->FINSUB = IsChecked("twinsub");
    // Name and text are both required in the page's language; this test comes before the first
    // write.
    if (Topic.GetNameStrict(Language).empty() || post.GetInfoStrict(Language).empty()) return ReturnToForum();

    // The watch starts at 0 posts read, as the first post is stored after it.
    const bool stored = Step(Executor.TopicCreate(Topic)) && CreateOwnWatch(Topic, 0) && StorePost(post, Topic);
    if (!stored) return ReportPageError(*this);
    Redirect(TopicUrl(Topic, UsualTopicOrder, 1, Language));
  }

  void ReturnToForum() { Redirect(ForumUrl(Forum, UsualTopicOrder, 1, Language)); }

  TTopic Topic{Recycle};
};

}  // namespace

const TProducerClassObject TopicCreatePage = PageClass<TTopicCreatePR>;

}  // namespace velmarion
