// The part of a form that sets a problem's limits, both to write it and to read what it sends.
#pragma once

#include "modules/web/markup/unForm.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {

void AddLimitRows(TForm& form, const TLocalMarkup& markup, const TProblem& problem);
// A limit that is not a number takes its default.
void ReadLimits(const TProducer& page, TProblem& problem);

}  // namespace velmarion
