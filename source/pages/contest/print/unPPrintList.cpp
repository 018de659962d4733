/*
 * Shows the print page for GET requests. The print directive and, for a signed-in visitor, the
 * visitor's jobs are loaded into members first; only then is the template rendered, and its boxes
 * are filled by the overridden writers from those members. A failed load therefore ends in the
 * error page before any box is written.
 */
#include "modules/core/text/unDates.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/common/attempts/unDetailRows.h"
#include "pages/contest/print/unPrintField.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The form for a print job, above the visitor's own jobs.
class TPrintListPR final : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;
  static constexpr auto Accepts = IsPrintListPath;

 private:
  static constexpr TText Title = {"Печать", "Print"};
  static constexpr int Columns = 2;

  void Serve() override {
    if (!IsGet()) return;

    // Jobs are selected by their author, so for an anonymous visitor the query is skipped and the
    // list stays empty.
    const bool loaded =
        Step(Executor.DirectiveGetByID(Printing)) && (!LoggedOn || Step(Executor.PrintSelectByAIDSortIDD(User, Jobs)));
    if (!loaded) return ReportPageError(*this);
    Render(PageTemplate, TTab::Print);
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title)); }

  void WriteMainBox() override {
    // Sign-in is tested first, so an anonymous visitor gets this line even while printing is off.
    // Jobs are not shown in either case.
    if (!LoggedOn) return WriteLine("Печатать могут только зарегистрированные пользователи.");
    if (!Printing.IsOn()) return WriteSwitchedOff();
    WriteForm();
    if (!Jobs.Empty()) WriteJobs();
  }

  void WriteSwitchedOff() {
    WriteLine(fmt::format("На сервере отключена печать.{}", LineBreak));
    if (IsAdmin) WriteLine(fmt::format("См. {}.", Link(DirectiveUrl(Language), "директивы сервера")));
  }

  void WriteForm() override {
    // A browser sends the content of a chosen file only with multipart encoding.
    TForm form = NewForm(PrintCreateUrl(Language), TForm::TEncoding::Multipart);
    form.Title({"Отправить задание на печать", "Submit a print task"}, SourceFormColumns);
    PrintField.AddTo(form, *this);
    form.Row({}, SubmitButton(Text({"Отправить", "Submit"}), "button150", Id("m_submit")), {},
             {.Side = TCell().Width(25)});
    Write(form);
  }

  void WriteJobs() {
    TTable table;
    table.Title(Text({"Задания", "Tasks"}), Columns);
    for (const TPrint& job : Jobs) {
      // Made before the visible row, which needs its toggle, and added after it, so that the
      // listing lies under its own job. The job's id tells the listings on the page apart.
      const TTextRow listing = {"m_printsolversrc", job.FID, PlaceOf(PrintSolverSrcUrl, job, Language),
                                PlaceOf(PrintSolverSrcLineNumsUrl, job, Language)};
      table.Row({TCell(FormatMomentText(Language, job.FCREATED, CreatedAt)).Right().Width(28),
                 TCell(ToggleLinks(Text(CodeCaption), listing.Toggle())).Width(72)});
      listing.AddTo(table, Columns);
    }
    Write(table);
  }

  // Bound to its directive here, since DirectiveGetByID is given only this object.
  TDirective Printing{Recycle, PRINTALLOW};
  TPrintsPack Jobs{Recycle};
};

}  // namespace

const TProducerClassObject PrintListPage = PageClass<TPrintListPR>;

}  // namespace velmarion
