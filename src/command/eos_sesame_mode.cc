// The --sesame mode of `tfion eos`. Until it is built it refuses with one line,
// exit status 2, so that the option is read and documented meanwhile.
#include "command/eos_modes.h"

namespace tfion {

ExitStatus EosSesameMode(const EosArguments& /*request*/, FileSystem& /*files*/,
                         const BatchStreams& streams) {
  return RefuseEos(streams, "--sesame is not available in this version yet");
}

}  // namespace tfion
