// What an administrator does to one submission, to a participant's submissions for a problem, or to all of a problem's.
// Each action is one operation of the executor, and then a way back to the table that offered it.
#pragma once

#include "pages/common/unProblemProducer.h"

namespace velmarion {

template <class TEntity>
class TJudgingActionProducer : public TProblemProducer {
 public:
  using TOperation = TStatus (TExecutor::*)(const TEntity&);

  TJudgingActionProducer(const TPageCall& call, TOperation operation) : TProblemProducer(call), Operation(operation) {}

 protected:
  bool Apply(const TEntity& entity) { return Step((Executor.*Operation)(entity)); }

 private:
  const TOperation Operation;
};

class TAttemptActionProducer : public TJudgingActionProducer<TAttempt> {
 public:
  using TJudgingActionProducer::TJudgingActionProducer;

 private:
  void Serve() final;
  // The submission's author and the contest of its problem.
  [[nodiscard]] bool LoadWayBack();
  // Empty when "smt" names no page with a table of submissions.
  std::string WayBack() const;

  TAttempt Attempt{Recycle};
};

class TWatchActionProducer : public TJudgingActionProducer<TProblemWatch> {
 public:
  using TJudgingActionProducer::TJudgingActionProducer;

 private:
  void Serve() final;
};

class TProblemActionProducer : public TJudgingActionProducer<TProblem> {
 public:
  using TJudgingActionProducer::TJudgingActionProducer;

 private:
  void Serve() final;
  virtual std::string WayBack() const;
};

}  // namespace velmarion
