// The cell behind the public API: the request's rules (cell_rules.h), the
// radius from the density (or the density from the radius), the cell
// solver's result (or the universal table's) copied into the public types
// with the units of the interface beside the atomic ones, and More's fit.
#include <tfion/cell.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "api/cell_rules.h"
#include "api/guarded_call.h"
#include "api/public_status.h"
#include "api/request_reading.h"
#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "cell/more_fit.h"
#include "cell/qe_correction.h"
#include "cell/qe_validity.h"
#include "core/length_constant.h"
#include "table/universal_cell.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The state asked for, in both sets of units, before it is solved.
CellState Asked(const CellRead& read) {
  CellState state;
  state.z = read.z;
  state.size = read.size;
  // A temperature of -0 is the zero, echoed unsigned wherever it is shown.
  const long double temperature = read.temperature == 0.0L ? 0.0L : read.temperature;
  state.temperatureEv = temperature;
  state.temperature = temperature / kHartreeEv;
  state.molarMass = read.massGiven ? read.molarMass : kNaN;
  if (read.size == CellSize::kDensity) {
    state.density = read.density;
    state.radius = CellRadiusFromDensity(read.density, read.molarMass);
  } else {
    state.radius = read.radius;
    state.density = read.massGiven ? DensityFromCellRadius(read.radius, read.molarMass) : kNaN;
  }
  return state;
}

void CopyQuantities(const CellResult& cell, CellState& state) {
  const CellErrors& e = cell.error;
  state.lengthScale = cell.lengthScale;
  state.x0 = cell.x0;
  state.mu = AbsoluteEstimate(cell.mu, e.mu);
  state.zstar = AbsoluteEstimate(cell.zstar, e.zstar);
  state.pressure = AbsoluteEstimate(cell.pressure, e.pressure);
  const long double gpa = GpaPerAtomicPressure();
  state.pressureGpa = AbsoluteEstimate(cell.pressure * gpa, e.pressure * gpa);
  state.kineticEnergy = cell.kineticEnergy;
  state.potentialEnergy = cell.potentialEnergy;
  state.energy = AbsoluteEstimate(cell.energy, e.energy);
  state.freeEnergy = AbsoluteEstimate(cell.freeEnergy, e.freeEnergy);
  state.entropy = AbsoluteEstimate(cell.entropy, e.entropy);
  state.electrons = AbsoluteEstimate(cell.electrons, e.electrons);
  state.relativeError = cell.relativeError;
  state.shots = cell.shots;
}

// The table's cell in the public types. The table gives mu, Z*, P, E, F
// and S; the kinetic and potential energies follow from the virial theorem
// of the cell, 2 K + U = 3 P V, exactly as the solver's do. It counts no
// electrons (NaN) and shoots nothing. The relative error is the largest of
// the bounds against max(|q|, floor), the floors the table's own.
// A double of the table as the extended value the public state holds (exact).
long double Wide(double x) { return static_cast<long double>(x); }

void CopyTable(const TableCell& table, CellState& state) {
  const long double z = state.z;
  state.lengthScale = LengthConstant() / std::cbrt(z);
  state.x0 = state.radius / state.lengthScale;
  state.mu = AbsoluteEstimate(Wide(table.mu), Wide(table.muError));
  state.zstar = AbsoluteEstimate(Wide(table.zstar), Wide(table.zstarError));
  state.pressure = AbsoluteEstimate(Wide(table.pressure), Wide(table.pressureError));
  const long double gpa = GpaPerAtomicPressure();
  state.pressureGpa = AbsoluteEstimate(Wide(table.pressure) * gpa, Wide(table.pressureError) * gpa);
  state.energy = AbsoluteEstimate(Wide(table.energy), Wide(table.energyError));
  state.freeEnergy = AbsoluteEstimate(Wide(table.freeEnergy), Wide(table.freeEnergyError));
  state.entropy = AbsoluteEstimate(Wide(table.entropy), Wide(table.entropyError));
  const long double r = state.radius;
  const long double threePv = 4.0L * kPi * r * r * r * state.pressure.value;
  state.kineticEnergy = threePv - state.energy.value;
  state.potentialEnergy = 2.0L * state.energy.value - threePv;
  state.electrons = AbsoluteEstimate(kNaN, kNaN);
  const long double z43 = z * std::cbrt(z), z73 = z43 * z;
  auto relative = [](long double error, long double value, long double floor) {
    return error / std::max(std::fabs(value), floor);
  };
  state.relativeError =
      std::max({relative(Wide(table.muError), Wide(table.mu), z43),
                relative(Wide(table.zstarError), Wide(table.zstar), 0.0L),
                relative(Wide(table.pressureError), Wide(table.pressure), 0.0L),
                relative(Wide(table.energyError), Wide(table.energy), z73),
                relative(Wide(table.freeEnergyError), Wide(table.freeEnergy), z73),
                relative(Wide(table.entropyError), Wide(table.entropy), z)});
  state.shots = 0;
}

// The cell from the universal table: the rules, then one lookup, which
// refuses a state outside the table.
CellState TableCellRequest(const CellRequest& cell, const CellNames& names) {
  CellRead read;
  const InputCheck check = ReadCellRequest(cell, names, &read);
  CellState state;
  if (check.status == Status::kOk) state = Asked(read);
  const TableCell table =
      check.status == Status::kOk
          ? LookupCell(static_cast<double>(state.z), static_cast<double>(state.radius),
                       static_cast<double>(state.temperature))
          : TableCell();
  if (check.status != Status::kOk || table.status != TableStatus::kOk) {
    CellState refused;
    refused.status = check.status != Status::kOk ? check.status : Status::kOutOfRange;
    refused.reason = check.status != Status::kOk ? check.reason : std::string(table.reason);
    return refused;
  }
  state.status = Status::kOk;
  CopyTable(table, state);
  return state;
}

// A share as the warning shows it: two significant digits.
std::string ShareText(long double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2Lg", share);
  return text;
}

std::string WarningText(const QeValidity& v) {
  const char* head = "the quantum and exchange correction is not small here (";
  const char* tail = "): a first-order shift, not to be trusted as a small one";
  switch (v.verdict) {
    case QeVerdict::kPressure:
      return head + ("Delta P / P = " + ShareText(v.pressureShare)) + tail;
    case QeVerdict::kThermal:
      return head + ("its share of E(T) - E(0) is " + ShareText(v.thermalShare)) + tail;
    case QeVerdict::kSmall:
      break;
  }
  return "";
}

// The correction of the solved cell into the state, or the status and
// reason why there is none.
void AddCorrection(const CellResult& solved, CellState& state) {
  const QeCorrection q = CorrectCell(solved);
  if (q.status != SolveStatus::kSolved) {
    state.status = PublicStatus(q.status);
    state.reason = q.reason;
    return;
  }
  const long double gpa = GpaPerAtomicPressure();
  const CellErrors& e = solved.error;
  CellCorrection& d = state.delta;
  d.mu = AbsoluteEstimate(q.deltaMu, q.errorMu);
  d.pressure = AbsoluteEstimate(q.deltaPressure, q.errorPressure);
  d.pressureGpa = AbsoluteEstimate(q.deltaPressure * gpa, q.errorPressure * gpa);
  d.energy = AbsoluteEstimate(q.deltaEnergy, q.errorEnergy);
  d.freeEnergy = AbsoluteEstimate(q.deltaFreeEnergy, q.errorFreeEnergy);
  d.entropy = AbsoluteEstimate(q.deltaEntropy, q.errorEntropy);
  CellCorrection& w = state.withDelta;
  w.mu = AbsoluteEstimate(solved.mu + q.deltaMu, e.mu + q.errorMu);
  w.pressure = AbsoluteEstimate(solved.pressure + q.deltaPressure, e.pressure + q.errorPressure);
  w.pressureGpa = AbsoluteEstimate(w.pressure.value * gpa, w.pressure.error * gpa);
  w.energy = AbsoluteEstimate(solved.energy + q.deltaEnergy, e.energy + q.errorEnergy);
  w.freeEnergy =
      AbsoluteEstimate(solved.freeEnergy + q.deltaFreeEnergy, e.freeEnergy + q.errorFreeEnergy);
  w.entropy = AbsoluteEstimate(solved.entropy + q.deltaEntropy, e.entropy + q.errorEntropy);
  state.corrected = true;
  state.warning = WarningText(JudgeCorrection(solved, q));
}

// The work of SolveCell, which GuardedCall runs.
CellState SolveCellRequest(const CellRequest& cell, const CellNames& names) {
  CellRead read;
  CellState fromTable;
  if (cell.method == CellMethod::kTable && cell.corrections) {
    CellState refused;
    refused.status = Status::kBadInput;
    refused.reason = "the table gives no quantum and exchange correction: the solver does";
    return refused;
  }
  if (cell.method == CellMethod::kTable) {
    fromTable = TableCellRequest(cell, names);
    if (fromTable.status != Status::kOk) return fromTable;
    fromTable.zstarMoreFit = std::isfinite(fromTable.density)
                                 ? MoreIonization(fromTable.z, fromTable.density,
                                                  fromTable.molarMass, fromTable.temperatureEv)
                                 : kNaN;
    return fromTable;
  }
  const InputCheck check = ReadCellState(cell, names, &read);
  if (check.status != Status::kOk) {
    CellState refused;
    refused.status = check.status;
    refused.reason = check.reason;
    return refused;
  }
  CellState state = Asked(read);
  const CellResult solved = SolveAtomicCell(state.z, state.radius, state.temperature);
  state.status = PublicStatus(solved.status);
  state.reason = solved.reason;
  if (state.status != Status::kOk) return state;
  CopyQuantities(solved, state);
  if (cell.corrections) {
    AddCorrection(solved, state);
    if (state.status != Status::kOk) return state;
  }
  if (std::isfinite(state.density)) {
    state.zstarMoreFit =
        MoreIonization(state.z, state.density, state.molarMass, state.temperatureEv);
  } else {
    state.zstarMoreFit = kNaN;
  }
  return state;
}

// The work of ReadCellNumber, which GuardedCall runs.
InputCheck ReadCellText(std::string_view name, std::string_view text, long double* value) {
  long double read = 0.0L;
  std::string reason = ReadNumberValue(TextNumber(text), name, &read);
  if (!reason.empty()) return InputCheck{Status::kBadInput, std::move(reason)};
  *value = read == 0.0L ? 0.0L : read;  // "-0" is the zero, which has no sign
  return InputCheck{};
}

// The work of MoreFit, which GuardedCall runs.
MoreFitResult FitMore(const CellRequest& cell, const CellNames& names) {
  MoreFitResult fit;
  CellRead read;
  // A formula: the solver's range does not bound it.
  const InputCheck check = ReadCellRequest(cell, names, &read);
  fit.status = check.status;
  fit.reason = check.reason;
  if (fit.status == Status::kOk && !read.massGiven) {
    fit.status = Status::kBadInput;
    fit.reason = "More's fit needs " + std::string(names.molarMass);
  }
  if (fit.status != Status::kOk) return fit;
  const CellState state = Asked(read);
  fit.zstar = MoreIonization(state.z, state.density, state.molarMass, state.temperatureEv);
  fit.status = std::isfinite(fit.zstar) ? Status::kOk : Status::kOverflow;
  if (fit.status != Status::kOk) fit.reason = "the fit lies beyond the range of extended numbers";
  return fit;
}

}  // namespace

CellState SolveCell(const CellRequest& cell, const CellNames& names) noexcept {
  return GuardedCall(SolveCellRequest, cell, names);
}

InputCheck ReadCellNumber(std::string_view name, std::string_view text,
                          long double* value) noexcept {
  return GuardedCall(ReadCellText, name, text, value);
}

MoreFitResult MoreFit(const CellRequest& cell, const CellNames& names) noexcept {
  return GuardedCall(FitMore, cell, names);
}

}  // namespace tfion
