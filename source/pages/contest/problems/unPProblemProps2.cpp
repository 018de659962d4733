/*
 * Lets an admin change the limits of a problem that is not open for submissions. A GET draws the
 * form from the loaded problem; a POST reads the new limits into that same object, stores them and
 * redirects.
 */
#include "pages/common/unProblemProducer.h"
#include "pages/contest/problems/unLimitRows.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// A problem's time and memory limits.
class TProblemProps2PR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsProblemProps2Path;

 private:
  void Serve() override {
    if (!IsGet() && !IsPost()) return;

    if (!RequireAdmin() || !LoadProblemWithDiscussion()) return ReportPageError(*this);
    // Stands before the split into GET and POST, so a form that was opened earlier cannot change
    // the limits once the problem has become ready.
    if (Problem.IsReady()) return RenderUncheckReady({"изменить лимиты задачи", "change problem limits"});
    if (IsGet()) return Render(PageTemplate, Tab());

    ReadLimits(*this, Problem);
    if (!Step(Executor.ProblemSetLimits(Problem))) return ReportPageError(*this);
    Redirect(Url());
  }

  void WriteTitle() override { WriteSiteTitle(Text({"Лимиты задачи {}", "Limits of problem {}"}, ProblemName())); }
  void WriteCapBox() override { WriteProblemHeading({"Лимиты задачи", "Problem limits"}); }

  void WriteForm() override {
    TForm form = NewForm(Url(ProblemProps2Url));
    AddLimitRows(form, *this, Problem);
    form.Buttons({"Сохранить", "Save"}, Url());
    Write(form);
  }
};

}  // namespace

const TProducerClassObject ProblemProps2Page = PageClass<TProblemProps2PR>;

}  // namespace velmarion
