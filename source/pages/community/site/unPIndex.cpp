#include "modules/core/text/unEscape.h"
#include "modules/core/unConfiguration.h"
#include "modules/web/panels/unAccountPanels.h"
#include "modules/web/panels/unSitePanels.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/unCommunityPages.h"
#include "platform/unCodePage.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

std::string Bullets(std::initializer_list<std::string_view> items) {
  std::string html;
  for (const std::string_view item : items) html += BulletLine(item);
  return html;
}

// What would supply a language, the product that start-up looks for first. Nothing for the languages that only the
// configuration file can add.
std::string SupportedProducts(TSyntaxNumber syntax) {
  std::string frameworks =
      Bullets({"Microsoft .NET 1.1 Framework", "Microsoft .NET 2.0 Framework", "Microsoft .NET 3.5 Framework"});
  switch (syntax) {
    case TSyntaxNumber::Cpp:
      return Bullets({"GNU C++ (g++)", "Clang (clang++)", "Dev-C++ &bull;&nbsp;MinGW", "Borland C++ Builder 6",
                      "Borland C++ Builder 7", "Borland C++ Builder 2006", "CodeGear C++ Builder 2007",
                      "CodeGear C++ Builder 2009", "Embarcadero C++ Builder 2010", "Microsoft Visual C++ 6",
                      "Microsoft Visual C++ 2003", "Microsoft Visual C++ 2005", "Microsoft Visual C++ 2008"});
    case TSyntaxNumber::Pas:
      return Bullets({"Free Pascal", "Borland Delphi 6", "Borland Delphi 7", "Borland Delphi 2006",
                      "CodeGear Delphi 2007", "CodeGear Delphi 2009", "Embarcadero Delphi 2010"});
    case TSyntaxNumber::Java:
      return Bullets({"Java Development Kit", "Borland JBuilder 7", "Borland JBuilder 9", "Borland JBuilder 2005",
                      "Borland JBuilder 2006"});
    case TSyntaxNumber::CsNet: return Bullets({"Mono (mcs)"}) + frameworks;
    case TSyntaxNumber::JsNet:
      return Bullets({"Microsoft Visual J# .NET 1.1 Redistributable", "Microsoft Visual J# .NET 2.0 Redistributable"});
    case TSyntaxNumber::VbNet: return frameworks;
    default: return {};
  }
}

void AddRow(TTable& table, std::string_view label, std::string_view content) {
  table.Row({LabelCell(label).Width(35), TCell(content).Width(65)});
}

// The home page: the way in, and what this server offers.
class TIndexPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsIndexPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    const bool loaded =
        Step(Executor.UserSelectSortNMQ_R(AllRows, Users)) && Step(Executor.DirectiveGetByID(SignUpDirective));
    if (!loaded) return ReportPageError(*this);
    Render(PageTemplate, TTab::Home);
  }

  void WriteTitle() override { Write(Tag("title", fmt::format("Velmarion {}", ProgramVersion))); }

  void WriteCapBox() override {
    WriteHeading(Text({"Добро пожаловать в Velmarion {}!", "Welcome to Velmarion {}!"}, ProgramVersion));
  }

  void WriteSideBox() override {
    WriteLanguageBox(*this);
    WriteAccountBox(*this, Users);
    if (IsChecked("fr")) WriteFirstRunBox(*this);
    if (SignUpDirective.IsOn()) WriteSignUpBox(*this);
    if (LoggedOn) WriteChangeNameBox(*this);
    WriteTrailingSideBox(*this);
  }

  void WriteMainBox() override {
    WriteCompilers();
    if (IsAdmin) WriteMissingCompilers();
    WriteDistros();
  }

  TTable NewTable(TText title) const {
    TTable table;
    table.Title(Text(title), 2);
    return table;
  }

  void WriteCompilers() {
    TTable table = NewTable({"Серверные компиляторы", "Server compilers"});
    for (const TCompiler& compiler : Compilers) {
      if (!compiler.Enabled) continue;
      AddRow(table, GetSyntax(compiler.Syntax).Title,
             Join(LineBreak, {HtmlEncode(compiler.CompilerName), IsAdmin ? HtmlEncode(compiler.CompilerPath) : ""}));
    }
    Write(table);
  }

  void WriteMissingCompilers() {
    TTable table = NewTable({"На сервере не найдены", "Some compilers were not found"});
    for (const TSyntax& syntax : Syntaxes) {
      const std::string products = SupportedProducts(syntax.Number);
      if (syntax.EnabledCompilers > 0 || products.empty()) continue;
      AddRow(table, syntax.Title,
             Text({"Не найден компилятор для {}.<br />Установите один из поддерживаемых продуктов:<br />{}",
                   "Compiler for {} is not found.<br />Install one of supported products:<br />{}"},
                  syntax.Title, products));
    }
    Write(table);
  }

  void WriteDistros() {
    TTable table = NewTable({"Серверные дистрибутивы", "Server distros"});
    const std::string directory = Configuration.DistrosDirectory();
    for (const std::string& name : ListDirectory(directory)) {
      if (!FileExists(directory + name)) continue;
      AddRow(table, "",
             Link(DistroUrl(name, Language), HtmlEncode(FileNameToText(name)), R"( style="text-decoration: none;")"));
    }
    Write(table);
  }

  TUsersPack Users{Recycle};
  TDirective SignUpDirective{Recycle, SIGNUPALLOW};
};

}  // namespace

const TProducerClassObject IndexPage = PageClass<TIndexPR>;

}  // namespace velmarion
