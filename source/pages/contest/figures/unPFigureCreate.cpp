#include "pages/contest/problems/unNumberedUploadProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The form for a problem's new figure.
class TFigureCreatePR final : public TNumberedUploadProducer {
 public:
  explicit TFigureCreatePR(const TPageCall& call) : TNumberedUploadProducer(call, Figures) {}
  static constexpr auto Accepts = IsFigureCreatePath;

 private:
  static constexpr TKind Figures = {.Page = FigureCreateUrl,
                                    .List = FigureListUrl,
                                    .ListId = "ajax_figurelist",
                                    .NumberField = "fnumber",
                                    .FirstField = "fimageru",
                                    .SecondField = "fimageen",
                                    .Purpose = {"создавать рисунки", "create figures"}};

  TStatus Store(int number, const TFormPart& imageRu, const TFormPart& imageEn) override {
    TFigure figure(Recycle);
    figure.FPROBLEMID = Problem.FID;
    figure.FNUMBER = number;
    figure.FIMAGERUFN = MakeStoredText(imageRu.FileName);
    figure.FIMAGEENFN = MakeStoredText(imageEn.FileName);
    return Executor.FigureCreate(figure, imageRu.Value, imageEn.Value);
  }

  void WriteTitle() override { WriteSiteTitle(Text({"Рисунки к {}", "Figures for {}"}, ProblemName())); }
  void WriteCapBox() override { WriteProblemHeading({"Рисунки к задаче", "Problem figures"}); }

  void WriteForm() override {
    TForm form = NewForm(Url(FigureCreateUrl), TForm::TEncoding::Multipart);
    form.Title({"Новый рисунок", "New figure"}, FormColumns);
    form.TextRow(
        {"Номер рисунка", "Figure number"}, Figures.NumberField, {},
        {.Class = "edit90",
         .Hint = {"если не введён, будет извлечён из имени файла", "if not set, then extracted from file name"},
         .Side = TCell().Class("light").Width(25).Rows(3)});
    form.FileRow({"Файл рисунка", "Figure file"}, Figures.FirstField);
    form.Buttons({"Создать", "Create"});
    Write(form);
  }
};

}  // namespace

const TProducerClassObject FigureCreatePage = PageClass<TFigureCreatePR>;

}  // namespace velmarion
