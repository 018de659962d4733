#include "pages/common/collections/unDiscussion.h"
#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Opens the problem's discussion.
class TProblemDiscussPR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsProblemDiscussPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    if (!LoadProblem() || !LoadCollections(Problem)) return ReportPageError(*this);
    // The discussion's title would tell the problem's name before its contest starts; the problem's page says so.
    if (!MayEnter(*Problem.Contest)) return Redirect(Url());

    if (!LoadTopic(Topic, Problem.FDISCUSSID) || !(Topic.Loaded || StartDiscussion())) return ReportPageError(*this);
    RedirectToDiscussion(*this, Topic);
  }

  bool StartDiscussion() {
    if (!CreateDiscussion(*this, Topic, ProblemsForumId, {"Задача", "Problem"}, {Problem.FNAMERU, Problem.FNAMEEN}))
      return false;
    Problem.FDISCUSSID = Topic.FID;
    return Step(Executor.ProblemSetDiscussID(Problem));
  }

  TTopic Topic{Recycle};
};

}  // namespace

const TProducerClassObject ProblemDiscussPage = PageClass<TProblemDiscussPR>;

}  // namespace velmarion
