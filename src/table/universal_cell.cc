// A stand-in for the universal table while it is built: each lookup solves
// the cell, so that the callers of LookupCell can be wired and tested
// against the solver's own values meanwhile.
#include "table/universal_cell.h"

#include <cmath>

#include "cell/cell_solver.h"

namespace tfion {

TableCell LookupCell(double z, double radius, double temperature) noexcept {
  TableCell out;
  if (!(z > 0.0) || !(radius > 0.0) || !(temperature >= 0.0) || !std::isfinite(z) ||
      !std::isfinite(radius) || !std::isfinite(temperature)) {
    out.reason = "Z, R and T must be finite, Z and R above 0 and T at least 0";
    return out;
  }
  try {
    const CellResult cell =
        SolveAtomicCell(static_cast<long double>(z), static_cast<long double>(radius),
                        static_cast<long double>(temperature));
    if (cell.status != SolveStatus::kSolved) {
      out.status = TableStatus::kOutOfRange;
      out.reason = "the state lies outside the table";
      return out;
    }
    out.status = TableStatus::kOk;
    out.mu = static_cast<double>(cell.mu), out.muError = static_cast<double>(cell.error.mu);
    out.zstar = static_cast<double>(cell.zstar);
    out.zstarError = static_cast<double>(cell.error.zstar);
    out.pressure = static_cast<double>(cell.pressure);
    out.pressureError = static_cast<double>(cell.error.pressure);
    out.energy = static_cast<double>(cell.energy);
    out.energyError = static_cast<double>(cell.error.energy);
    out.freeEnergy = static_cast<double>(cell.freeEnergy);
    out.freeEnergyError = static_cast<double>(cell.error.freeEnergy);
    out.entropy = static_cast<double>(cell.entropy);
    out.entropyError = static_cast<double>(cell.error.entropy);
  } catch (...) {
    out.status = TableStatus::kOutOfRange;
    out.reason = "the state lies outside the table";
  }
  return out;
}

}  // namespace tfion
