#pragma once

#include <vector>

#include "modules/web/producers/unPageProducer.h"
#include "pages/common/collections/unCollectionTable.h"

namespace velmarion {

// Every collection of one kind, a row each.
class TCollectionListProducer : public TPageProducer {
 public:
  TCollectionListProducer(const TPageCall& call, const TCollectionTable& table) : TPageProducer(call), Table(table) {}

 protected:
  void WriteSideBox() override;

  // The columns before the forum's.
  virtual std::vector<TCell> Headings() const;
  virtual std::vector<TCell> Cells(const TCollection& collection) const;

 private:
  void Serve() final;
  void WriteTitle() final;
  void WriteCapBox() final;
  void WriteMainBox() final;

  const TCollectionTable& Table;
  TCollectionsPack Collections{Recycle};
};

}  // namespace velmarion
