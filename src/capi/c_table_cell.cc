// The universal table's cell from C: TableCellOf* called as they are, their
// doubles copied into the C struct and their static reason handed out, so
// the call allocates nothing and needs no guard.
#include <tfion/c.h>
#include <tfion/cell.h>

#include "capi/c_call.h"

namespace tfion {
namespace {

tfion_estimate Absolute(double value, double error) noexcept {
  return tfion_estimate{value, error, TFION_ABSOLUTE};
}

int TableInC(const TableState& state, tfion_table_cell* cell, const char** reason) noexcept {
  if (reason != nullptr) *reason = state.reason;
  if (state.status == Status::kOk && cell != nullptr) {
    cell->radius = state.radius;
    cell->mu = Absolute(state.mu, state.muError);
    cell->zstar = Absolute(state.zstar, state.zstarError);
    cell->pressure = Absolute(state.pressure, state.pressureError);
    cell->energy = Absolute(state.energy, state.energyError);
    cell->free_energy = Absolute(state.freeEnergy, state.freeEnergyError);
    cell->entropy = Absolute(state.entropy, state.entropyError);
  }
  return CStatus(state.status);
}

}  // namespace
}  // namespace tfion

extern "C" {

int tfion_table_cell_density(double z, double density, double molar_mass, double temperature_ev,
                             tfion_table_cell* cell, const char** reason) noexcept {
  return tfion::TableInC(tfion::TableCellOfDensity(z, density, molar_mass, temperature_ev), cell,
                         reason);
}

int tfion_table_cell_radius(double z, double radius, double temperature_ev, tfion_table_cell* cell,
                            const char** reason) noexcept {
  return tfion::TableInC(tfion::TableCellOfRadius(z, radius, temperature_ev), cell, reason);
}

}  // extern "C"
