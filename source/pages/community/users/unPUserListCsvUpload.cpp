#include "modules/core/unPassword.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unAccount.h"
#include "pages/community/users/unUserListFile.h"

namespace velmarion {
namespace {

constexpr TText Title = {"Загрузить список участников", "Upload user list"};

// Creates the users of an uploaded list, and updates those of them that exist.
class TUserListCsvUploadPR final : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;
  static constexpr auto Accepts = IsUserListCsvUploadPath;

 private:
  void Serve() override {
    if (!IsGet() && !IsPost()) return;
    if (!RequireAdmin()) return ReportPageError(*this);
    if (IsGet()) return Render(PageTemplate, TTab::Users);

    const std::string_view file = ParseMultipartFile("csvfile").Value;
    if (file.empty()) return Refuse(TStatus::err_no_file_included);
    for (const TUserListLine& line : ReadUserList(file)) {
      if (!Store(line)) return ReportPageError(*this);
    }
    Redirect(UsersUrl(Language));
  }

  bool Store(const TUserListLine& line) {
    TUser user(Recycle);
    PrepareAccount(user, CreatedAt);
    SetUserName(user, line.Name());
    const std::string digest = HashPassword(line.Password());

    const auto lock = LockAccounts();
    if (!Step(IgnoreStreamEof(Executor.UserGetByNMH(user)))) return false;
    line.ApplyTo(user, digest, Language);
    return Step(user.Loaded ? Executor.UserProps(user) : Executor.UserCreate(user));
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title), {UserListLink(*this)}); }

  void WriteForm() override {
    TForm form = NewForm(UserListCsvUploadUrl(Language), TForm::TEncoding::Multipart);
    form.FileRow({"Csv-список", "Csv-list"}, "csvfile",
                 {.Hint = {"текстовый файл со списком участников<br />"},
                  .Side = TCell(HelpLink(THelpQuestion::ManyUsers, {"Как создать csv-список?"})).Rows(2)});
    form.Buttons({"Загрузить", "Upload"});
    Write(form);
  }
};

}  // namespace

const TProducerClassObject UserListCsvUploadPage = PageClass<TUserListCsvUploadPR>;

}  // namespace velmarion
