#pragma once

#include <array>
#include <string>

#include "modules/core/entities/unEntity.h"
#include "modules/core/unLanguage.h"
#include "modules/core/unSyntax.h"
#include "platform/unDateTime.h"

namespace velmarion {

// A Ready problem accepts submissions, and its limits, statements, tests, figures and checkers stay as they are.
enum class TReadiness : int { NotReady = 0, Ready = 2 };

struct TProblemRow {
  int FCONTESTID = 0;
  int FSECTIONID = 0;
  int FVOLUMEID = 0;
  int FDISCUSSID = 0;
  TDateTime FCREATED;
  int FATTEMPTSCOUNT = 0;
  int FACCEPTSCOUNT = 0;
  int FREJECTSCOUNT = 0;
  int FPERCENTAGE = 0;
  int FSTYLE = 0;
  int FDIFFICULTY = 0;
  TReadiness FREADINESS = TReadiness::NotReady;
  int FAUTOLIMITS = 0;  // the limits follow the administrators' accepted solutions
  // Milliseconds, before this machine's correction.
  int FTIMELIMITNATIVE = 0;
  int FTIMELIMITJAVAVM = 0;
  int FTIMELIMITDOTNET = 0;
  int FTIMELIMITCUSTOM = 0;
  // Kilobytes.
  int FMEMORYLIMITNATIVE = 0;
  int FMEMORYLIMITJAVAVM = 0;
  int FMEMORYLIMITDOTNET = 0;
  int FMEMORYLIMITCUSTOM = 0;
  // What stands before the name in each kind of list, such as "A".
  std::string FPRECONTESTRU;
  std::string FPRECONTESTEN;
  std::string FPRESECTIONRU;
  std::string FPRESECTIONEN;
  std::string FPREVOLUMERU;
  std::string FPREVOLUMEEN;
  std::string FNAMERU;
  std::string FNAMEEN;
  std::string FHINTRU;
  std::string FHINTEN;
  std::string FNOTERU;
  std::string FNOTEEN;
};

// Where a problem keeps the limits of one runtime class, and what they are unless somebody says otherwise.
struct TLimitColumns {
  std::string_view Platform;  // in forms and packages
  int TProblemRow::*Time;
  int TProblemRow::*Memory;
  int DefaultTime = 4000;
  int DefaultMemory = 65000;
};

// In the order of TRuntimeClass.
constexpr std::array<TLimitColumns, 4> LimitColumns = {{
    {"native", &TProblemRow::FTIMELIMITNATIVE, &TProblemRow::FMEMORYLIMITNATIVE, 2000},
    {"javavm", &TProblemRow::FTIMELIMITJAVAVM, &TProblemRow::FMEMORYLIMITJAVAVM},
    {"dotnet", &TProblemRow::FTIMELIMITDOTNET, &TProblemRow::FMEMORYLIMITDOTNET},
    {"custom", &TProblemRow::FTIMELIMITCUSTOM, &TProblemRow::FMEMORYLIMITCUSTOM},
}};

class TProblem : public TAdditionedObject, public TProblemRow {
 public:
  using TAdditionedObject::TAdditionedObject;

  bool IsReady() const { return FREADINESS == TReadiness::Ready; }

  std::string_view GetName(TLanguage language) const { return ChooseText(FNAMERU, FNAMEEN, language); }
  std::string_view GetHint(TLanguage language) const { return ChooseText(FHINTRU, FHINTEN, language); }
  std::string_view GetNote(TLanguage language) const { return ChooseText(FNOTERU, FNOTEEN, language); }
  std::string_view GetPreContest(TLanguage language) const {
    return ChooseText(FPRECONTESTRU, FPRECONTESTEN, language);
  }
  std::string_view GetPreSection(TLanguage language) const {
    return ChooseText(FPRESECTIONRU, FPRESECTIONEN, language);
  }
  std::string_view GetPreVolume(TLanguage language) const { return ChooseText(FPREVOLUMERU, FPREVOLUMEEN, language); }
  std::string GetNameInContest(TLanguage language) const;
  std::string GetNameInSection(TLanguage language) const;
  std::string GetNameInVolume(TLanguage language) const;

  // The limits of the language's runtime class; times are this machine's, scaled by MachineTimeLimitFix.
  int GetTimeLimit(TSyntaxNumber syntax) const;
  void SetTimeLimit(TSyntaxNumber syntax, int milliseconds);
  int GetMemoryLimit(TSyntaxNumber syntax) const;
  void SetMemoryLimit(TSyntaxNumber syntax, int kilobytes);
  void SetDefaultLimits();

  void CopyTo(TProblem& dest) const;

  // The problem's column in the scoreboard being built.
  int ScoreAccepts = 0;
  int ScoreRejects = 0;

  TLink<TContest> Contest{Recycle};
  TLink<TSection> Section{Recycle};
  TLink<TVolume> Volume{Recycle};
  TLink<TProblemWatch> Watch{Recycle};  // the signed-in user's
  TLink<TProblemWatchesPack> Watches{Recycle};
  TLink<TAttemptsPack> Attempts{Recycle};
  TLink<TJudgesPack> Judges{Recycle};
  TLink<TTestsPack> Tests{Recycle};
  TLink<TFiguresPack> Figures{Recycle};
  TLink<TTopic> DiscussTopic{Recycle};
};

// One test pair: an input and the expected output.
class TTest : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  int FPROBLEMID = 0;
  int FNUMBER = 0;
  std::string FINPUTTXTFN;
  std::string FPATTERNTXTFN;

  TLink<TProblem> Problem{Recycle};
};

// A picture of a statement, one file per language.
class TFigure : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  int FPROBLEMID = 0;
  int FNUMBER = 0;
  std::string FIMAGERUFN;
  std::string FIMAGEENFN;

  TLink<TProblem> Problem{Recycle};
};

}  // namespace velmarion
