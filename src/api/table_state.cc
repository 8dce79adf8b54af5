// The universal table's doubles behind the public API, for a code's inner
// loop: the numbers checked, the cell's radius from the density, one lookup
// and its static reasons. Neither allocates nor throws, so the C interface
// and the Python module's vectorised loop call it as it is.
#include <cmath>

#include <tfion/cell.h>

#include "cell/cell_units.h"
#include "table/universal_cell.h"

namespace tfion {
namespace {

// 3 / (4 pi N_A a0^3): R^3 = this A / rho, R in bohr, A in g/mol, rho in g/cm^3.
const double kRadiusCubedPerVolume =
    static_cast<double>(3.0L / (4.0L * 3.141592653589793238462643383279502884L * kAvogadro *
                                kBohrCm * kBohrCm * kBohrCm));
const double kEvPerHartree = static_cast<double>(1.0L / kHartreeEv);

TableState Refused(Status status, const char* reason) {
  TableState state;
  state.status = status;
  state.reason = reason;
  return state;
}

}  // namespace

TableState TableCellOfRadius(double z, double radius, double temperatureEv) noexcept {
  if (!(z > 0.0) || !(radius > 0.0) || !(temperatureEv >= 0.0) || !std::isfinite(z) ||
      !std::isfinite(radius) || !std::isfinite(temperatureEv)) {
    return Refused(Status::kBadInput,
                   "Z, R and T must be finite numbers, Z and R above 0 and T at least 0");
  }
  const TableCell cell = LookupCell(z, radius, temperatureEv * kEvPerHartree);
  if (cell.status != TableStatus::kOk) return Refused(Status::kOutOfRange, cell.reason);
  TableState state;
  state.status = Status::kOk;
  state.radius = radius;
  state.mu = cell.mu, state.muError = cell.muError;
  state.zstar = cell.zstar, state.zstarError = cell.zstarError;
  state.pressure = cell.pressure, state.pressureError = cell.pressureError;
  state.energy = cell.energy, state.energyError = cell.energyError;
  state.freeEnergy = cell.freeEnergy, state.freeEnergyError = cell.freeEnergyError;
  state.entropy = cell.entropy, state.entropyError = cell.entropyError;
  return state;
}

TableState TableCellOfDensity(double z, double density, double molarMass,
                              double temperatureEv) noexcept {
  if (!(density > 0.0) || !(molarMass > 0.0) || !std::isfinite(density) ||
      !std::isfinite(molarMass)) {
    return Refused(Status::kBadInput,
                   "the density and the molar mass must be finite numbers above 0");
  }
  const double radius = std::cbrt(kRadiusCubedPerVolume * (molarMass / density));
  if (!(radius > 0.0) || !std::isfinite(radius)) {
    return Refused(Status::kOutOfRange, "the cell's radius lies beyond the range of doubles");
  }
  return TableCellOfRadius(z, radius, temperatureEv);
}

}  // namespace tfion
