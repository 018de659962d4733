/*
 * Shows an admin the form for a new problem and stores what it sends. GET and POST share the
 * checks, the ids of contest, section and volume, and the lists to choose from. A GET then adds
 * default limits and draws the form; a POST copies the fields into the same Problem and either
 * draws the form again with a message or creates the problem and redirects.
 */
#include "modules/web/panels/unCollectionPanels.h"
#include "pages/contest/problems/unLimitRows.h"
#include "pages/contest/problems/unProblemFormProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The form for a new problem, opened from a contest, a section or a volume.
class TProblemCreatePR final : public TProblemFormProducer {
 public:
  using TProblemFormProducer::TProblemFormProducer;
  static constexpr auto Accepts = IsProblemCreatePath;

 private:
  static constexpr TText Title = {"Создать задачу", "Create problem"};

  void Serve() override {
    if (!IsGet() && !IsPost()) return;

    // The chain stops at the first step that fails, so its order counts: nothing is read before
    // the admin check, and LoadCollections runs last, on the ids that the earlier steps have
    // settled.
    const bool ready = RequireAdmin() && ReadId("cid", Problem.FCONTESTID) && ReadId("sid", Problem.FSECTIONID) &&
                       ReadId("vid", Problem.FVOLUMEID) && LoadChoices() && (IsPost() || ForgetDeletedSection()) &&
                       LoadCollections(Problem);
    if (!ready) return ReportPageError(*this);
    SettleListContext();
    if (IsPost()) return Create();
    Problem.SetDefaultLimits();
    RenderEditor();
  }

  // The links of contests and volumes name the first section, whether or not it is still there.
  bool ForgetDeletedSection() {
    TSection section(Recycle, Problem.FSECTIONID);
    if (!Step(IgnoreStreamEof(Executor.SectionGetByID(section)))) return false;
    // Zero stands for no section chosen. Any other section that is missing keeps its id.
    if (!section.Loaded && section.FID == DefaultSectionId) Problem.FSECTIONID = 0;
    return true;
  }

  void Create() {
    Problem.FCREATED = CreatedAt;
    ReadFields(Problem);
    // Read before the check below, so that a form shown again still has the limits that were sent.
    ReadLimits(*this, Problem);
    // A true result means that the form has been rendered already.
    if (ComplainAbout(Problem)) return;
    if (!Step(Executor.ProblemCreate(Problem))) return ReportPageError(*this);
    Redirect(Url());
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteListHeading(Text(Title)); }
  void WriteSideBox() override { WriteCollectionAdminBox(*this, Kind(), Kind().Of(Problem)); }

  void WriteForm() override {
    TForm form = NewForm(ProblemCreateFormUrl(ListContext, Language));
    AddTextRows(form, Problem);
    AddLimitRows(form, *this, Problem);
    AddPlaceRows(form, Problem, {"Раздел*", "Section*"});
    form.Buttons({"Сохранить", "Save"}, ListUrl());
    Write(form);
  }
};

}  // namespace

const TProducerClassObject ProblemCreatePage = PageClass<TProblemCreatePR>;

}  // namespace velmarion
