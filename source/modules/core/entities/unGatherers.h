// Gatherers prepare one batch load for a whole list: each gives the parents' own linked objects their keys and returns
// them, in the parents' order, as a pack made in the parents' arena.
#pragma once

#include "modules/core/entities/unEntity.h"

namespace velmarion {

// The first and the last post of each topic.
TTopicRepliesPack& CollectTopicReplies(const TTopicsPack& topics);
TTopicWatchesPack& CollectTopicWatches(const TTopicsPack& topics, const TUser& user);

TTopicsPack& CollectContestTopics(const TContestsPack& contests);
TTopicsPack& CollectSectionTopics(const TSectionsPack& sections);
TTopicsPack& CollectVolumeTopics(const TVolumesPack& volumes);
TTopicsPack& CollectProblemTopics(const TProblemsPack& problems);

TUsersPack& CollectReplyAuthors(const TTopicRepliesPack& replies);
TUsersPack& CollectAttemptAuthors(const TAttemptsPack& attempts);
TUsersPack& CollectProblemWatchAuthors(const TProblemWatchesPack& watches);

}  // namespace velmarion
