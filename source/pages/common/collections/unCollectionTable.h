// The three tables of collections behind one face, so that their pages can share their code.
#pragma once

#include "modules/database/unExecutor.h"
#include "modules/web/urls/unCollectionKind.h"

namespace velmarion {

using TCollectionsPack = TObjectsPack<TCollection>;

struct TCollectionTexts {
  TText None;
  TText Create;
  TText Properties;
  TText EnterName;
  TText TopicPrefix;
};

struct TCollectionTable {
  // Takes only what New has made.
  using TOperation = TStatus (*)(TExecutor&, TCollection&);

  const TCollectionKind& Kind;
  std::string_view FieldPrefix;  // of the names of the form's fields
  TCollectionTexts Texts;

  TCollection& (*New)(TRecycle&);
  // All but row 0, each with its discussion.
  TStatus (*Select)(TExecutor&, TCollectionsPack&);
  TOperation GetByID;
  TOperation Create;
  TOperation Props;
  TOperation SetDiscussID;
  TOperation Delete;

  std::string_view IdName() const { return Kind.Url.IdName; }
};

extern const TCollectionTable ContestTable;
extern const TCollectionTable SectionTable;
extern const TCollectionTable VolumeTable;

// The problems of the collection `id` in the order that `context` names; none for a code that names no order.
TStatus SelectProblems(TExecutor& executor, TListContext context, int id, TRows rows, TProblemsPack& problems);

}  // namespace velmarion
