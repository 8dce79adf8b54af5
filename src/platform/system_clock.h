// The real clock: the host's local date and time of day, with hundredths
// taken from the sub-second part.
#pragma once

#include "platform/clock.h"

namespace tfion {

class SystemClock : public Clock {
 public:
  LocalTime Now() override;
};

}  // namespace tfion
