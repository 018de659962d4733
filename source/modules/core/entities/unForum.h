#pragma once

#include <string>

#include "modules/core/entities/unEntity.h"
#include "modules/core/unLanguage.h"
#include "platform/unDateTime.h"

namespace velmarion {

// The only forums there are.
constexpr int CommonForumId = 1;
constexpr int ProblemsForumId = 2;
constexpr int CollectionsForumId = 3;

class TForum : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  std::string_view GetName(TLanguage language) const { return ChooseText(FNAMERU, FNAMEEN, language); }

  int FTOPICSCOUNT = 0;
  int FREPLIESCOUNT = 0;
  std::string FNAMERU;
  std::string FNAMEEN;
  std::string FINFORU;
  std::string FINFOEN;

  TLink<TTopicsPack> Topics{Recycle};
};

struct TTopicRow {
  int FFORUMID = 0;
  int FREPLIESCOUNT = 0;
  std::string FNAMERU;
  std::string FNAMEEN;
  int FFIRSTREPLYID = 0;
  TDateTime FFIRSTCREATED;
  int FLASTREPLYID = 0;
  TDateTime FLASTCREATED;
};

// A forum topic; also the discussion of a contest, a section, a volume or a problem.
class TTopic : public TAdditionedObject, public TTopicRow {
 public:
  using TAdditionedObject::TAdditionedObject;

  bool HasPosts() const { return Loaded && FREPLIESCOUNT > 0; }
  std::string_view GetName(TLanguage language) const { return ChooseText(FNAMERU, FNAMEEN, language); }
  std::string_view GetNameStrict(TLanguage language) const { return ChooseTextStrict(FNAMERU, FNAMEEN, language); }
  // Copies the first and last post and the watch too, but not Replies.
  void CopyTo(TTopic& dest) const;

  TLink<TTopicReply> FirstReply{Recycle};
  TLink<TTopicReply> LastReply{Recycle};
  TLink<TTopicRepliesPack> Replies{Recycle};
  TLink<TTopicWatch> Watch{Recycle};  // the signed-in user's
};

struct TTopicReplyRow {
  int FTOPICID = 0;
  int FFORUMID = 0;
  int FAUTHORID = 0;
  TDateTime FCREATED;
  std::string FINFORU;
  std::string FINFOEN;
  int FVANISH = 0;  // hidden
};

// One post.
class TTopicReply : public TAdditionedObject, public TTopicReplyRow {
 public:
  using TAdditionedObject::TAdditionedObject;

  std::string_view GetInfo(TLanguage language) const { return ChooseText(FINFORU, FINFOEN, language); }
  std::string_view GetInfoStrict(TLanguage language) const { return ChooseTextStrict(FINFORU, FINFOEN, language); }
  // Copies the author too.
  void CopyTo(TTopicReply& dest) const;

  TLink<TUser> Author{Recycle};
};

struct TTopicWatchRow {
  int FTOPICID = 0;
  int FAUTHORID = 0;
  TDateTime FCHECKED;     // when the user last read the topic
  int FREPLIESCOUNT = 0;  // how many posts it had then
  int FINFAV = 0;
  int FINREC = 0;
  int FINSUB = 0;
  int FSEEQL = 0;
  int FSEEQLQRID = 0;
  int FSEEQLARID = 0;
};

// How far one user has read one topic.
class TTopicWatch : public TAdditionedObject, public TTopicWatchRow {
 public:
  using TAdditionedObject::TAdditionedObject;

  // Copies the author too.
  void CopyTo(TTopicWatch& dest) const;

  TLink<TUser> Author{Recycle};
};

}  // namespace velmarion
