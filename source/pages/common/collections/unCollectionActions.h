#pragma once

#include "modules/web/producers/unProducer.h"
#include "pages/common/collections/unCollectionTable.h"

namespace velmarion {

// Deletes an empty collection. One that must stay is simply shown again.
class TCollectionDeleteProducer : public TProducer {
 public:
  TCollectionDeleteProducer(const TPageCall& call, const TCollectionTable& table) : TProducer(call), Table(table) {}

 private:
  void Serve() final;

  const TCollectionTable& Table;
};

// Opens the collection's discussion.
class TCollectionDiscussProducer : public TProducer {
 public:
  TCollectionDiscussProducer(const TPageCall& call, const TCollectionTable& table) : TProducer(call), Table(table) {}

 private:
  void Serve() final;
  bool StartDiscussion(TCollection& collection);

  const TCollectionTable& Table;
};

}  // namespace velmarion
