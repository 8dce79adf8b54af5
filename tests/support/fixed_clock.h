// A clock that always shows the same moment, so that the results file's
// title line can be checked byte for byte.
#pragma once

#include "platform/clock.h"

namespace tfion {

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime time) : time_(time) {}
  LocalTime Now() override { return time_; }

 private:
  LocalTime time_;
};

}  // namespace tfion
