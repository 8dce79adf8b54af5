// The lines are the correction's own size against what it corrects: a
// first-order term whose neglected second order is of its square is no
// longer a correction once it reaches a half. The share of E itself is no
// measure (E passes through zero, where any shift is large against it):
// it only keeps quiet the states where every share is small.
#include "cell/qe_validity.h"

#include <cmath>
#include <limits>

#include "cell/cell_solver.h"

namespace tfion {
namespace {

constexpr long double kQuiet = 0.005L;  // below this share everywhere: never a warning
constexpr long double kLine = 0.5L;
constexpr long double kPi = 3.141592653589793238462643383279502884L;
// Below this share of |E| the thermal energy is the degenerate gas's.
constexpr long double kDegenerate = 1e-6L;

}  // namespace

QeValidity JudgeCorrection(const CellResult& cell, const QeCorrection& q) {
  QeValidity v;
  v.pressureShare = q.deltaPressure / cell.pressure;
  v.energyShare = q.deltaEnergy / std::fabs(cell.energy);
  v.freeEnergyShare = q.deltaFreeEnergy / std::fabs(cell.freeEnergy);
  v.thermalShare = std::numeric_limits<long double>::quiet_NaN();
  if (std::fabs(v.pressureShare) < kQuiet && std::fabs(v.energyShare) < kQuiet &&
      std::fabs(v.freeEnergyShare) < kQuiet) {
    return v;
  }
  if (std::fabs(v.pressureShare) >= kLine) {
    v.verdict = QeVerdict::kPressure;
    return v;
  }
  if (!(cell.temperature > 0.0L)) return v;
  const CellResult cold = SolveAtomicCell(cell.z, cell.radius, 0.0L);
  if (cold.status != SolveStatus::kSolved) return v;
  const long double thermal = cell.energy - cold.energy;
  if (std::fabs(thermal) < kDegenerate * std::fabs(cell.energy)) {
    // A degenerate cell, whose thermal energy a difference would lose to
    // rounding: E(T) - E(0) = T S / 2 and, with Delta S = a T ln T + b T
    // (a = V / (3 pi), the exchange's), Delta E(T) - Delta E(0) =
    // T Delta S / 2 + a T^2 / 4.
    const long double volume = 4.0L * kPi / 3.0L * cell.radius * cell.radius * cell.radius;
    v.thermalShare = (q.deltaEntropy + volume * cell.temperature / (6.0L * kPi)) / cell.entropy;
  } else {
    const QeCorrection coldShift = CorrectCell(cold);
    if (coldShift.status != SolveStatus::kSolved) return v;
    v.thermalShare = (q.deltaEnergy - coldShift.deltaEnergy) / thermal;
  }
  if (!(std::fabs(v.thermalShare) < kLine)) v.verdict = QeVerdict::kThermal;
  return v;
}

}  // namespace tfion
