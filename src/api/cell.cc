// The cell behind the public API: the request's rules (cell_rules.h), the
// radius from the density (or the density from the radius), the cell
// solver's result copied into the public types with the units of the
// interface beside the atomic ones, and More's fit.
#include <tfion/cell.h>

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

namespace tfion {
namespace {

// Checks a cell's input, completes the state it describes, solves it and copies the answer into
// the public types. CheckCell, SolveCell and MoreFit share Problem as their gate, and Asked runs
// only on input that passed it, deriving the radius from the density or the reverse. SolveCell
// then calls the cell solver, while MoreFit goes straight from the state to the fit. NaN marks a
// quantity that cannot be formed, such as the density of a cell given by radius without a molar
// mass.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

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
