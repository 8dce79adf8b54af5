// The cell behind the public API: the input's reading and checks in the
// interface's units, the radius from the density (or the density from the radius), the
// cell solver's result copied into the public types with the units of the
// interface beside the atomic ones, and More's fit.
#include <tfion/cell.h>

#include <cmath>
#include <limits>
#include <string>

#include "api/guarded_call.h"
#include "cell/cell_range.h"
#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "cell/more_fit.h"
#include "core/blank_text.h"
#include "precise/decimal_number.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// "" when value is a finite number above 0 (or 0 too, with zeroAllowed).
std::string Refusal(const char* name, long double value, bool zeroAllowed = false) {
  if (!std::isfinite(value)) return std::string(name) + " must be a finite number";
  if (zeroAllowed ? value < 0.0L : !(value > 0.0L)) {
    return std::string(name) + (zeroAllowed ? " must not be below 0" : " must be greater than 0");
  }
  return "";
}

std::string InputProblem(const CellInput& input) {
  std::string reason = Refusal("Z", input.z);
  if (!reason.empty()) return reason;
  if (input.size == CellSize::kDensity) {
    if (input.radius != 0.0L) return "a cell given by its density takes no radius";
    reason = Refusal("the density", input.density);
    if (reason.empty()) reason = Refusal("the molar mass", input.molarMass);
  } else if (input.size == CellSize::kRadius) {
    if (input.density != 0.0L) return "a cell given by its radius takes no density";
    reason = Refusal("the radius", input.radius);
    // A molar mass is optional here, but a given one must be good.
    if (reason.empty() && input.molarMass != 0.0L) {
      reason = Refusal("the molar mass", input.molarMass);
    }
  } else {
    return "the cell's size must be given by its density or by its radius";
  }
  if (reason.empty()) reason = Refusal("the temperature", input.temperature, true);
  return reason;
}

Status PublicStatus(CellStatus status) {
  switch (status) {
    case CellStatus::kSolved:
      return Status::kOk;
    case CellStatus::kBadInput:
      return Status::kBadInput;
    case CellStatus::kUnresolved:
      return Status::kNoSolution;
  }
  return Status::kNoSolution;
}

// The state asked for, in both sets of units, before it is solved.
CellState Asked(const CellInput& input) {
  CellState state;
  state.z = input.z;
  state.size = input.size;
  state.temperatureEv = input.temperature;
  state.temperature = input.temperature / kHartreeEv;
  const bool massGiven = input.molarMass != 0.0L;
  state.molarMass = massGiven ? input.molarMass : kNaN;
  if (input.size == CellSize::kDensity) {
    state.density = input.density;
    state.radius = CellRadiusFromDensity(input.density, input.molarMass);
  } else {
    state.radius = input.radius;
    state.density = massGiven ? DensityFromCellRadius(input.radius, input.molarMass) : kNaN;
  }
  return state;
}

// The input's rules, then the range the solver covers: a state outside it
// is refused before any work, as a range refusal.
std::string Problem(const CellInput& input) {
  std::string reason = InputProblem(input);
  if (!reason.empty()) return reason;
  const CellState asked = Asked(input);
  const bool byDensity = input.size == CellSize::kDensity;
  return CellRangeRefusal({asked.z, asked.radius, asked.temperatureEv,
                           byDensity ? asked.density : kNaN, asked.molarMass});
}

void CopyQuantities(const CellResult& cell, CellState& state) {
  const CellErrors& e = cell.error;
  state.lengthScale = cell.lengthScale;
  state.x0 = cell.x0;
  state.mu = {cell.mu, e.mu};
  state.zstar = {cell.zstar, e.zstar};
  state.pressure = {cell.pressure, e.pressure};
  const long double gpa = GpaPerAtomicPressure();
  state.pressureGpa = {cell.pressure * gpa, e.pressure * gpa};
  state.kineticEnergy = cell.kineticEnergy;
  state.potentialEnergy = cell.potentialEnergy;
  state.energy = {cell.energy, e.energy};
  state.freeEnergy = {cell.freeEnergy, e.freeEnergy};
  state.entropy = {cell.entropy, e.entropy};
  state.electrons = {cell.electrons, e.electrons};
  state.relativeError = cell.relativeError;
  state.shots = cell.shots;
}

}  // namespace

InputCheck CheckCell(const CellInput& input) noexcept {
  return GuardedCall<InputCheck>([&] {
    std::string reason = Problem(input);
    if (reason.empty()) return InputCheck{};
    return InputCheck{Status::kBadInput, std::move(reason)};
  });
}

CellState SolveCell(const CellInput& input) noexcept {
  return GuardedCall<CellState>([&] {
    CellState state;
    state.reason = Problem(input);
    if (!state.reason.empty()) return state;
    state = Asked(input);
    const CellResult cell = SolveCell(state.z, state.radius, state.temperature);
    state.status = PublicStatus(cell.status);
    state.reason = cell.reason;
    if (state.status != Status::kOk) return state;
    CopyQuantities(cell, state);
    if (std::isfinite(state.density)) {
      state.zstarMoreFit =
          MoreIonization(state.z, state.density, state.molarMass, state.temperatureEv);
    } else {
      state.zstarMoreFit = kNaN;
    }
    return state;
  });
}

InputCheck ReadCellNumber(std::string_view name, std::string_view text,
                          long double* value) noexcept {
  return GuardedCall<InputCheck>([&] {
    const std::string number(TrimBlanks(text));
    long double read = 0.0L;
    if (!ParseDecimal(number, &read)) {
      return InputCheck{Status::kBadInput,
                        std::string(name) + " is not a number: " + QuoteInput(text)};
    }
    std::string tooSmall = UnderflowReason(name, number);
    if (!tooSmall.empty()) return InputCheck{Status::kBadInput, std::move(tooSmall)};
    *value = read;
    return InputCheck{};
  });
}

MoreFitResult MoreFit(const CellInput& input) noexcept {
  return GuardedCall<MoreFitResult>([&] {
    MoreFitResult fit;
    fit.reason = InputProblem(input);  // a formula: the solver's range does not bound it
    if (fit.reason.empty() && input.molarMass == 0.0L) {
      fit.reason = "More's fit needs the molar mass";
    }
    if (!fit.reason.empty()) return fit;
    const CellState state = Asked(input);
    fit.zstar = MoreIonization(state.z, state.density, state.molarMass, state.temperatureEv);
    fit.status = std::isfinite(fit.zstar) ? Status::kOk : Status::kNoSolution;
    if (fit.status != Status::kOk) fit.reason = "the fit lies beyond the range of extended numbers";
    return fit;
  });
}

}  // namespace tfion
