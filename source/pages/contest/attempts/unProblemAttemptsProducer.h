#pragma once

#include "pages/common/attempts/unAttemptTable.h"
#include "pages/common/unProblemProducer.h"

namespace velmarion {

// The two tables of a problem's submissions, for administrators.
class TProblemAttemptsProducer : public TProblemProducer {
 protected:
  TProblemAttemptsProducer(const TPageCall& call, TSubView view) : TProblemProducer(call), Table(*this, view) {}

 private:
  void Serve() override;
  void WriteMainBox() override { Table.Write(); }

  TAttemptTable Table;
};

}  // namespace velmarion
