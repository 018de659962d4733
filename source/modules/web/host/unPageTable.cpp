#include "modules/web/host/unPageTable.h"

#include "pages/community/unCommunityPages.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {

std::span<const TProducerClassObject> PageTable() {
  // clang-format off
  static const TProducerClassObject pages[] = {
      ContestPage,
      ContestCreatePage,
      ContestDeletePage,
      ContestDiscussPage,
      ContestListPage,
      ContestPropsPage,
      ContestScoreboardPage,
      ContestScoreboardGridPage,
      DistroPage,
      ErrorPage,
      ForumPage,
      ForumListPage,
      ImagePage,
      IndexPage,
      ProblemDiscussPage,
      ScriptPage,
      SectionPage,
      SectionCreatePage,
      SectionDeletePage,
      SectionDiscussPage,
      SectionListPage,
      SectionPropsPage,
      SignInPage,
      SignOutPage,
      StylePage,
      TestDeletePage,
      TopicPage,
      TopicCreatePage,
      TopicDeletePage,
      TopicPropsPage,
      TopicStuffCreatePage,
      TopicStuffDelete1Page,
      VolumePage,
      VolumeCreatePage,
      VolumeDeletePage,
      VolumeDiscussPage,
      VolumeListPage,
      VolumePropsPage,
  };
  // clang-format on
  return pages;
}

}  // namespace velmarion
