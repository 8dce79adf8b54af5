// A steady clock in seconds, for timing long work (the progress line); it
// never goes back when the system's time of day is set.
#pragma once

namespace tfion {

// Seconds from an arbitrary start, on the host's steady clock.
double SteadySeconds();

}  // namespace tfion
