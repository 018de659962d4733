// Side boxes of the forums, and the site's standing notices.
#pragma once

#include "modules/web/producers/unProducer.h"

namespace velmarion {

void WriteTopicAdminBox(TProducer& page, const TTopic& topic);

// Says that a contest keeps some things hidden.
void WriteContestNoticeBox(TProducer& page);
void WriteFeedbackBox(TProducer& page);
void WriteNewProblemsBox(TProducer& page);
// Points a newcomer to the help.
void WriteTrailingSideBox(TProducer& page);

}  // namespace velmarion
