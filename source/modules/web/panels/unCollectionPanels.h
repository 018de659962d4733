// Side boxes of contests, sections and volumes.
#pragma once

#include "modules/web/producers/unProducer.h"

namespace velmarion {

// Where a problem goes that is created in a contest or a volume.
constexpr int DefaultSectionId = 1;

void WriteCollectionListAdminBox(TProducer& page, const TCollectionKind& kind);
void WriteCollectionAdminBox(TProducer& page, const TCollectionKind& kind, const TCollection& collection);
// The way to the collection's discussion; a guest gets it only when there is something to read.
void WriteCollectionVisitorBox(TProducer& page, const TCollectionKind& kind, const TCollection& collection);

void WriteContestTimeBox(TProducer& page, const TContest& contest);
// The neighbours of `shown` among `problems`, the list that it was reached from.
void WriteCollectionProblemsBox(TProducer& page, const TProblemsPack& problems, TListContext context,
                                const TProblem& shown);

}  // namespace velmarion
