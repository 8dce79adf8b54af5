// The universal table against the cell solver: random states throughout
// the range it covers (Z 1-120, 1e-6-1e4 g/cm^3 with A/Z 1-3, T = 0 and
// 1e-3-1e5 eV) and its corners within 1e-10 (or the floors), each bound
// covering the difference; P, S and E as the free energy's derivatives; the
// refusals outside it; and the data's own limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "core/length_constant.h"
#include "table/universal_cell.h"
#include "table/universal_table_data.h"

namespace tfion {
namespace {

struct State {
  double z, density, aOverZ, temperatureEv;  // g/cm^3, eV
};

constexpr const char* kNames[6] = {"mu", "Z*", "P", "E", "F", "S"};

double Radius(const State& s) {
  const auto wide = [](double v) { return static_cast<long double>(v); };
  return static_cast<double>(CellRadiusFromDensity(wide(s.density), wide(s.z) * wide(s.aOverZ)));
}
double Hartree(double ev) { return ev / static_cast<double>(kHartreeEv); }

// The table's cell against the solver's: within 1e-10 of max(|q|, floor)
// (mu against Z^(4/3), E and F against Z^(7/3), S against Z), and within the
// table's bound plus the solver's own.
void ExpectMatchesSolver(const State& s) {
  const double radius = Radius(s), t = Hartree(s.temperatureEv);
  SCOPED_TRACE(testing::Message() << "Z = " << s.z << ", rho = " << s.density << " g/cm3, A/Z = "
                                  << s.aOverZ << ", T = " << s.temperatureEv << " eV");
  const TableCell table = LookupCell(s.z, radius, t);
  ASSERT_EQ(table.status, TableStatus::kOk) << table.reason;
  const CellResult cell = SolveAtomicCell(
      static_cast<long double>(s.z), static_cast<long double>(radius), static_cast<long double>(t));
  ASSERT_EQ(cell.status, SolveStatus::kSolved) << cell.reason;
  const double z43 = s.z * std::cbrt(s.z), z73 = z43 * s.z;
  const double got[6] = {table.mu,     table.zstar,      table.pressure,
                         table.energy, table.freeEnergy, table.entropy};
  const double bound[6] = {table.muError,     table.zstarError,      table.pressureError,
                           table.energyError, table.freeEnergyError, table.entropyError};
  const long double want[6] = {cell.mu,     cell.zstar,      cell.pressure,
                               cell.energy, cell.freeEnergy, cell.entropy};
  const long double solverError[6] = {cell.error.mu,     cell.error.zstar,      cell.error.pressure,
                                      cell.error.energy, cell.error.freeEnergy, cell.error.entropy};
  const double floor[6] = {z43, 0.0, 0.0, z73, z73, s.z};
  for (int q = 0; q < 6; ++q) {
    const double expected = static_cast<double>(want[q]);
    const double difference = std::fabs(got[q] - expected);
    EXPECT_LE(difference, 1e-10 * std::fmax(std::fabs(expected), floor[q]))
        << kNames[q] << ": table " << got[q] << ", solver " << expected;
    EXPECT_LE(difference, bound[q] + static_cast<double>(solverError[q]))
        << kNames[q] << ": the bound " << bound[q] << " misses the difference";
  }
  if (s.temperatureEv == 0.0) {
    EXPECT_EQ(table.entropy, 0.0);
  }
}

// A uniform number in [0, 1) from the top 53 bits, alike on every library.
double Uniform(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1p-53; }

State RandomState(std::mt19937_64& random, bool cold) {
  State s;
  s.z = 1.0 + 119.0 * Uniform(random);
  s.density = std::pow(10.0, -6.0 + 10.0 * Uniform(random));
  s.aOverZ = 1.0 + 2.0 * Uniform(random);
  s.temperatureEv = cold ? 0.0 : std::pow(10.0, -3.0 + 8.0 * Uniform(random));
  return s;
}

TEST(UniversalCell, MatchesTheSolverAtRandomStatesThroughoutItsRange) {
  std::mt19937_64 random(290001);
  for (int i = 0; i < 3000; ++i) ExpectMatchesSolver(RandomState(random, i % 8 == 0));
}

TEST(UniversalCell, MatchesTheSolverAtTheCornersOfItsRange) {
  for (double z : {1.0, 120.0})
    for (double density : {1e-6, 1e4})
      for (double aOverZ : {1.0, 3.0})
        for (double t : {0.0, 1e-3, 1e5}) ExpectMatchesSolver({z, density, aOverZ, t});
}

TEST(UniversalCell, MatchesTheSolverForAluminiumAndGoldAcrossTemperature) {
  for (const State& base :
       {State{13.0, 2.7, 26.9815385 / 13.0, 0.0}, State{79.0, 19.3, 196.966570 / 79.0, 0.0}})
    for (double t : {0.0, 1e-3, 0.1, 1.0, 10.0, 100.0, 1e3, 1e4, 1e5}) {
      State s = base;
      s.temperatureEv = t;
      ExpectMatchesSolver(s);
    }
}

// The free energy at ln R + dr, ln T + dt (Z fixed).
double FreeEnergyAt(double z, double lnR, double lnT) {
  return LookupCell(z, std::exp(lnR), std::exp(lnT)).freeEnergy;
}

// A five-point central difference, error O(h^4).
template <typename F>
double Derivative(F f, double h) {
  return (8.0 * (f(h) - f(-h)) - (f(2.0 * h) - f(-2.0 * h))) / (12.0 * h);
}

TEST(UniversalCell, PressureEntropyAndEnergyAreTheFreeEnergysOwn) {
  // States at the centres of random patches, so that the differences stay
  // within one patch's polynomial: there they hold to the rounding of F
  // divided by the step, for P V = -(1/3) dF/d ln R and T S = -dF/d ln T.
  const UniversalTable table = EmbeddedTable();
  ASSERT_TRUE(table.valid);
  const UniversalTableHeader& h = *table.header;
  const double b0 = static_cast<double>(LengthConstant());
  std::mt19937_64 random(290002);
  int checked = 0;
  for (int i = 0; i < 200; ++i) {
    const int iu = static_cast<int>(Uniform(random) * h.uCount);
    const int is = static_cast<int>(Uniform(random) * h.sCount);
    const int split = 1 << table.index[is * h.uCount + iu].level;
    const double uStep = h.uStep / split, sStep = h.sStep / split;
    const double u = h.uFirst + iu * h.uStep + (std::floor(Uniform(random) * split) + 0.5) * uStep;
    const double s = h.sFirst + is * h.sStep + (std::floor(Uniform(random) * split) + 0.5) * sStep;
    if (u < std::log(h.x0Min) || u > std::log(h.x0Max) || s < std::log(h.tauMin) ||
        s > std::log(h.tauMax))
      continue;
    const double z = 1.0 + 119.0 * Uniform(random), z13 = std::cbrt(z);
    const double lnR = u + std::log(b0 / z13), lnT = s + std::log(z * z13 / b0);
    const TableCell cell = LookupCell(z, std::exp(lnR), std::exp(lnT));
    ASSERT_EQ(cell.status, TableStatus::kOk) << cell.reason;
    const double pv = cell.pressure * 4.0 * std::numbers::pi / 3.0 * std::exp(3.0 * lnR);
    const double ts = cell.entropy * std::exp(lnT);
    const double dr = 1e-3 * uStep, dt = 1e-3 * sStep;
    const double dFdR = Derivative([&](double d) { return FreeEnergyAt(z, lnR + d, lnT); }, dr);
    const double dFdT = Derivative([&](double d) { return FreeEnergyAt(z, lnR, lnT + d); }, dt);
    const double f = std::fabs(cell.freeEnergy);
    SCOPED_TRACE(testing::Message() << "Z = " << z << ", ln x0 = " << u << ", ln tau = " << s);
    EXPECT_NEAR(-dFdR / 3.0, pv, 1e-9 * std::fabs(pv) + 1e-12 * f / (dr / 1e-3));
    EXPECT_NEAR(-dFdT, ts, 1e-9 * std::fabs(ts) + 1e-12 * f / (dt / 1e-3));
    EXPECT_NEAR(cell.energy, cell.freeEnergy + ts, 1e-15 * (f + std::fabs(ts)));
    ++checked;
  }
  EXPECT_GT(checked, 150);  // the few patches past the range's edge are passed over
}

TEST(UniversalCell, RefusesStatesOutsideItsRangeWithAReason) {
  const double b0 = static_cast<double>(LengthConstant());
  // A cell of Z = 8 by its x0 and tau.
  const double z = 8.0, radiusPerX0 = b0 / 2.0, temperaturePerTau = 16.0 / b0;
  struct Case {
    const char* what;
    double z, radius, temperature;
    TableStatus status;
  };
  const Case cases[] = {
      {"denser than x0 = 0.07", z, 0.07 * radiusPerX0, 1.0, TableStatus::kOutOfRange},
      {"more dilute than x0 = 6000", z, 6000.0 * radiusPerX0, 1.0, TableStatus::kOutOfRange},
      {"colder than tau = 1e-8 but warm", z, radiusPerX0, 1e-8 * temperaturePerTau,
       TableStatus::kOutOfRange},
      {"hotter than tau = 1e4", z, radiusPerX0, 1e4 * temperaturePerTau, TableStatus::kOutOfRange},
      {"dense and cold", z, 0.07 * radiusPerX0, 0.0, TableStatus::kOutOfRange},
      {"Z = 0", 0.0, 1.0, 1.0, TableStatus::kBadInput},
      {"Z NaN", std::nan(""), 1.0, 1.0, TableStatus::kBadInput},
      {"R < 0", z, -1.0, 1.0, TableStatus::kBadInput},
      {"R infinite", z, HUGE_VAL, 1.0, TableStatus::kBadInput},
      {"T < 0", z, 1.0, -1e-3, TableStatus::kBadInput},
      {"T infinite", z, 1.0, HUGE_VAL, TableStatus::kBadInput},
  };
  for (const Case& c : cases) {
    const TableCell cell = LookupCell(c.z, c.radius, c.temperature);
    EXPECT_EQ(cell.status, c.status) << c.what;
    EXPECT_STRNE(cell.reason, "") << c.what;
    EXPECT_EQ(cell.zstar, 0.0) << c.what;
    EXPECT_EQ(cell.pressure, 0.0) << c.what;
  }
}

TEST(UniversalCell, DataCoverTheRangeWithinTheirSizeAndBounds) {
  const UniversalTable table = EmbeddedTable();
  ASSERT_TRUE(table.valid);
  EXPECT_LE(table.bytes, 16u << 20);
  const UniversalTableHeader& h = *table.header;
  // The range's extremes, from the units: the densest cell is hydrogen
  // (A/Z = 1) at 1e4 g/cm^3, the most dilute Z = 120 with A/Z = 3 at 1e-6;
  // the coldest warm cell Z = 120 at 1e-3 eV, the hottest Z = 1 at 1e5 eV.
  const double b0 = static_cast<double>(LengthConstant());
  const double x0Low = Radius({1.0, 1e4, 1.0, 0.0}) / b0;
  const double x0High = Radius({120.0, 1e-6, 3.0, 0.0}) * std::cbrt(120.0) / b0;
  const double tauLow = b0 * Hartree(1e-3) / std::pow(120.0, 4.0 / 3.0);
  const double tauHigh = b0 * Hartree(1e5);
  EXPECT_LE(h.x0Min, x0Low);
  EXPECT_GE(h.x0Max, x0High);
  EXPECT_LE(h.tauMin, tauLow);
  EXPECT_GE(h.tauMax, tauHigh);
  EXPECT_LE(std::exp(h.uFirst), h.x0Min);
  EXPECT_GE(std::exp(h.uFirst + h.uCount * h.uStep), h.x0Max);
  EXPECT_LE(std::exp(h.sFirst), h.tauMin);
  EXPECT_GE(std::exp(h.sFirst + h.sCount * h.sStep), h.tauMax);
  EXPECT_LE(std::exp(h.coldFirst), h.x0Min);
  EXPECT_GE(std::exp(h.coldFirst + h.coldCount * h.coldStep), h.x0Max);
  for (int i = 0; i < h.warmCount; ++i)
    for (double bound : table.warm[i].bound) EXPECT_TRUE(bound > 0.0 && bound < 1e-10) << i;
  for (int i = 0; i < h.coldCount; ++i)
    for (int q = 0; q < 5; ++q)
      EXPECT_TRUE(table.cold[i].bound[q] > 0.0 && table.cold[i].bound[q] < 1e-10) << i;
}

}  // namespace
}  // namespace tfion
