// Side boxes of a problem's pages.
#pragma once

#include "modules/web/producers/unProducer.h"

namespace velmarion {

void WriteProblemAdminBox(TProducer& page, const TProblem& problem, TListContext context);
// The way to the problem's discussion; a guest gets it only when there is something to read.
void WriteProblemVisitorBox(TProducer& page, const TProblem& problem);

}  // namespace velmarion
