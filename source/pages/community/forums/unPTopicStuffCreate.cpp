/*
 * Stores a reply and the visitor's subscription choice, then redirects to the reply's page. The
 * watch is loaded, or created if there is none, before StoreSubscription changes it. An empty
 * reply is skipped without failing, so the form can change the subscription alone.
 */
#include "modules/core/text/unPager.h"
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Adds a post to a topic and shows the page that it stands on.
class TTopicStuffCreatePR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsTopicStuffCreatePath;

 private:
  void Serve() override {
    if (!IsPost()) return;

    TTopicReply& post = ReadPost();
    const bool stored = RequireAuthor() && ReadId("tid", Topic.FID) && Step(Executor.TopicGetByID(Topic)) &&
                        LoadForum(Topic.FFORUMID) && LoadOwnWatch(Topic) &&
                        (Topic.Watch->Loaded || CreateOwnWatch(Topic, Topic.FREPLIESCOUNT)) &&
                        (post.GetInfoStrict(Language).empty() || StorePost(post, Topic)) && StoreSubscription();
    if (!stored) return ReportPageError(*this);
    // The count was loaded before the post was stored: with 20 earlier posts the new one is item
    // 21, on page 2.
    Redirect(TopicUrl(Topic, UsualTopicOrder, PageOfItem(Topic.FREPLIESCOUNT + (post.Loaded ? 1 : 0), PostsPerPage),
                      Language));
  }

  bool StoreSubscription() {
    TTopicWatch& watch = *Topic.Watch;
    // With neither box checked the flag keeps its value.
    if (IsChecked("twinsubon")) watch.FINSUB = 1;
    if (IsChecked("twinsuboff")) watch.FINSUB = 0;
    return Step(Executor.TopicWatchSetFlags(watch));
  }

  TTopic Topic{Recycle};
};

}  // namespace

const TProducerClassObject TopicStuffCreatePage = PageClass<TTopicStuffCreatePR>;

}  // namespace velmarion
