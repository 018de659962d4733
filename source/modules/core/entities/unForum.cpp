#include "modules/core/entities/unForum.h"

#include "modules/core/entities/unUser.h"

namespace velmarion {

// CopyRow takes only the key, the Loaded flag and the columns. Links are copied one by one, so a
// new link stays behind until it gets a line here.
void TTopic::CopyTo(TTopic& dest) const {
  CopyRow<TTopicRow>(*this, dest);
  FirstReply.CopyTo(dest.FirstReply);
  LastReply.CopyTo(dest.LastReply);
  Watch.CopyTo(dest.Watch);
}

void TTopicReply::CopyTo(TTopicReply& dest) const {
  CopyRow<TTopicReplyRow>(*this, dest);
  Author.CopyTo(dest.Author);
}

void TTopicWatch::CopyTo(TTopicWatch& dest) const {
  CopyRow<TTopicWatchRow>(*this, dest);
  Author.CopyTo(dest.Author);
}

}  // namespace velmarion
