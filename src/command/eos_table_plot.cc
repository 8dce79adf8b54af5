// The plot of a table of the equation of state: isotherms P(rho) with the
// Hugoniot. Until it is built, --plot with a table is refused before the
// work (exit status 2).
#include "command/eos_modes.h"

namespace tfion {

std::string CheckEosTablePlot(const EosArguments& /*request*/) {
  return "--plot of a table is not available in this version yet";
}

std::string WriteEosTablePlot(const EosArguments& /*request*/,
                              const std::vector<EosState>& /*states*/, FileSystem& /*files*/) {
  return "--plot of a table is not available in this version yet";
}

}  // namespace tfion
