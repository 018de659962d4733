/*
 * Serves the manual as a list of questions with hidden answers. Two constant tables tie a
 * question's number to the name of its answer and to its heading; WriteQuestion turns one entry
 * into a box. Serve reads "q" before it renders, because WriteMainBox uses it to add a script that
 * opens one answer.
 */
#include "modules/core/text/unNumbers.h"
#include "modules/web/panels/unSitePanels.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/help/unHelpAnswer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

using enum THelpQuestion;

// One entry of the manual. The number serves as the toggle's id and the anchor, so it must differ
// between questions.
struct TQuestion {
  THelpQuestion Number;
  std::string_view Answer;  // its name in answers/
  TText Heading;
};

// Shown to everybody, in this order. A heading may be given in Russian alone.
constexpr TQuestion CommonQuestions[] = {
    {Cpp, "cpp", {"Как оформлять код решения на C++?", "How do i write a solution in C++?"}},
    {Pascal, "pascal", {"Как оформлять код решения на Паскале?", "How do i write a solution in Pascal?"}},
    {Java, "java", {"Как оформлять код решения на Java?", "How do i write a solution in Java?"}},
    {CSharp, "c-sharp", {"Как оформлять код решения на C# .NET?", "How do i write a solution in C# .NET?"}},
    {JSharp, "j-sharp", {"Как оформлять код решения на J# .NET?", "How do i write a solution in J# .NET?"}},
    {VisualBasic,
     "visual-basic",
     {"Как оформлять код решения на Visual Basic .NET?", "How do i write a solution in Visual Basic .NET?"}},
    {Verdicts, "verdicts", {"Что означают результаты проверки решений?", "What results of checking mean?"}},
    {LoadingProblems, "loading-problems", {"Как загружать новые задачи? Что значит zip-файл?"}},
};

// Written after the common ones, for administrators only. Headings are HTML already: quotation
// marks in them stand as entities.
constexpr TQuestion AdminQuestions[] = {
    {PackageContents, "package-contents", {"Как создать zip-файл с задачей? Каково содержимое zip-файла?"}},
    {Checkers, "checkers", {"Как работает чекер (программа проверки решений)?"}},
    {ForeignCheckers, "foreign-checkers", {"Как внести в Velmarion чекеры, написанные под TestLib?"}},
    {ManyTests, "many-tests", {"Как быстрей загрузить многочисленные тестовые пары?"}},
    {AutoLimits, "auto-limits", {"Что значит &quot;Брать лимиты из решений админа&quot; в настройках задачи?"}},
    {OwnCompilers, "own-compilers", {"Как указать собственные командные строки компиляции?"}},
    {SeveralMachines, "several-machines", {"Как запустить проверку решений на нескольких компьютерах?"}},
    {Upgrading, "upgrading", {"Как обновить Velmarion до новой версии, сохранив данные?"}},
    {ManyUsers, "many-users", {"Как быстрей загрузить многочисленных участников?"}},
    {SecurityViolations, "security-violations", {"Как Velmarion проверяет решения на Security Violation?"}},
    {RunningAsService, "running-as-service", {"Как запустить Velmarion в виде службы? Что такое mod_velmarion.so?"}},
};

constexpr TText Heading = {"Помощь", "Help"};

// Both the hidden box and the script that opens it take their names from here, so the two match.
TToggle AnswerToggle(int question) { return {.Prefix = "m_q", .Id = question}; }

// The manual: questions whose answers open in place, the one named by "q" at once.
class THelpPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsHelpPath;

 private:
  void Serve() override {
    if (!IsGet()) return;
    // The number is hexadecimal: "10" asks for question 16. The default 0 opens nothing.
    Question = ReadHex("q", 0);
    Render(PageTemplate, TTab::Help);
  }

  void WriteTitle() override { WriteSiteTitle(Text(Heading)); }
  void WriteCapBox() override { WriteHeading(Text(Heading)); }
  void WriteSideBox() override { WriteFeedbackBox(*this); }

  void WriteMainBox() override {
    for (const TQuestion& question : CommonQuestions) WriteQuestion(question);
    // For other visitors these questions are left out of the page altogether, not merely hidden.
    if (IsAdmin) {
      for (const TQuestion& question : AdminQuestions) WriteQuestion(question);
    }
    if (Question > 0) {
      // Doubled braces stand for single ones in fmt, so the middle of the pattern becomes the
      // function's opening brace, the script and the closing brace. The script runs 10 ms after
      // this block is reached.
      Write(ScriptBlock(fmt::format("setTimeout(function(){{{}}}, 10);", AnswerToggle(Question).OpenScript())));
    }
  }

  void WriteQuestion(const TQuestion& question) {
    const TToggle toggle = AnswerToggle(static_cast<int>(question.Number));
    const std::string head = Join(" ", {Bold(Text(question.Heading)), ToggleLinks(Text({"ответ", "answer"}), toggle)});
    TTable box;
    box.Header({TCell(head).Width(100)});
    // The answer is expanded for every question at every view, opened or not. MakeHelpAnswer
    // throws for a missing file, so one wrong name in the tables fails the whole page.
    box.HiddenRow(toggle.BoxId(),
                  {TCell(MakeHelpAnswer(question.Answer, Language)).Class("lightgrad45").Middle().Width(100)});
    // The anchor is in hexadecimal like "q": question 16 has the anchor "10".
    Write(Tag("a", "", Attribute("name", IntToHexText(toggle.Id))));
    Write(box);
  }

  int Question = 0;
};

}  // namespace

const TProducerClassObject HelpPage = PageClass<THelpPR>;

}  // namespace velmarion
