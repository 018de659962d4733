/*
 * Changes a stored problem's texts, places, difficulty and readiness. Serve loads the problem with
 * its tests and checkers and copies it to Edited; Save puts the sent values into that copy, checks
 * it and stores it. Problem itself stays as it was loaded, so the form can tell where the problem
 * is now from where it is to go.
 */
#include <algorithm>

#include "modules/core/text/unNumbers.h"
#include "pages/contest/problems/unProblemFormProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// A problem's texts and places, and the switch that opens it for submissions.
class TProblemProps1PR final : public TProblemFormProducer {
 public:
  using TProblemFormProducer::TProblemFormProducer;
  static constexpr auto Accepts = IsProblemProps1Path;

 private:
  static constexpr std::string_view ReadinessField = "preadiness";
  static constexpr int ReadyValue = static_cast<int>(TReadiness::Ready);

  void Serve() override {
    if (!IsGet() && !IsPost()) return;

    // Tests and judges are loaded for a GET too, because Readiness decides by them whether to
    // offer the switch.
    const bool loaded = RequireAdmin() && LoadProblemWithDiscussion() && LoadChoices() &&
                        Step(Executor.TestSelectByPIDSortNUM_R(Problem, AllRows, *Problem.Tests)) &&
                        Step(Executor.JudgeSelectByPID_R(Problem, AllRows, *Problem.Judges));
    if (!loaded) return ReportPageError(*this);
    Problem.CopyTo(Edited);
    IsPost() ? Save() : RenderEditor();
  }

  void Save() {
    // ReadFields leaves the three places alone, so they are read here. An absent id becomes 0,
    // which ComplainAbout refuses for the section only.
    Edited.FCONTESTID = ReadHex("cid", 0);
    Edited.FSECTIONID = ReadHex("sid", 0);
    Edited.FVOLUMEID = ReadHex("vid", 0);
    ReadFields(Edited);
    // The ticked box alone is not enough: a test and an approved checker must exist at the time of
    // saving. Without them the other changes are still stored, and the problem becomes NotReady. A
    // browser sends nothing for an unticked box.
    const bool ready = ReadHex(ReadinessField, 0) == ReadyValue && HasTests() && HasApprovedChecker();
    Edited.FREADINESS = ready ? TReadiness::Ready : TReadiness::NotReady;

    if (!LoadCollections(Edited)) return ReportPageError(*this);
    if (ComplainAbout(Edited)) return;
    if (!Step(Executor.ProblemProps(Edited))) return ReportPageError(*this);
    Redirect(Url());
  }

  bool HasTests() const { return !Problem.Tests->Empty(); }
  bool HasApprovedChecker() const { return std::ranges::any_of(*Problem.Judges, IsAcceptVerdict, &TJudge::FVERDICT); }

  void WriteTitle() override { WriteSiteTitle(Text({"Настройки задачи {}", "Problem properties {}"}, ProblemName())); }
  void WriteCapBox() override { WriteProblemHeading({"Настройки задачи", "Problem properties"}); }

  void WriteForm() override {
    TForm form = NewForm(Url(ProblemProps1Url));
    AddTextRows(form, Edited);
    AddPlaceRows(form, Edited, {"Раздел", "Section"});
    form.Row({"Готовность", "Readiness"}, Readiness());
    form.Buttons({"Сохранить", "Save"}, Url());
    Write(form);
  }

  // Names only the first thing that is missing, tests before the checker, with a link to add it.
  // The box appears once both are there.
  std::string Readiness() const {
    if (!HasTests()) {
      return Text({"Для включения нужна хотя бы одна {}.", "At least one {} is needed to turn it on."},
                  Link(Url(TestCreateUrl), Text({"тестовая пара", "test pair"})));
    }
    if (!HasApprovedChecker()) {
      return Text({"Для включения нужен хотя бы один рабочий {}.", "At least one approved {} is needed to turn it on."},
                  Link(Url(JudgeCreateUrl), Text({"чекер", "checker"})));
    }
    return CheckBox(ReadinessField, Edited.IsReady(),
                    Text({"Готова. Принимать попытки решения", "Ready. Turn on reception of submissions"}),
                    IntToHexText(ReadyValue));
  }

  TProblem Edited{Recycle};
};

}  // namespace

const TProducerClassObject ProblemProps1Page = PageClass<TProblemProps1PR>;

}  // namespace velmarion
