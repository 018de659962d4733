#pragma once

#include <string>

#include "modules/core/entities/unEntity.h"
#include "modules/core/unSyntax.h"
#include "modules/core/unVerdict.h"
#include "platform/unDateTime.h"

namespace velmarion {

struct TProblemWatchRow {
  int FPROBLEMID = 0;
  int FAUTHORID = 0;
  TDateTime FCHECKED;
  int FATTEMPTSCOUNT = 0;
  int FACCEPTSCOUNT = 0;
  int FREJECTSCOUNT = 0;
  int FPERCENTAGE = 0;
  int FREMARKER = 0;  // changes that the counters do not hold yet
  int FINFAV = 0;
  int FINREC = 0;
  int FINSUB = 0;
  int FSEEBWLINS = 0;
  int FSEEMWLINS = 0;

  // The scoreboard cell, stored in the contest's snapshots instead of the row.
  int ScoreAccepted = 0;
  int ScoreRejects = 0;  // before the accepted submission
  TDateTime ScoreAcceptTime;
  TDateTime ScoreRejectTime;  // of the last counted rejection
};

// One user's record on one problem.
class TProblemWatch : public TAdditionedObject, public TProblemWatchRow {
 public:
  using TAdditionedObject::TAdditionedObject;

  void CopyTo(TProblemWatch& dest) const;

  TLink<TProblem> Problem{Recycle};
  TLink<TUser> Author{Recycle};
  TLink<TAttemptsPack> Attempts{Recycle};
};

std::weak_ordering CompareWatchesByAuthorName(const TProblemWatch& left, const TProblemWatch& right);
// By problem id, then author id, both descending.
std::weak_ordering CompareWatchesByPIDAID(const TProblemWatch& left, const TProblemWatch& right);

class TProblemWatchesPack : public TObjectsPack<TProblemWatch> {
 public:
  using TObjectsPack::TObjectsPack;

  void SortByAuthorName();
  void SortByPIDAID();
  // The pack must have been sorted by SortByPIDAID. Null when the pair is not in it.
  TProblemWatch* FindByPIDAID(int problemId, int authorId) const;
};

// A source handed to the judging machines: what submissions and checkers have in common.
class TJudgedSource : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  // The compiler that this machine would use, disabled when it has none for the language.
  const TCompiler& GetCompiler() const { return ResolveCompiler(FCOMPILER, FSYNTAX); }

  int FPROBLEMID = 0;
  int FAUTHORID = 0;
  int FPROBLEMWATCHID = 0;
  TDateTime FCREATED;
  TSyntaxNumber FSYNTAX = TSyntaxNumber::Cpp;
  int FCOMPILER = 0;
  TVerdict FVERDICT = VWaiting;
  int FMACHINE = 0;  // the machine that claimed it

  TLink<TProblem> Problem{Recycle};
  TLink<TUser> Author{Recycle};
  TLink<TProblemWatch> ProblemWatch{Recycle};
};

// A submission.
class TAttempt : public TJudgedSource {
 public:
  using TJudgedSource::TJudgedSource;

  // Any other report would give away the tests.
  bool IsReportOpenToAuthor() const { return FVERDICT == VRejectCE; }

  int FTESTID = 0;  // the test at which judging stopped
  int FTIMEHIT = 0;
  int FMEMORYHIT = 0;
  std::string FSOLVERSRCFN;

  TLink<TTest> Test{Recycle};
};

// One build of a problem's checker.
class TJudge : public TJudgedSource {
 public:
  using TJudgedSource::TJudgedSource;

  std::string FCHECKERSRCFN;
};

// Newest first.
std::weak_ordering CompareAttemptsByIDDesc(const TAttempt& left, const TAttempt& right);
void SortAttemptsByIDDesc(TAttemptsPack& attempts);

}  // namespace velmarion
