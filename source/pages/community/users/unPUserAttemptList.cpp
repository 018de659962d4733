#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserAttemptsProducer.h"

namespace velmarion {
namespace {

// All submissions of a user.
class TUserAttemptListPR final : public TUserAttemptsProducer {
 public:
  explicit TUserAttemptListPR(const TPageCall& call) : TUserAttemptsProducer(call, TSubView::UserAll) {}
  static constexpr auto Accepts = IsUserAttemptListPath;
};

}  // namespace

const TProducerClassObject UserAttemptListPage = PageClass<TUserAttemptListPR>;

}  // namespace velmarion
