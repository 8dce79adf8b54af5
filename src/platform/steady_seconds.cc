// The host's steady clock through std::chrono.
#include "platform/steady_seconds.h"

#include <chrono>

namespace tfion {

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tfion
