// The --critical-point mode of `tfion eos`. Until it is built it refuses with one line,
// exit status 2, so that the option is read and documented meanwhile.
#include "command/eos_modes.h"

namespace tfion {

ExitStatus EosCriticalPointMode(const EosArguments& /*request*/, const BatchStreams& streams) {
  return RefuseEos(streams, "--critical-point is not available in this version yet");
}

}  // namespace tfion
