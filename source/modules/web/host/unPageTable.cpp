#include "modules/web/host/unPageTable.h"

#include "pages/community/unCommunityPages.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {

std::span<const TProducerClassObject> PageTable() {
  // clang-format off
  static const TProducerClassObject pages[] = {
      AboutPage,
      ContestPage,
      ContestCreatePage,
      ContestDeletePage,
      ContestDiscussPage,
      ContestListPage,
      ContestPropsPage,
      ContestScoreboardPage,
      ContestScoreboardGridPage,
      DirectivePage,
      DistroPage,
      ErrorPage,
      ForumPage,
      ForumListPage,
      GuidePage,
      HelpPage,
      ImagePage,
      IndexPage,
      NumberContentPage,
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
      SignUpPage,
      StylePage,
      TestDeletePage,
      TopicPage,
      TopicCreatePage,
      TopicDeletePage,
      TopicPropsPage,
      TopicStuffCreatePage,
      TopicStuffDelete1Page,
      UserPage,
      UserCreatePage,
      UserDeletePage,
      UserListPage,
      UserListCsvUploadPage,
      UserProps1Page,
      UserProps2Page,
      UserProps3Page,
      UserProps4Page,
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
