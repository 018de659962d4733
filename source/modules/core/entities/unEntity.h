#pragma once

#include <compare>

#include "modules/core/unObjectsPack.h"
#include "modules/core/unRecycle.h"

namespace velmarion {

// The base of every entity. Its packs and linked rows are TLink members, made in its arena on first use.
class TAdditionedObject : public TRecycleObject {
 public:
  explicit TAdditionedObject(TRecycle& recycle, int id = 0) : TRecycleObject(recycle), FID(id) {}

  // Whether the row has been read or written; an id without a row leaves it false.
  bool Loaded = false;
  int FID = 0;

 protected:
  // Copies the key and the columns, which an entity that can be copied keeps in a base of their own.
  template <class TRow, class TEntity>
  static void CopyRow(const TEntity& source, TEntity& dest) {
    dest.Loaded = source.Loaded;
    dest.FID = source.FID;
    static_cast<TRow&>(dest) = source;
  }
};

class TAttempt;
class TContest;
class TFigure;
class TForum;
class TJudge;
class TPrint;
class TProblem;
class TProblemWatch;
class TSection;
class TTest;
class TTopic;
class TTopicReply;
class TTopicWatch;
class TUser;
class TVolume;

using TAttemptsPack = TObjectsPack<TAttempt>;
using TContestsPack = TObjectsPack<TContest>;
using TFiguresPack = TObjectsPack<TFigure>;
using TForumsPack = TObjectsPack<TForum>;
using TJudgesPack = TObjectsPack<TJudge>;
using TPrintsPack = TObjectsPack<TPrint>;
using TProblemsPack = TObjectsPack<TProblem>;
using TSectionsPack = TObjectsPack<TSection>;
using TTestsPack = TObjectsPack<TTest>;
using TTopicRepliesPack = TObjectsPack<TTopicReply>;
using TTopicsPack = TObjectsPack<TTopic>;
using TTopicWatchesPack = TObjectsPack<TTopicWatch>;
using TUsersPack = TObjectsPack<TUser>;
using TVolumesPack = TObjectsPack<TVolume>;
class TProblemWatchesPack;

}  // namespace velmarion
