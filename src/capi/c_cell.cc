// The cell, its correction and More's fit from C: the C arguments made into
// the C++ input (a NaN molar mass beside a radius is none given) and
// SolveCell's state copied into the C structs.
#include <tfion/c.h>
#include <tfion/cell.h>

#include <cmath>

#include "capi/c_call.h"
#include "capi/c_fields.h"

namespace tfion {
namespace {

template <typename CCell>
int CellInC(const CellRequest& input, CCell* cell, char* reason, std::size_t size) noexcept {
  return CCall(reason, size, [&] {
    const CellState state = SolveCell(input);
    if (state.status == Status::kOk && cell != nullptr) CopyCell(state, cell);
    return Finish(state.status, state.reason, reason, size);
  });
}

// The same with the correction: its shifts and totals and the warning.
template <typename CCell, typename CCorrection>
int CorrectedCellInC(CellRequest input, CCell* cell, CCorrection* correction, char* warning,
                     std::size_t warningSize, char* reason, std::size_t size) noexcept {
  return CCall(reason, size, [&] {
    input.corrections = true;
    const CellState state = SolveCell(input);
    if (state.status == Status::kOk) {
      if (cell != nullptr) CopyCell(state, cell);
      if (correction != nullptr) CopyCorrection(state, correction);
      WriteReason(state.warning, warning, warningSize);
    }
    return Finish(state.status, state.reason, reason, size);
  });
}

// A request by radius, with a molar mass unless it is NaN (C has no
// optional: NaN is "none given").
CellRequest RadiusRequest(long double z, long double radius, long double temperatureEv,
                          long double molarMass) {
  return std::isnan(molarMass) ? CellOfRadius(z, radius, temperatureEv)
                               : CellOfRadius(z, radius, temperatureEv, molarMass);
}

// The cell of radius R, with a molar mass unless it is NaN.
template <typename CCell>
int RadiusCellInC(long double z, long double radius, long double temperatureEv,
                  long double molarMass, CCell* cell, char* reason, std::size_t size) noexcept {
  return CellInC(RadiusRequest(z, radius, temperatureEv, molarMass), cell, reason, size);
}

template <typename Number>
int MoreFitInC(long double z, long double density, long double molarMass, long double temperatureEv,
               Number* zstar, char* reason, std::size_t size) noexcept {
  return CCall(reason, size, [&] {
    const MoreFitResult fit = MoreFit(CellOfDensity(z, density, molarMass, temperatureEv));
    if (fit.status == Status::kOk && zstar != nullptr) *zstar = static_cast<Number>(fit.zstar);
    return Finish(fit.status, fit.reason, reason, size);
  });
}

}  // namespace
}  // namespace tfion

extern "C" {

int tfion_cell_density(double z, double density, double molar_mass, double temperature_ev,
                       tfion_cell* cell, char* reason, size_t reason_size) noexcept {
  using tfion::Wide;
  return tfion::CellInC(
      tfion::CellOfDensity(Wide(z), Wide(density), Wide(molar_mass), Wide(temperature_ev)), cell,
      reason, reason_size);
}

int tfion_cell_density_l(long double z, long double density, long double molar_mass,
                         long double temperature_ev, tfion_cell_l* cell, char* reason,
                         size_t reason_size) noexcept {
  return tfion::CellInC(tfion::CellOfDensity(z, density, molar_mass, temperature_ev), cell, reason,
                        reason_size);
}

int tfion_cell_radius(double z, double radius, double temperature_ev, double molar_mass,
                      tfion_cell* cell, char* reason, size_t reason_size) noexcept {
  using tfion::Wide;
  return tfion::RadiusCellInC(Wide(z), Wide(radius), Wide(temperature_ev), Wide(molar_mass), cell,
                              reason, reason_size);
}

int tfion_cell_radius_l(long double z, long double radius, long double temperature_ev,
                        long double molar_mass, tfion_cell_l* cell, char* reason,
                        size_t reason_size) noexcept {
  return tfion::RadiusCellInC(z, radius, temperature_ev, molar_mass, cell, reason, reason_size);
}

int tfion_more_fit(double z, double density, double molar_mass, double temperature_ev,
                   double* zstar, char* reason, size_t reason_size) noexcept {
  using tfion::Wide;
  return tfion::MoreFitInC(Wide(z), Wide(density), Wide(molar_mass), Wide(temperature_ev), zstar,
                           reason, reason_size);
}

int tfion_more_fit_l(long double z, long double density, long double molar_mass,
                     long double temperature_ev, long double* zstar, char* reason,
                     size_t reason_size) noexcept {
  return tfion::MoreFitInC(z, density, molar_mass, temperature_ev, zstar, reason, reason_size);
}

int tfion_cell_density_corrected(double z, double density, double molar_mass, double temperature_ev,
                                 tfion_cell* cell, tfion_cell_correction* correction, char* warning,
                                 size_t warning_size, char* reason, size_t reason_size) noexcept {
  using tfion::Wide;
  return tfion::CorrectedCellInC(
      tfion::CellOfDensity(Wide(z), Wide(density), Wide(molar_mass), Wide(temperature_ev)), cell,
      correction, warning, warning_size, reason, reason_size);
}

int tfion_cell_density_corrected_l(long double z, long double density, long double molar_mass,
                                   long double temperature_ev, tfion_cell_l* cell,
                                   tfion_cell_correction_l* correction, char* warning,
                                   size_t warning_size, char* reason, size_t reason_size) noexcept {
  return tfion::CorrectedCellInC(tfion::CellOfDensity(z, density, molar_mass, temperature_ev), cell,
                                 correction, warning, warning_size, reason, reason_size);
}

int tfion_cell_radius_corrected(double z, double radius, double temperature_ev, double molar_mass,
                                tfion_cell* cell, tfion_cell_correction* correction, char* warning,
                                size_t warning_size, char* reason, size_t reason_size) noexcept {
  using tfion::Wide;
  return tfion::CorrectedCellInC(
      tfion::RadiusRequest(Wide(z), Wide(radius), Wide(temperature_ev), Wide(molar_mass)), cell,
      correction, warning, warning_size, reason, reason_size);
}

int tfion_cell_radius_corrected_l(long double z, long double radius, long double temperature_ev,
                                  long double molar_mass, tfion_cell_l* cell,
                                  tfion_cell_correction_l* correction, char* warning,
                                  size_t warning_size, char* reason, size_t reason_size) noexcept {
  return tfion::CorrectedCellInC(tfion::RadiusRequest(z, radius, temperature_ev, molar_mass), cell,
                                 correction, warning, warning_size, reason, reason_size);
}

}  // extern "C"
