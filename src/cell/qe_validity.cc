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
// Beyond this mu / T the thermal energies are the degenerate gas's.
constexpr long double kDegenerate = 1e3L;
constexpr long double kShareTolerance = 1e-6L;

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
  const long double volume = 4.0L * kPi / 3.0L * cell.radius * cell.radius * cell.radius;
  // In a degenerate cell: E(T) - E(0) = T S / 2 and, with Delta S = a T ln T
  // + b T (a = V / (3 pi), the exchange's), Delta E(T) - Delta E(0) =
  // T Delta S / 2 + a T^2 / 4, each to (T / mu)^2.
  auto degenerate = [&] {
    return (q.deltaEntropy + volume * cell.temperature / (6.0L * kPi)) / cell.entropy;
  };
  if (cell.mu > kDegenerate * cell.temperature) {
    v.thermalShare = degenerate();
  } else {
    const CellResult cold = SolveAtomicCell(cell.z, cell.radius, 0.0L);
    if (cold.status != SolveStatus::kSolved) return v;
    const long double thermal = cell.energy - cold.energy;
    // Two digits of the share are all the verdict needs.
    const QeCorrection coldShift = CorrectCell(cold, {kShareTolerance});
    if (coldShift.status != SolveStatus::kSolved) return v;
    v.thermalShare = (q.deltaEnergy - coldShift.deltaEnergy) / thermal;
  }
  if (!(std::fabs(v.thermalShare) < kLine)) v.verdict = QeVerdict::kThermal;
  return v;
}

}  // namespace tfion
