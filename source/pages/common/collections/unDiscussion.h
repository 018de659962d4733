// The forum topic in which a collection or a problem is discussed. It is made when somebody first asks for it.
#pragma once

#include <string>

#include "modules/web/producers/unProducer.h"

namespace velmarion {

// The text of a list's link to the topic. About a contest's problem one asks the jury instead of discussing.
std::string DiscussionCaption(const TLocalMarkup& markup, const TTopic& topic, bool asksJury = false);

// Makes the topic `kind` "`name`" in a forum, with the visitor subscribed to it.
[[nodiscard]] bool CreateDiscussion(TProducer& page, TTopic& topic, int forumId, TText kind, TText name);

void RedirectToDiscussion(TProducer& page, const TTopic& topic);

}  // namespace velmarion
