#include "modules/core/text/unPager.h"
#include "modules/core/text/unTextWidth.h"
#include "modules/web/panels/unAccountPanels.h"
#include "modules/web/panels/unSitePanels.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/common/unOrderLine.h"
#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unAccount.h"

namespace velmarion {
namespace {

using enum TListContext;

constexpr int UsersPerPage = 30;
constexpr int CityPixels = 130;
constexpr int StudyPlacePixels = 235;

// One page of the users, in one of three orders.
class TUserListPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsUserListPath;

 private:
  // During a contest the counts would show what the frozen scoreboard hides.
  bool HidesCounts() const { return Silence && !IsAdmin; }

  void Serve() override {
    if (!IsGet()) return;
    if (HidesCounts() && Order == UsersByAccepts)
      return Redirect(UserListUrl(UsersByRegistration, PageNumber, Language));

    const bool loaded = Step(Executor.UserSelectSortNMQ_R(AllRows, AllUsers)) &&
                        Step(Executor.DirectiveGetByID(SignUpAllowed)) && Step(Executor.UserGetCount(UserCount)) &&
                        Step(SelectPage());
    if (!loaded) return ReportPageError(*this);
    Render(PageTemplate, TTab::Users);
  }

  TStatus SelectPage() {
    const TRows rows = PageRows(PageNumber, UsersPerPage);
    switch (Order) {
      case UsersByRegistration: return Executor.UserSelectSortRGD_R(rows, Users);
      case UsersByName: return Executor.UserSelectSortNMQ_R(rows, Users);
      default: return Executor.UserSelectSortACC_R(rows, Users);
    }
  }

  void WriteTitle() override { WriteSiteTitle(Text(UsersTitle)); }
  void WriteCapBox() override { WriteHeading(Text(UsersTitle)); }

  void WriteSideBox() override {
    WriteAccountBox(*this, AllUsers);
    if (SignUpAllowed.IsOn()) WriteSignUpBox(*this);
    if (IsAdmin) WriteUserListAdminBox(*this);
    if (Silence) WriteContestNoticeBox(*this);
  }

  void WriteMainBox() override {
    if (UserCount == 0) return WriteParagraph(Text({"Нет участников", "No users"}));
    if (UserCount > 1) WriteOrders();

    const auto count = [&](std::string html) { return TCell(HidesCounts() ? "" : std::move(html)).Center().Width(5); };
    TTable table;
    table.Header({HeadingCell(Text({"Участник", "User"})).Width(35),
                  HeadingCell(Text({"Город, страна", "City, country"})).Width(20),
                  HeadingCell(Text({"Место учёбы", "Study place"})).Width(35), count(Bold("AC")), count(Bold("RJ"))});
    for (const TUser& user : Users) {
      table.Row(
          {Join(" ", {Link(GuideUrl(user, Order, {}, Language), user.FNAME), user.FBANNED != 0 ? Bold("(-)") : ""}),
           FitTextToWidth(user.GetCity(Language), CityPixels),
           FitTextToWidth(user.GetStudyPlace(Language), StudyPlacePixels), count(std::to_string(user.FACCEPTSCOUNT)),
           count(std::to_string(user.FREJECTSCOUNT))});
    }
    WritePaged(table, UserListPagerUrl(Order, Language), PageNumber, CountPages(UserCount, UsersPerPage));
  }

  void WriteOrders() {
    const auto order = [&](TListContext context, TText name) {
      return TOrderChoice{context, name,
                          context == UsersByAccepts && HidesCounts() ? "" : UserListUrl(context, 1, Language)};
    };
    const std::string line = OrderLine(*this, {"Участники упорядочены по:", "Users are sorted by:"}, Order,
                                       {order(UsersByAccepts, {"числу решённых задач", "accepted submissions count"}),
                                        order(UsersByRegistration, {"дате регистрации", "sign up date"}),
                                        order(UsersByName, {"алфавиту", "alphabetical order"})});
    const std::string why =
        Icon("help.png", NarrowIcon, "во время турнира недоступна сортировка по числу решённых задач", HelpCursor);
    WriteParagraph(Join("&nbsp;", {line, HidesCounts() ? why : ""}));
  }

  const TListContext Order = ReadContext("us", UsersByAccepts);
  const int PageNumber = ReadPageNumber();
  TUsersPack AllUsers{Recycle};
  TUsersPack Users{Recycle};
  int UserCount = 0;
  TDirective SignUpAllowed{Recycle, SIGNUPALLOW};
};

}  // namespace

const TProducerClassObject UserListPage = PageClass<TUserListPR>;

}  // namespace velmarion
