#pragma once

#include <stop_token>

#include "platform/unDateTime.h"

namespace velmarion {

// The time of day and the pauses of the background threads; tests pass their own. Any thread may call it.
class TClock {
 public:
  virtual ~TClock() = default;

  virtual TDateTime Now() const = 0;
  // Returns false, and early, when a stop is requested.
  virtual bool Pause(TTimeSpan span, const std::stop_token& stop) = 0;
};

TClock& SystemClock();

}  // namespace velmarion
