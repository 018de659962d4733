/*
 * Shows the administrator a form of server switches and stores what comes back. Serve walks the
 * Switches table and loads the directive for each row; on a POST it also stores the state of the
 * row's checkbox. A GET then draws the form from the loaded directives, while a POST redirects to
 * the home page.
 */
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

constexpr TText Title = {"Директивы сервера", "Server directives"};

// One row ties a directive's number to its checkbox. Field is both the name under which the form
// sends the box and the name under which Serve reads it. A row may leave Hint out.
struct TSwitch {
  TDirectiveNumber Number;
  std::string_view Field;
  TText Label;
  TText Caption;
  TText Hint;
};

constexpr TSwitch Switches[] = {
    {SIGNUPALLOW,
     "dsignupallow",
     {"Регистрация", "Sign up"},
     {"Разрешить регистрацию пользователей", "Allow new users to sign up"}},
    {SIGNUPAUTOBAN,
     "dsignupautoban",
     {"Автоблокировка", "AutoBan"},
     {"Зарегистрировавшиеся сначала заблокированы", "Users, that just signed up, are banned"},
     {"... и ждут пока администратор их разблокирует", "... and wait until admin unbans them"}},
    {PRINTALLOW,
     "dprintallow",
     {"Печать", "Print"},
     {"Разрешить печать кодов на сервере", "Allow users to print sources"}},
};

// The administrator's switches for the whole server. Silence mode is only shown: the keeper sets it.
class TDirectivePR final : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;
  static constexpr auto Accepts = IsDirectivePath;

 private:
  void Serve() override {
    if ((!IsGet() && !IsPost()) || !RequireAdmin()) return;  // silent: Apache answers

    for (const TSwitch& each : Switches) {
      TDirective& directive = Directives.AddNew();
      directive.FID = each.Number;
      // The row is loaded before Store changes its value. Browsers leave an unchecked box out of
      // the form, so a POST without the field turns the switch off. The first failure ends the
      // loop with an error page.
      if (!Step(Executor.DirectiveGetByID(directive)) || (IsPost() && !Store(directive, IsChecked(each.Field))))
        return ReportPageError(*this);
    }
    IsPost() ? Redirect(IndexUrl(Language)) : Render(PageTemplate);
  }

  bool Store(TDirective& directive, bool on) {
    directive.FVALUE = on ? "1" : "0";
    return Step(Executor.DirectiveProps(directive));
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title)); }

  void WriteForm() override {
    constexpr TText Silent = {
        "Текущий турнир установил режим тишины.<br />Режим тишины пропадёт, когда турнир закончится<br />"
        "и будет включена разморозка турнирной таблицы",
        "Current contest turned silence mode on"};
    constexpr TText NotSilent = {"Нет текущего турнира. Режим тишины отключён",
                                 "No current contest. Silence mode is off"};

    TForm form = NewForm(DirectiveUrl(Language));
    form.Row({"Режим тишины", "Silence mode"}, Text(Silence ? Silent : NotSilent));
    // Directives were added in the order of Switches, so the same index finds the directive that
    // belongs to each row.
    for (int index = 0; const TSwitch& each : Switches) {
      form.CheckRow(each.Label, each.Field, Directives.Items(index++).IsOn(), each.Caption, {.Hint = each.Hint});
    }
    form.Buttons({"Сохранить", "Save"}, IndexUrl(Language));
    Write(form);
  }

  TObjectsPack<TDirective> Directives{Recycle};
};

}  // namespace

const TProducerClassObject DirectivePage = PageClass<TDirectivePR>;

}  // namespace velmarion
