#pragma once

#include "pages/common/attempts/unAttemptTable.h"

namespace velmarion {

// The two tables of a contest's submissions, for administrators.
class TContestAttemptsProducer : public TPageProducer {
 protected:
  TContestAttemptsProducer(const TPageCall& call, TSubView view) : TPageProducer(call), Table(*this, view) {}

 private:
  void Serve() override;
  bool SelectAttempts();
  void WriteMainBox() override { Table.Write(); }

  TContest Contest{Recycle};
  TAttemptTable Table;
};

}  // namespace velmarion
