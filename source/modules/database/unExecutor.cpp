// The methods that run statements are in operations/, by subject.
#include "modules/database/unExecutor.h"

#include "modules/core/unData.h"

namespace velmarion {
namespace {

template <class TEntity>
TEntity& NewEntity(TRecycle& recycle, int id) {
  TEntity& entity = recycle.New<TEntity>();
  // Only the key is set and nothing is read, so the id is not checked: a row with it need not
  // exist.
  entity.FID = id;
  return entity;
}

}  // namespace

// Each call makes another entity, even for an id asked for before, so filling one does not fill
// the others. ContestGetByID can load it later by the FID set here.
TContest& TExecutor::NewContest(int id) { return NewEntity<TContest>(Recycle, id); }
TSection& TExecutor::NewSection(int id) { return NewEntity<TSection>(Recycle, id); }
TVolume& TExecutor::NewVolume(int id) { return NewEntity<TVolume>(Recycle, id); }
TProblem& TExecutor::NewProblem(int id) { return NewEntity<TProblem>(Recycle, id); }
TProblemWatch& TExecutor::NewProblemWatch(int id) { return NewEntity<TProblemWatch>(Recycle, id); }
TForum& TExecutor::NewForum(int id) { return NewEntity<TForum>(Recycle, id); }

}  // namespace velmarion
