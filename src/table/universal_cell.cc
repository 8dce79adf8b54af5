// The lookup: the cell's scaled coordinates x0 = R Z^(1/3) / b0 and
// tau = b0 T / Z^(4/3), the patch holding (ln x0, ln tau), its Chebyshev
// sums, and the scaling back to Z: mu by Z^(4/3), Z* by Z, F, E and T S by
// Z^(7/3), P V by Z^(7/3). Each bound is the patch's measured relative error
// times max(|q|, floor) in the same scale.
#include "table/universal_cell.h"

#include <cmath>

#include "table/table_series.h"
#include "table/universal_table_data.h"

namespace tfion {
namespace {

constexpr double kB0 = 0.88534137700011356;  // (1/2)(3 pi / 4)^(2/3)
constexpr double kFourPiOverThree = 4.1887902047863910;
// The floors of the bounds in the scaled cell: mu in Z^(4/3), E and F in
// Z^(7/3), S in Z; Z* and P are relative throughout.
constexpr double kFloor[kQCount] = {1.0, 0.0, 0.0, 1.0, 1.0, 1.0};

TableCell Refused(TableStatus status, const char* reason) {
  TableCell out;
  out.status = status;
  out.reason = reason;
  return out;
}

// The patch's bound on quantity q of scaled value v, in units of scale.
inline double Bound(const double* bound, TableQuantity q, double v, double scale) {
  const double size = std::fabs(v);
  return bound[q] * (size > kFloor[q] ? size : kFloor[q]) * scale;
}

// The cell of index i in [0, count) that holds w (in units of the cells),
// and w's place in it on [-1, 1].
inline int Part(double w, int count, double* local) {
  int part = static_cast<int>(w);
  part = part < 0 ? 0 : (part >= count ? count - 1 : part);
  *local = 2.0 * (w - part) - 1.0;
  return part;
}

}  // namespace

TableCell LookupCell(double z, double radius, double temperature) noexcept {
  if (!(z > 0.0) || !(radius > 0.0) || !(temperature >= 0.0) || !std::isfinite(z) ||
      !std::isfinite(radius) || !std::isfinite(temperature))
    return Refused(TableStatus::kBadInput,
                   "Z, R and T must be finite, Z and R above 0 and T at least 0");
  const UniversalTable table = EmbeddedTable();
  if (!table.valid)
    return Refused(TableStatus::kOutOfRange, "the table's data do not match this build");
  const double z13 = std::cbrt(z), z43 = z * z13, z73 = z43 * z;
  const double x0 = radius * z13 * (1.0 / kB0);
  if (!(x0 >= kTableX0Min))
    return Refused(TableStatus::kOutOfRange,
                   "R Z^(1/3) / 0.8853 lies below the table's 0.0727 (a denser cell)");
  if (!(x0 <= kTableX0Max))
    return Refused(TableStatus::kOutOfRange,
                   "R Z^(1/3) / 0.8853 lies above the table's 5510 (a more dilute cell)");
  const double u = std::log(x0);
  const double inverseVolume = 1.0 / (kFourPiOverThree * radius * radius * radius);
  TableCell out;
  out.status = TableStatus::kOk;
  ScaledCell c;
  const double* bound;
  if (temperature == 0.0) {
    double xi;
    const int i = Part((u - kTableColdFirst) * (1.0 / kTableColdStep), kTableColdCount, &xi);
    const ColdPatch& p = table.cold[i];
    c = SumColdPatch(p, xi, 1.0 / kTableColdStep);
    bound = p.bound;
  } else {
    const double tau = kB0 * temperature / z43;
    if (!(tau >= kTableTauMin))
      return Refused(
          TableStatus::kOutOfRange,
          "0.8853 T / Z^(4/3), T in hartree, lies below the table's 5.49e-8 (T above 0)");
    if (!(tau <= kTableTauMax))
      return Refused(TableStatus::kOutOfRange,
                     "0.8853 T / Z^(4/3), T in hartree, lies above the table's 3260");
    double wu, ws, xi, eta;
    const int iu = Part((u - kTableUFirst) * (1.0 / kTableUStep), kTableUCount, &wu);
    const int is = Part((std::log(tau) - kTableSFirst) * (1.0 / kTableSStep), kTableSCount, &ws);
    const PatchIndex& coarse = table.index[is * kTableUCount + iu];
    const int split = 1 << coarse.level;
    const int a = Part(0.5 * (wu + 1.0) * split, split, &xi);
    const int b = Part(0.5 * (ws + 1.0) * split, split, &eta);
    const WarmPatch& p = table.warm[coarse.first + b * split + a];
    c = SumWarmPatch(p, xi, eta, split * (1.0 / kTableUStep), split * (1.0 / kTableSStep));
    bound = p.bound;
    const double inverseT = 1.0 / temperature;
    out.entropy = z73 * c.ts * inverseT;
    out.entropyError = Bound(bound, kQEntropy, c.ts * z43 * inverseT, z);
  }
  const double zstar = std::exp(c.z);
  out.mu = z43 * c.m, out.muError = Bound(bound, kQMu, c.m, z43);
  out.zstar = z * zstar, out.zstarError = Bound(bound, kQZstar, zstar, z);
  out.pressure = z73 * c.pv * inverseVolume;
  out.pressureError = Bound(bound, kQPressure, c.pv, z73 * inverseVolume);
  out.freeEnergy = z73 * c.f, out.freeEnergyError = Bound(bound, kQFree, c.f, z73);
  out.energy = z73 * (c.f + c.ts), out.energyError = Bound(bound, kQEnergy, c.f + c.ts, z73);
  return out;
}

}  // namespace tfion
