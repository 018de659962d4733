#pragma once

#include "pages/common/attempts/unAttemptTable.h"

namespace velmarion {

// The two tables of a user's submissions, for that user and for administrators.
class TUserAttemptsProducer : public TPageProducer {
 protected:
  TUserAttemptsProducer(const TPageCall& call, TSubView view) : TPageProducer(call), Table(*this, view) {}

 private:
  void Serve() override;
  void WriteMainBox() override { Table.Write(); }

  TUser Author{Recycle};
  TAttemptTable Table;
};

}  // namespace velmarion
