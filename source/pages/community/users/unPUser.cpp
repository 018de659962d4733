#include "modules/core/text/unDates.h"
#include "modules/core/text/unEscape.h"
#include "modules/core/unConfiguration.h"
#include "modules/web/panels/unAccountPanels.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unAccount.h"

namespace velmarion {
namespace {

// What is known about a user; for that user and for administrators, the submissions too.
class TUserPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsUserPath;

 private:
  void Serve() override {
    if (!IsGet()) return;
    if (!ReadId("uid", Shown.FID) || !Step(Executor.UserGetByID(Shown))) return ReportPageError(*this);
    IsOwner = LoggedOn && User.FID == Shown.FID;
    Render(PageTemplate, TTab::Users);
  }

  void WriteTitle() override { WriteSiteTitle(Shown.FNAME); }
  void WriteCapBox() override { WriteHeading(Shown.FNAME, {UserListLink(*this, Order)}); }

  void WriteSideBox() override {
    if (IsAdmin) WriteUserAdminBox(*this, Shown);
    if (IsAdmin || IsOwner) WriteUserOwnBox(*this, Shown);
  }

  void WriteMainBox() override {
    WriteParticulars();
    if (IsAdmin || IsOwner) WriteSubmissions();
    if (!LoggedOn) WriteParagraph(SignInHint());
  }

  void WriteParticulars() {
    TTable table;
    const auto add = [&](TText label, std::string_view value) {
      table.Row({LabelCell(Text(label)).Width(25), TCell(value).Width(75)});
    };
    table.Title(Text({"Персональные данные", "Personal information"}), 2);
    add({"Имя", "Name"}, Shown.FNAME);
    add({"Роль", "Role"}, Shown.FKIND == TUserKind::Administrator ? "Администратор" : "Участник");
    add({"Зарегистрирован", "Signed up"}, FormatMomentText(Language, Shown.FREGISTERED, CreatedAt));
    if (IsAdmin) add({"IP-адрес", "IP-address"}, Address());
    add({"Комната", "Room"}, Shown.FROOM);
    add({"Контактный e-mail", "Public e-mail"}, Shown.FEMAILPUB);
    add({"Контактный ICQ", "Public ICQ"}, Shown.FUINPUB);
    add({"Город, страна", "City, country"}, Shown.GetCity(Language));
    add({"Место учёбы", "Study place"}, Shown.GetStudyPlace(Language));
    add({"Дата рождения", "Birth date"}, Shown.FBIRTHDATE);
    Write(table);
  }

  std::string Address() const {
    if (Shown.FIPADDRESS.empty() || Configuration.WhoisUrl.empty()) return Shown.FIPADDRESS;
    return Shown.FIPADDRESS + "&nbsp;" +
           Link(AttrEncode(Configuration.WhoisUrl + Shown.FIPADDRESS), "whois", NewWindow);
  }

  void WriteSubmissions() {
    const auto view = [&](TSubView shown, TText caption) {
      return Link(UserUrl(Shown, Order, shown, Language), Text(caption));
    };
    WriteParagraph(Join(" / ", {view(TSubView::UserAccepted, {"Принятые попытки", "Accepted submissions"}),
                                view(TSubView::UserAll, {"Все попытки", "All submissions"})}));

    switch (ReadSubView(TSubView::Own)) {
      case TSubView::UserAccepted:
        return Write(Fragment("ajax_useracceptlist", UserAcceptListUrl(Shown, Order, Language)));
      case TSubView::UserAll:
        return Write(Fragment("ajax_userattemptlist", UserAttemptListUrl(Shown, Order, Language)));
      default: return;
    }
  }

  const TListContext Order = ReadContext("us", TListContext::UsersByAccepts);
  TUser Shown{Recycle};
};

}  // namespace

const TProducerClassObject UserPage = PageClass<TUserPR>;

}  // namespace velmarion
