#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserAttemptsProducer.h"

namespace velmarion {
namespace {

// The accepted submissions of a user.
class TUserAcceptListPR final : public TUserAttemptsProducer {
 public:
  explicit TUserAcceptListPR(const TPageCall& call) : TUserAttemptsProducer(call, TSubView::UserAccepted) {}
  static constexpr auto Accepts = IsUserAcceptListPath;
};

}  // namespace

const TProducerClassObject UserAcceptListPage = PageClass<TUserAcceptListPR>;

}  // namespace velmarion
