// The plot of a table of the equation of state: its isotherms P(rho), one
// per temperature of the list, with the material's Hugoniot from its
// reference state up to the table's highest pressure drawn over them.
#include <algorithm>

#include "command/eos_modes.h"
#include "writers/atomic_file.h"
#include "writers/cell_plot.h"
#include "writers/eos_plot.h"

namespace tfion {

std::string CheckEosTablePlot(const EosArguments& request) {
  const std::size_t temperatures =
      CellValueList(request.temperature, request.linearTemperature).size();
  if (temperatures > kMaxCellPlotCurves) {
    return "--plot draws at most " + std::to_string(kMaxCellPlotCurves) +
           " isotherms: give --temperature fewer values";
  }
  return "";
}

std::string WriteEosTablePlot(const EosArguments& request, const std::vector<EosState>& states,
                              FileSystem& files) {
  const std::size_t count = CellValueList(request.temperature, request.linearTemperature).size();
  std::vector<EosIsotherm> isotherms(count);
  long double most = 0.0L;
  for (std::size_t i = 0; i < states.size(); ++i) {
    isotherms[i % count].push_back(states[i]);
    if (states[i].status == Status::kOk) most = std::max(most, states[i].pressure);
  }
  // The Hugoniot where the table reaches it; none where the material has no
  // reference state or the table no pressure above it.
  Hugoniot hugoniot;
  if (most > 0.0L) {
    HugoniotRequest shock = HugoniotRequestOf(request);
    shock.pressureMax = most;
    hugoniot = SolveHugoniot(shock);
  }
  const AtomicWriteResult written = WriteFileAtomically(
      files, request.plotPath, EosIsothermPlotSvg(isotherms, hugoniot), request.force);
  return written.status == AtomicWriteResult::Status::kWritten ? "" : written.message;
}

}  // namespace tfion
