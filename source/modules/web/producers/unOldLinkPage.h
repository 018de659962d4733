// What a signed-in user sees who follows the link of an action from a page that was written before the user signed
// in again, in this tab or another: nothing is done, and a link does it with the user's present anchor. Only a page of
// the site can offer that link, so another site still cannot act for the user without the user's click.
#pragma once

#include "modules/web/producers/unProducer.h"

namespace velmarion {

// Answers in place of whatever the page answered.
void ShowOldLinkPage(TProducer& page);

}  // namespace velmarion
