// The cell's quantum and exchange correction against the laws it must keep:
// pressure and entropy as derivatives of its own free energy, the similarity
// law in Z, the cold cell joining T = 0 with the exchange's T ln T, the
// share falling to nothing in a hot plasma, and the large cold cell's shift
// equal to the free atom's exchange and quantum energies.
#include "cell/qe_correction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "cell/cell_solver.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

struct Cell {
  long double z, radius, temperature;  // bohr, hartree
};

std::string Name(const Cell& c) {
  return "Z " + std::to_string(static_cast<double>(c.z)) + " R " +
         std::to_string(static_cast<double>(c.radius)) + " T " +
         std::to_string(static_cast<double>(c.temperature));
}

QeCorrection Correct(const Cell& c) {
  const CellResult r = SolveAtomicCell(c.z, c.radius, c.temperature);
  EXPECT_EQ(r.status, SolveStatus::kSolved) << Name(c) << ": " << r.reason;
  const QeCorrection q = CorrectCell(r);
  EXPECT_EQ(q.status, SolveStatus::kSolved) << Name(c) << ": " << q.reason;
  return q;
}

long double Volume(long double radius) { return 4.0L * kPi / 3.0L * radius * radius * radius; }

// d f(1 + e) / de at e = 0: central differences at steps h and h / 2,
// Richardson-extrapolated (error h^4).
template <typename F>
long double Slope(F f, long double h) {
  const auto central = [&](long double step) {
    return (f(1.0L + step) - f(1.0L - step)) / (2.0L * step);
  };
  return (4.0L * central(0.5L * h) - central(h)) / 3.0L;
}

// Warm and cold, dilute and dense, light and heavy: a hydrogen cell of unit
// volume, aluminium and gold near and far beyond their normal densities, a
// hot carbon plasma and a degenerate iron cell.
const Cell kCells[] = {
    {1.0L, 0.6203504908994000L, 1.0L},
    {13.0L, 2.9889L, 0.3675L},
    {79.0L, 0.9L, 0.3675L},
    {6.0L, 2.0L, 367.5L},
    {26.0L, 2.5L, 1e-3L},
    {1.0L, 13.4L, 0.01L},
};

TEST(QeCorrection, PressureAndEntropyAreDerivativesOfItsFreeEnergy) {
  for (const Cell& c : kCells) {
    const QeCorrection q = Correct(c);
    const long double h = 2e-3L;
    const long double dFdV =
        Slope(
            [&](long double v) {
              return Correct({c.z, c.radius * std::cbrt(v), c.temperature}).deltaFreeEnergy;
            },
            h) /
        Volume(c.radius);
    const long double dFdT =
        Slope(
            [&](long double f) {
              return Correct({c.z, c.radius, c.temperature * f}).deltaFreeEnergy;
            },
            h) /
        c.temperature;
    EXPECT_LT(std::fabs(-dFdV / q.deltaPressure - 1.0L), 1e-8L) << Name(c);
    // S against the floor its cancellation allows a degenerate cell.
    const long double scale =
        std::fmax(std::fabs(q.deltaEntropy), 1e-3L * std::fabs(q.deltaFreeEnergy) / c.temperature);
    EXPECT_LT(std::fabs(-dFdT - q.deltaEntropy) / scale, 1e-8L) << Name(c);
    EXPECT_LT(std::fabs(q.deltaEnergy - q.deltaFreeEnergy - c.temperature * q.deltaEntropy),
              1e-15L * std::fabs(q.deltaFreeEnergy))
        << Name(c);
    // The correction softens the model everywhere in this range.
    EXPECT_LT(q.deltaPressure, 0.0L) << Name(c);
    EXPECT_LT(q.deltaFreeEnergy, 0.0L) << Name(c);
  }
}

TEST(QeCorrection, ScalesWithZAsTheSimilarityLawSays) {
  // At R Z^(1/3) and T Z^(-4/3) fixed: F, E ~ Z^(5/3), P ~ Z^(8/3),
  // mu ~ Z^(2/3), S ~ Z^(1/3).
  const Cell bases[] = {{1.0L, 1.0L, 1.0L}, {1.0L, 3.0L, 1e-3L}, {1.0L, 0.5L, 100.0L}};
  for (const Cell& base : bases) {
    const QeCorrection a = Correct(base);
    for (long double z : {13.0L, 79.0L}) {
      const Cell scaled{z, base.radius / std::cbrt(z), base.temperature * std::pow(z, 4.0L / 3.0L)};
      const QeCorrection b = Correct(scaled);
      auto same = [&](long double x, long double y, long double power) {
        return std::fabs(y / std::pow(z, power) / x - 1.0L);
      };
      EXPECT_LT(same(a.deltaFreeEnergy, b.deltaFreeEnergy, 5.0L / 3.0L), 1e-10L) << Name(scaled);
      EXPECT_LT(same(a.deltaEnergy, b.deltaEnergy, 5.0L / 3.0L), 1e-10L) << Name(scaled);
      EXPECT_LT(same(a.deltaPressure, b.deltaPressure, 8.0L / 3.0L), 1e-10L) << Name(scaled);
      EXPECT_LT(same(a.deltaMu, b.deltaMu, 2.0L / 3.0L), 1e-10L) << Name(scaled);
      EXPECT_LT(same(a.deltaEntropy, b.deltaEntropy, 1.0L / 3.0L), 1e-10L) << Name(scaled);
    }
  }
}

TEST(QeCorrection, TheColdCellJoinsTZeroWithTheExchangesTLogT) {
  // Aluminium at 3 bohr (mu = 0.37 hartree at T = 0): as T falls, F, P and
  // mu tend to their T = 0 values, and S / T - (V / (3 pi)) ln T (the
  // Hartree-Fock T ln T of the exchange) to a constant, on both sides of
  // the solver's switch to the cold cell (T below 1e-10 mu).
  const Cell cold{13.0L, 3.0L, 0.0L};
  const QeCorrection zero = Correct(cold);
  EXPECT_EQ(zero.deltaEntropy, 0.0L);
  EXPECT_EQ(zero.deltaEnergy, zero.deltaFreeEnergy);
  const long double v = Volume(cold.radius);
  auto rest = [&](const QeCorrection& q, long double t) {
    return q.deltaEntropy / t - v / (3.0L * kPi) * std::log(t);
  };
  long double previous = std::numeric_limits<long double>::quiet_NaN();
  for (long double t : {1e-3L, 1e-5L, 1e-7L, 1e-9L, 1e-12L, 1e-15L}) {
    const QeCorrection q = Correct({cold.z, cold.radius, t});
    // The thermal shifts go as T^2 ln T, beside the two runs' error bounds.
    const long double bound = 50.0L * t * t * std::fabs(std::log(t)) * v;
    EXPECT_LT(std::fabs(q.deltaFreeEnergy - zero.deltaFreeEnergy),
              bound + q.errorFreeEnergy + zero.errorFreeEnergy)
        << t;
    EXPECT_LT(std::fabs(q.deltaMu - zero.deltaMu), bound + q.errorMu + zero.errorMu) << t;
    EXPECT_LT(std::fabs(q.deltaPressure - zero.deltaPressure),
              bound / v + q.errorPressure + zero.errorPressure)
        << t;
    EXPECT_LT(q.deltaEntropy, 0.0L) << t;
    if (t <= 1e-7L) {
      // Its next terms are smaller by (T / mu)^2.
      EXPECT_LT(std::fabs(rest(q, t) / previous - 1.0L), 1e-6L) << t;
    }
    previous = rest(q, t);
  }
}

TEST(QeCorrection, ItsShareFallsToNothingAsThePlasmaBecomesClassical) {
  // At V = 10 bohr^3 for hydrogen: Delta P -> -(2 pi / 3) (Z / V)^2 / T, the
  // exchange and quantum terms of Boltzmann electrons spread evenly, while
  // P grows like T: the share falls like 1 / T^2.
  const long double radius = std::cbrt(10.0L * 3.0L / (4.0L * kPi));
  long double share = HUGE_VALL, gap = HUGE_VALL;
  for (long double t : {1e1L, 1e2L, 1e3L, 1e4L, 1e5L}) {
    const CellResult r = SolveAtomicCell(1.0L, radius, t);
    const QeCorrection q = CorrectCell(r);
    ASSERT_EQ(q.status, SolveStatus::kSolved) << q.reason;
    const long double now = std::fabs(q.deltaPressure / r.pressure);
    EXPECT_LT(now, share) << t;
    share = now;
    const long double limit = -2.0L * kPi / 3.0L / (100.0L * t);
    const long double off = std::fabs(q.deltaPressure / limit - 1.0L);
    EXPECT_LT(off, gap) << t;
    gap = off;
  }
  EXPECT_LT(share, 1e-9L);
  EXPECT_LT(gap, 0.01L);
}

TEST(QeCorrection, ALargeColdCellShiftsByTheFreeAtomsExchangeAndQuantumEnergies) {
  // E_x + E_q = (11/9) E_x = -(11/9) 0.2208274118117274 Z^(5/3) for the
  // Thomas-Fermi atom (Dirac's exchange of its density, Schwinger's 2/9 for
  // the quantum part; the constant from the atom's equation solved with
  // mpmath).
  const long double expected = -11.0L / 9.0L * 0.2208274118117274380L;
  for (long double z : {1.0L, 13.0L, 92.0L}) {
    const QeCorrection q = Correct({z, 1e4L / std::cbrt(z), 0.0L});
    EXPECT_LT(std::fabs(q.deltaEnergy / std::pow(z, 5.0L / 3.0L) / expected - 1.0L), 1e-10L) << z;
  }
}

TEST(QeCorrection, ErrorEstimatesBoundTheDifferenceFromAFinerRun) {
  for (const Cell& c : kCells) {
    const CellResult r = SolveAtomicCell(c.z, c.radius, c.temperature);
    const QeCorrection q = CorrectCell(r);
    const QeCorrection fine = CorrectCell(r, {1e-15L});
    ASSERT_EQ(fine.status, SolveStatus::kSolved) << fine.reason;
    EXPECT_LE(std::fabs(q.deltaMu - fine.deltaMu), q.errorMu) << Name(c);
    EXPECT_LE(std::fabs(q.deltaPressure - fine.deltaPressure), q.errorPressure) << Name(c);
    EXPECT_LE(std::fabs(q.deltaFreeEnergy - fine.deltaFreeEnergy), q.errorFreeEnergy) << Name(c);
    EXPECT_LE(std::fabs(q.deltaEnergy - fine.deltaEnergy), q.errorEnergy) << Name(c);
    EXPECT_LE(std::fabs(q.deltaEntropy - fine.deltaEntropy), q.errorEntropy) << Name(c);
    EXPECT_LT(q.errorPressure / std::fabs(q.deltaPressure), 1e-10L) << Name(c);
    EXPECT_LT(q.errorFreeEnergy / std::fabs(q.deltaFreeEnergy), 1e-10L) << Name(c);
    EXPECT_LT(q.errorMu / std::fabs(q.deltaMu), 1e-10L) << Name(c);
  }
}

TEST(QeCorrection, AnUnsolvedCellHasNoCorrection) {
  CellResult r;
  r.status = SolveStatus::kBadInput;
  EXPECT_EQ(CorrectCell(r).status, SolveStatus::kBadInput);
}

}  // namespace
}  // namespace tfion
