#pragma once

#include "modules/web/producers/unProducer.h"

namespace velmarion {

// A step: the watch that "pwid" names, with its user. Only that user and administrators get it.
[[nodiscard]] inline bool LoadOwnedWatch(TProducer& page, TProblemWatch& watch) {
  const bool owned = page.ReadId("pwid", watch.FID) && page.Step(page.Executor.ProblemWatchGetByID(watch)) &&
                     page.RequireOwner(watch.FAUTHORID);
  watch.Author->FID = watch.FAUTHORID;
  return owned && page.Step(page.Executor.UserGetByID(*watch.Author));
}

}  // namespace velmarion
