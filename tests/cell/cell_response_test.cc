// The cell's response against Richardson-extrapolated central differences of
// the solved cell, against the thermodynamic identities it must obey (Maxwell's
// relation, C_V = T dS/dT, (dE/dV)_T = T dP/dT - P), and at its limits: the
// hot ideal gas, the cold cell's gamma = C_V / T, T = 0 and the cold limit.
#include "cell/cell_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "cell/cell_range_sweep.h"
#include "cell/cell_units.h"
#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kHydrogen = 1.008L;
constexpr long double kAluminium = 26.9815385L;
constexpr long double kGold = 196.96657L;

struct State {
  long double z, molarMass, density, temperatureEv;
  // Whether differences in T resolve the temperature's derivatives of P, mu,
  // Z* and E: not in a degenerate cell, where their thermal parts lie near
  // the rounding of the quantities.
  bool byTemperature;
};

const State kStates[] = {
    {1, kHydrogen, 0.1L, 10.0L, true},      // warm hydrogen
    {1, kHydrogen, 1e-2L, 1e4L, true},      // hot, nearly fully ionised
    {13, kAluminium, 2.7L, 0.0L, false},    // the cold solid
    {13, kAluminium, 2.7L, 0.01L, false},   // degenerate
    {13, kAluminium, 2.7L, 1.0L, true},     // warm dense matter
    {13, kAluminium, 2.7L, 100.0L, true},   // hot
    {13, kAluminium, 100.0L, 10.0L, true},  // compressed
    {13, kAluminium, 1e-4L, 1.0L, true},    // dilute vapour
    {13, kAluminium, 1e-3L, 1e4L, true},    // hot thin plasma
    {79, kGold, 19.3L, 0.0L, false},        // cold solid gold
    {79, kGold, 1e-3L, 0.0L, false},        // cold dilute
    {79, kGold, 19.3L, 100.0L, true},       // hot solid density
    {79, kGold, 1000.0L, 10.0L, true},      // highly compressed
    {79, kGold, 1e-3L, 1.0L, true},         // dilute, partly ionised
    {79, kGold, 1e-4L, 1e5L, true},         // hot thin plasma
};

long double Radius(const State& s) { return CellRadiusFromDensity(s.density, s.molarMass); }
long double Temperature(const State& s) { return s.temperatureEv / kHartreeEv; }

// A derivative by Richardson's extrapolation of central differences at
// steps h, 2h and 4h (error of order h^6), and the bound its rounding
// leaves: about 2 error / h for values each within `error` of the truth.
struct Derivative {
  long double value;
  long double noise;
};
Derivative Richardson(const std::function<long double(long double)>& f, long double x,
                      long double h, long double error) {
  auto central = [&](long double step) { return (f(x + step) - f(x - step)) / (2.0L * step); };
  const long double d1 = central(h), d2 = central(2.0L * h), d4 = central(4.0L * h);
  const long double r1 = (4.0L * d1 - d2) / 3.0L, r2 = (4.0L * d2 - d4) / 3.0L;
  return {(16.0L * r1 - r2) / 15.0L, 2.0L * error / h};
}

Derivative operator*(Derivative d, long double factor) {
  return {d.value * factor, d.noise * std::fabs(factor)};
}

// One quantity of the solved cell, by its field and its error's.
struct Quantity {
  const char* name;
  long double CellResult::*value;
  long double CellErrors::*error;
};

CellResult Solve(const State& s, long double radius, long double temperature) {
  const CellResult r = SolveAtomicCell(s.z, radius, temperature);
  EXPECT_EQ(r.status, SolveStatus::kSolved) << r.reason;
  return r;
}

Derivative ByRadius(const State& s, const Quantity& q, long double temperature) {
  const long double radius = Radius(s);
  const CellResult here = Solve(s, radius, temperature);
  return Richardson([&](long double r) { return Solve(s, r, temperature).*q.value; }, radius,
                    1e-3L * radius, here.error.*q.error);
}

Derivative ByTemperature(const State& s, const Quantity& q) {
  const long double radius = Radius(s);
  const long double t = Temperature(s);
  const CellResult here = Solve(s, radius, t);
  return Richardson([&](long double x) { return Solve(s, radius, x).*q.value; }, t, 1e-3L * t,
                    here.error.*q.error);
}

const Quantity kMu = {"mu", &CellResult::mu, &CellErrors::mu};
const Quantity kPressure = {"P", &CellResult::pressure, &CellErrors::pressure};
const Quantity kZstar = {"Z*", &CellResult::zstar, &CellErrors::zstar};
const Quantity kEnergy = {"E", &CellResult::energy, &CellErrors::energy};
const Quantity kEntropy = {"S", &CellResult::entropy, &CellErrors::entropy};

// |response - difference| within 1e-9 of the scale (the derivative's own size
// or, for one that passes through 0, the size its quantity gives it) plus
// the differences' rounding.
void ExpectAgrees(long double response, const Derivative& d, long double scale, const char* what,
                  const State& s) {
  const long double size = std::fmax(std::fabs(d.value), scale);
  EXPECT_LE(std::fabs(response - d.value), 1e-9L * size + d.noise)
      << what << " at Z = " << s.z << ", " << s.density << " g/cm^3, " << s.temperatureEv
      << " eV: response " << response << ", differences " << d.value << " (rounding " << d.noise
      << ")";
}

TEST(CellResponse, AgreesWithDifferencesOfTheSolvedCell) {
  for (const State& s : kStates) {
    const long double t = Temperature(s);
    const CellWithResponse w = SolveCellWithResponse(s.z, Radius(s), t);
    ASSERT_EQ(w.response.status, SolveStatus::kSolved) << w.response.reason;
    const CellResponse& r = w.response;
    const CellResult& c = w.cell;
    EXPECT_LE(r.relativeError, 1e-11L) << s.z << " " << s.density << " " << s.temperatureEv;
    const long double mu = std::fmax(std::fabs(c.mu), t);
    ExpectAgrees(r.dMuDR, ByRadius(s, kMu, t), mu / c.radius, "dmu/dR", s);
    ExpectAgrees(r.dPDR, ByRadius(s, kPressure, t), 0.0L, "dP/dR", s);
    ExpectAgrees(r.dZstarDR, ByRadius(s, kZstar, t), c.zstar / c.radius, "dZ*/dR", s);
    if (t > 0.0L) {
      ExpectAgrees(r.heatCapacity, ByTemperature(s, kEntropy) * t, 0.0L, "C_V = T dS/dT", s);
    }
    if (!s.byTemperature) continue;
    ExpectAgrees(r.dMuDT, ByTemperature(s, kMu), mu / t, "dmu/dT", s);
    ExpectAgrees(r.dPDT, ByTemperature(s, kPressure), 0.0L, "dP/dT", s);
    ExpectAgrees(r.dZstarDT, ByTemperature(s, kZstar), c.zstar / t, "dZ*/dT", s);
    ExpectAgrees(r.heatCapacity, ByTemperature(s, kEnergy), 0.0L, "C_V = dE/dT", s);
    EXPECT_LT(std::fabs(r.gamma * t / r.heatCapacity - 1.0L), 1e-15L);
  }
}

TEST(CellResponse, ObeysMaxwellsRelationAndTheEnergysVolumeDerivative) {
  for (const State& s : kStates) {
    const long double t = Temperature(s);
    if (!(t > 0.0L)) continue;
    const CellWithResponse w = SolveCellWithResponse(s.z, Radius(s), t);
    ASSERT_EQ(w.response.status, SolveStatus::kSolved) << w.response.reason;
    const long double area = 4.0L * kPi * w.cell.radius * w.cell.radius;  // dV / dR
    // (dP/dT)_V = (dS/dV)_T.
    ExpectAgrees(w.response.dPDT, ByRadius(s, kEntropy, t) * (1.0L / area), 0.0L, "dP/dT = dS/dV",
                 s);
    // (dE/dV)_T = T (dP/dT)_V - P.
    const long double expected = t * w.response.dPDT - w.cell.pressure;
    ExpectAgrees(expected, ByRadius(s, kEnergy, t) * (1.0L / area),
                 t * w.response.dPDT + w.cell.pressure, "dE/dV = T dP/dT - P", s);
  }
}

TEST(CellResponse, HotThinCellIsTheIdealGasOfItsElectrons) {
  // Z electrons per atom spread evenly: at fixed density their eta moves by
  // d eta / dT = -3 F_1/2 / (T F_-1/2), which gives dmu/dT = eta - 3 F_1/2 /
  // F_-1/2, dP/dT = (2 sqrt 2 / (3 pi^2)) T^(3/2) ((5/2) F_3/2 - (9/2)
  // F_1/2^2 / F_-1/2) and C_V = (3/2) V dP/dT: (3/2) Z and Z n where the gas
  // is classical. What is left is the Coulomb binding, below 1e-4 here.
  const State hot[] = {{1, kHydrogen, 1e-4L, 1e5L, true},
                       {13, kAluminium, 1e-3L, 1e5L, true},
                       {79, kGold, 1e-4L, 1e6L, true}};
  for (const State& s : hot) {
    const CellWithResponse w = SolveCellWithResponse(s.z, Radius(s), Temperature(s));
    ASSERT_EQ(w.response.status, SolveStatus::kSolved) << w.response.reason;
    const long double t = w.cell.temperature;
    const long double volume = 4.0L * kPi / 3.0L * std::pow(w.cell.radius, 3.0L);
    const long double n = s.z / volume;
    const long double eta =
        InverseFermiDiracHalf(n * kPi * kPi / (std::sqrt(2.0L) * t * std::sqrt(t)));
    const FermiDiracValues f = FermiDirac(eta);
    const long double dPdT = 2.0L * std::sqrt(2.0L) / (3.0L * kPi * kPi) * t * std::sqrt(t) *
                             (2.5L * f.threeHalves - 4.5L * f.half * f.half / f.minusHalf);
    EXPECT_LT(std::fabs(w.response.heatCapacity / (1.5L * volume * dPdT) - 1.0L), 1e-4L) << s.z;
    EXPECT_LT(std::fabs(w.response.heatCapacity / (1.5L * s.z) - 1.0L), 1e-4L) << s.z;
    EXPECT_LT(std::fabs(w.response.dPDT / dPdT - 1.0L), 1e-4L) << s.z;
    EXPECT_LT(std::fabs(w.response.dPDT / n - 1.0L), 1e-4L) << s.z;
    EXPECT_NEAR(static_cast<double>(w.response.dMuDT),
                static_cast<double>(eta - 3.0L * f.half / f.minusHalf),
                1e-4 * std::fabs(static_cast<double>(eta)));
  }
}

TEST(CellResponse, ColdCellGivesGammaAndNoTemperatureTerms) {
  for (const State& s : kStates) {
    if (s.temperatureEv != 0.0L) continue;
    const CellWithResponse w = SolveCellWithResponse(s.z, Radius(s), 0.0L);
    ASSERT_EQ(w.response.status, SolveStatus::kSolved) << w.response.reason;
    const CellResponse& r = w.response;
    EXPECT_EQ(r.dMuDT, 0.0L);
    EXPECT_EQ(r.dPDT, 0.0L);
    EXPECT_EQ(r.dZstarDT, 0.0L);
    EXPECT_EQ(r.heatCapacity, 0.0L);
    // gamma = S / T of the cell warmed by a vanishing T, as the cell gives it
    // in its cold limit...
    const CellResult limit = SolveAtomicCell(s.z, Radius(s), 1e-300L);
    ASSERT_EQ(limit.status, SolveStatus::kSolved) << limit.reason;
    EXPECT_LT(std::fabs(r.gamma / (limit.entropy / limit.temperature) - 1.0L), 1e-14L) << s.z;
    // ...and the limit of the warm cell's C_V / T, which goes as
    // gamma + c T^2: from T and 2 T, gamma = (4 g(T) - g(2 T)) / 3.
    const long double t = 1e-4L * w.cell.mu;
    const CellWithResponse a = SolveCellWithResponse(s.z, Radius(s), t);
    const CellWithResponse b = SolveCellWithResponse(s.z, Radius(s), 2.0L * t);
    ASSERT_EQ(a.response.status, SolveStatus::kSolved) << a.response.reason;
    ASSERT_EQ(b.response.status, SolveStatus::kSolved) << b.response.reason;
    const long double extrapolated = (4.0L * a.response.gamma - b.response.gamma) / 3.0L;
    EXPECT_LT(std::fabs(r.gamma / extrapolated - 1.0L), 1e-10L) << s.z << " " << s.density;
  }
}

TEST(CellResponse, ColdLimitContinuesTheWarmCellLinearlyInT) {
  // Below mu / T = 1e10 the warm equations solve the cell, above it the cold
  // cell with its thermal terms. Both must give the same gamma = C_V / T
  // and the same slopes dP/dT / T, dmu/dT / T, dZ*/dT / T, which change by
  // (T / mu)^2 between the two temperatures, far below 1e-10.
  for (const State& s : kStates) {
    if (s.temperatureEv != 0.0L) continue;
    const long double radius = Radius(s);
    const CellResult cold = SolveAtomicCell(s.z, radius, 0.0L);
    const long double warmT = 1e-8L * cold.mu, limitT = 1e-13L * cold.mu;
    const CellWithResponse warm = SolveCellWithResponse(s.z, radius, warmT);
    const CellWithResponse limit = SolveCellWithResponse(s.z, radius, limitT);
    ASSERT_EQ(warm.response.status, SolveStatus::kSolved) << warm.response.reason;
    ASSERT_EQ(limit.response.status, SolveStatus::kSolved) << limit.response.reason;
    const struct {
      const char* name;
      long double warm, limit;
    } slopes[] = {
        {"gamma", warm.response.gamma, limit.response.gamma},
        {"C_V / T", warm.response.heatCapacity / warmT, limit.response.heatCapacity / limitT},
        {"dP/dT / T", warm.response.dPDT / warmT, limit.response.dPDT / limitT},
        {"dmu/dT / T", warm.response.dMuDT / warmT, limit.response.dMuDT / limitT},
        {"dZ*/dT / T", warm.response.dZstarDT / warmT, limit.response.dZstarDT / limitT},
    };
    for (const auto& slope : slopes) {
      EXPECT_LT(std::fabs(slope.limit / slope.warm - 1.0L), 1e-10L)
          << slope.name << " at Z = " << s.z << ", " << s.density << " g/cm^3";
    }
    // The radius's derivatives are the cold cell's.
    const CellWithResponse zero = SolveCellWithResponse(s.z, radius, 0.0L);
    EXPECT_LT(std::fabs(limit.response.dPDR / zero.response.dPDR - 1.0L), 1e-15L);
    EXPECT_LT(std::fabs(limit.response.dMuDR / zero.response.dMuDR - 1.0L), 1e-15L);
  }
}

// Across the range the cell covers (the sweep of its own range test), the
// response is solved within 1e-9 with the signs thermodynamics demands, or
// refused for its accuracy, never given wrong: refused only in the thinnest,
// coldest warm cells (x0 >= 1e3 with tau <= 1e-9, below 1e-6 eV at 1e-6
// g/cm^3 for aluminium), where the linear equations' growing solutions
// swamp the response along the root.
TEST(CellResponse, EveryStateOfTheRangeIsSolvedOrRefusedForItsAccuracy) {
  testing::ForEachStateOfTheRangeSweep([](long double z, long double x0, long double t,
                                          long double radius, long double temperature) {
    const CellWithResponse w = SolveCellWithResponse(z, radius, temperature);
    ASSERT_EQ(w.cell.status, SolveStatus::kSolved) << w.cell.reason;
    const CellResponse& r = w.response;
    const bool coldLimit = t == 0.0L || w.cell.mu > 1e10L * w.cell.temperature;
    if (x0 <= 1.0L || t >= 1e-4L || coldLimit) {
      EXPECT_EQ(r.status, SolveStatus::kSolved)
          << r.reason << ": Z " << z << ", x0 " << x0 << ", tau " << t;
    }
    if (r.status != SolveStatus::kSolved) {
      EXPECT_EQ(r.status, SolveStatus::kAccuracyNotReached) << r.reason;
      EXPECT_EQ(r.heatCapacity, 0.0L);
      return;
    }
    EXPECT_LE(r.relativeError, 1e-9L) << "Z " << z << ", x0 " << x0 << ", tau " << t;
    EXPECT_GE(r.heatCapacity, 0.0L) << "Z " << z << ", x0 " << x0 << ", tau " << t;
    EXPECT_GE(r.dPDT, 0.0L) << "Z " << z << ", x0 " << x0 << ", tau " << t;
    EXPECT_LT(r.dPDR, 0.0L) << "Z " << z << ", x0 " << x0 << ", tau " << t;
  });
}

// The states an equation of state's table asks for, densities from 1e-6 to
// 1e4 g/cm^3 by T = 0 and 1e-3 to 1e5 eV: every one solved within 1e-9,
// the dilute, partly degenerate band at low T (where the rates cancel along
// the root and a second shot is taken) included.
TEST(CellResponse, EveryStateOfAHydrodynamicTableIsSolved) {
  const struct { long double z, molarMass; } elements[] = {{13, kAluminium}, {79, kGold}};
  for (const auto& e : elements) {
    for (int i = 0; i <= 20; ++i) {
      for (int j = -1; j <= 20; ++j) {
        const long double density = std::pow(10.0L, -6.0L + 0.5L * i);
        const long double ev = j < 0 ? 0.0L : std::pow(10.0L, -3.0L + 0.4L * j);
        const CellWithResponse w = SolveCellWithResponse(
            e.z, CellRadiusFromDensity(density, e.molarMass), ev / kHartreeEv);
        const CellResponse& r = w.response;
        ASSERT_EQ(r.status, SolveStatus::kSolved)
            << r.reason << ": Z " << e.z << ", " << density << " g/cm^3, " << ev << " eV";
        EXPECT_LE(r.relativeError, 1e-9L) << e.z << " " << density << " " << ev;
        EXPECT_GE(r.heatCapacity, 0.0L) << e.z << " " << density << " " << ev;
        EXPECT_LT(r.dPDR, 0.0L) << e.z << " " << density << " " << ev;
      }
    }
  }
}

TEST(CellResponse, RefusedCellHasNoResponse) {
  const struct {
    long double z, radius, temperature;
    SolveStatus status;
  } cases[] = {
      {0.0L, 1.0L, 1.0L, SolveStatus::kBadInput},
      {13.0L, -1.0L, 1.0L, SolveStatus::kBadInput},
      {13.0L, 1.0L, -1.0L, SolveStatus::kBadInput},
      {13.0L, 1.0L, std::numeric_limits<long double>::quiet_NaN(), SolveStatus::kBadInput}};
  for (const auto& c : cases) {
    const CellWithResponse w = SolveCellWithResponse(c.z, c.radius, c.temperature);
    EXPECT_EQ(w.cell.status, c.status);
    EXPECT_EQ(w.response.status, c.status);
    EXPECT_EQ(w.response.reason, w.cell.reason);
    EXPECT_FALSE(w.response.reason.empty());
    EXPECT_EQ(w.response.heatCapacity, 0.0L);
  }
}

}  // namespace
}  // namespace tfion
