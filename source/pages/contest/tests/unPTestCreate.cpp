/*
 * Supplies what is particular to test pairs on top of TNumberedUploadProducer: the names of the
 * fields, the form that sends them and the step that stores the result. The Tests description and
 * WriteForm share the field names, so that what the form sends is what the base class is told to
 * look for. Store receives the number and both files and hands one record with its two texts to
 * the executor.
 */
#include "modules/core/text/unText.h"
#include "pages/contest/problems/unNumberedUploadProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The form for a problem's new test pair.
class TTestCreatePR final : public TNumberedUploadProducer {
 public:
  // Tests can be passed to the base constructor, although it is declared further down, because it
  // is a static constant and does not depend on the object being built.
  explicit TTestCreatePR(const TPageCall& call) : TNumberedUploadProducer(call, Tests) {}
  static constexpr auto Accepts = IsTestCreatePath;

 private:
  static constexpr TKind Tests = {.Page = TestCreateUrl,
                                  .List = TestListUrl,
                                  .ListId = "ajax_testlist",
                                  .NumberField = "tnumber",
                                  .FirstField = "tinputtxt",
                                  .SecondField = "tpatterntxt",
                                  .Purpose = {"создавать тестовые пары", "create test pairs"}};

  // The record carries only the problem, the number and the file names; the texts travel beside
  // it. Line breaks are normalized in both texts alike, so an input and its answer follow one
  // convention whatever system they came from. The executor's status is returned as it is.
  TStatus Store(int number, const TFormPart& input, const TFormPart& pattern) override {
    TTest test(Recycle);
    test.FPROBLEMID = Problem.FID;
    test.FNUMBER = number;
    test.FINPUTTXTFN = MakeStoredText(input.FileName);
    test.FPATTERNTXTFN = MakeStoredText(pattern.FileName);
    return Executor.TestCreate(test, NormalizeLineBreaks(input.Value), NormalizeLineBreaks(pattern.Value));
  }

  void WriteTitle() override { WriteSiteTitle(Text({"Тестовые пары к {}", "Test pairs for {}"}, ProblemName())); }
  void WriteCapBox() override { WriteProblemHeading({"Тестовые пары", "Test pairs"}); }

  void WriteForm() override {
    const std::string advice = Join(
        LineBreak,
        {Text({"Вносимые чекеры проверяются на существующих тестовых парах. Сначала создайте тестовые пары, а затем "
               "вносите чекер.",
               "Checker will be tested on existing tests. First create test pairs, and then create a checker."}),
         HelpLink(THelpQuestion::ManyTests, {"Как загрузить множество тестовых пар?", "How do i upload many tests?"})});

    // File contents are sent by a browser only with the multipart encoding.
    TForm form = NewForm(Url(TestCreateUrl), TForm::TEncoding::Multipart);
    form.Title({"Новая тестовая пара", "New test pair"}, FormColumns);
    // The advice cell spans 4 rows: the number, the two files and the buttons. Adding or removing
    // a row means changing that count.
    form.TextRow({"Номер теста", "Test number"}, Tests.NumberField, {},
                 {.Class = "edit90",
                  .Hint = {"если не введён, будет извлечён из имени input.txt",
                           "if not set, then extracted from input.txt name"},
                  .Side = TCell(advice).Class("light").Width(25).Rows(4)});
    form.FileRow({"input.txt"}, Tests.FirstField);
    form.FileRow({"pattern.txt"}, Tests.SecondField, {.Hint = {"необязательный файл", "optional file"}});
    form.Buttons({"Создать", "Create"});
    Write(form);
  }
};

}  // namespace

const TProducerClassObject TestCreatePage = PageClass<TTestCreatePR>;

}  // namespace velmarion
