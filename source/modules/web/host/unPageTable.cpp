#include "modules/web/host/unPageTable.h"

#include "pages/community/unCommunityPages.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {

std::span<const TProducerClassObject> PageTable() {
  // clang-format off
  static const TProducerClassObject pages[] = {
      DistroPage,
      ErrorPage,
      ImagePage,
      IndexPage,
      ScriptPage,
      SignInPage,
      SignOutPage,
      StylePage,
      TestDeletePage,
  };
  // clang-format on
  return pages;
}

}  // namespace velmarion
