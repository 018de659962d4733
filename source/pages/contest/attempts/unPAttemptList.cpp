/*
 * Lists the submissions of one watch for its user or an administrator. LoadOwnedWatch comes first,
 * as it checks access and fills the watch by which the submissions are selected. The title and the
 * bulk actions are set after loading, since they use the author's name, and before Render, which
 * writes the table.
 */
#include "pages/common/attempts/unAttemptTable.h"
#include "pages/contest/attempts/unOwnedWatch.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// One user's submissions to one problem; the table reloads itself until all have their verdicts.
class TAttemptListPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsAttemptListPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    const bool loaded = RequireSignIn() && LoadOwnedWatch(*this, Watch) &&
                        Step(Executor.AttemptSelectByPWIDSortIDD_R(Watch, AllRows, Table.Attempts)) &&
                        Table.LoadLinks();
    if (!loaded) return ReportPageError(*this);
    Table.ListContext = ReadProblemContext();
    Table.Title = Title();
    // Offered to administrators only, as the pages behind these actions turn others away.
    if (IsAdmin) OfferBulkActions();
    Render(FragmentTemplate);
  }

  std::string Title() const {
    if (IsOwner) return Text({"Свои попытки", "Own submissions"});
    return Text({"Попытки участника {}", "Submissions of user {}"},
                Link(GuideUrl(*Watch.Author, Table.UserOrder, {}, Language), Watch.Author->FNAME));
  }

  void OfferBulkActions() {
    // Gives all three actions the same user, watch, context and language, so they differ only in
    // the operation.
    const auto url = [&](const TActionUrl<TContextUrl<TProblemWatch>>& action) {
      return action(User, Watch, Table.ListContext, Language);
    };
    Table.OfferBulkActions(QuestionAbout({"попытки участника ", "submissions of user "}, Watch.Author->FNAME),
                           {url(ProblemWatchRejudgeUrl), url(ProblemWatchSuspendUrl), url(ProblemWatchClearUrl)});
  }

  void WriteMainBox() override { Table.Write(); }

  TProblemWatch Watch{Recycle};
  TAttemptTable Table{*this, TSubView::Own};
};

}  // namespace

const TProducerClassObject AttemptListPage = PageClass<TAttemptListPR>;

}  // namespace velmarion
