// The cell solver against the laws the model must keep: the cell holds Z
// electrons, the virial theorem of the cell, pressure and entropy as
// derivatives of the free energy; its error estimate against a much tighter
// run; and its refusals.
#include "cell/cell_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "cell/cell_units.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// A state as the interface names it: element, density, temperature in eV.
struct State {
  long double z;
  long double molarMass;  // g/mol
  long double density;    // g/cm^3
  long double temperatureEv;
};

CellResult Solve(const State& s, const CellSettings& settings = {}) {
  return SolveAtomicCell(s.z, CellRadiusFromDensity(s.density, s.molarMass),
                         s.temperatureEv / kHartreeEv, settings);
}

// Cubic bohr, so that a pressure in hartree per cubic bohr times this volume is an energy in
// hartree, ready to set against the cell's own energies.
long double Volume(const CellResult& r) {
  return 4.0L * kPi / 3.0L * r.radius * r.radius * r.radius;
}

// The accuracy the model promises: 1e-12 at T > 0, 1e-15 at T = 0.
long double Promised(const CellResult& r) { return r.temperature > 0.0L ? 1e-12L : 1e-15L; }

// Cold and hot, dilute and dense, light and heavy, the hard cases among them:
// gold at 1000 g/cm^3 and 10 eV, gold at 1e-3 g/cm^3 cold, a hot thin cell.
const std::vector<State> kStates = {
    {13, 26.9815385L, 2.7L, 0.0L}, {13, 26.9815385L, 2.7L, 10.0L}, {79, 196.96657L, 1000.0L, 10.0L},
    {79, 196.96657L, 1e-3L, 0.0L}, {1, 1.008L, 1e-4L, 1e5L},       {26, 55.845L, 1e-2L, 0.1L},
    {120, 300.0L, 1e-4L, 100.0L},  {92, 238.02891L, 1e4L, 0.01L},  {6, 12.011L, 100.0L, 1e4L},
    {2, 4.002602L, 1e-4L, 1.0L},
};

TEST(CellSolver, HoldsZElectronsAndKeepsTheVirialTheorem) {
  for (const State& s : kStates) {
    const CellResult r = Solve(s);
    ASSERT_EQ(r.status, SolveStatus::kSolved) << s.z << " " << s.density << ": " << r.reason;
    EXPECT_LE(r.relativeError, Promised(r)) << s.z << " " << s.density << " " << s.temperatureEv;
    EXPECT_LE(std::fabs(r.electrons - s.z), r.error.electrons) << s.z << " " << s.density;
    EXPECT_LE(std::fabs(r.electrons / s.z - 1.0L), Promised(r));
    // 2 E_kin + E_pot = 3 P V for the neutral sphere.
    const long double virial =
        2.0L * r.kineticEnergy + r.potentialEnergy - 3.0L * r.pressure * Volume(r);
    EXPECT_LE(std::fabs(virial), Promised(r) * (r.kineticEnergy + std::fabs(r.potentialEnergy)))
        << s.z << " " << s.density << " " << s.temperatureEv;
  }
}

// d/dh f(1 + h) at h = 0 by the four-point central difference, error h^4.
template <typename F>
long double Derivative(F f, long double h) {
  // The near pair differs by 2 h f' + h^3 f''' / 3 and the far pair by 4 h f' + 8 h^3 f''' / 3.
  // Eight times the first less the second leaves 12 h f', and the h^3 terms cancel.
  return (8.0L * (f(1.0L + h) - f(1.0L - h)) - (f(1.0L + 2.0L * h) - f(1.0L - 2.0L * h))) /
         (12.0L * h);
}

TEST(CellSolver, PressureAndEntropyAreDerivativesOfTheFreeEnergy) {
  const State states[] = {{13, 26.9815385L, 2.7L, 10.0L},
                          {79, 196.96657L, 1000.0L, 10.0L},
                          {1, 1.008L, 1e-3L, 1e3L},
                          {6, 12.011L, 100.0L, 1e4L},
                          {79, 196.96657L, 1e-3L, 1.0L}};
  for (const State& s : states) {
    const long double radius = CellRadiusFromDensity(s.density, s.molarMass);
    const long double temperature = s.temperatureEv / kHartreeEv;
    const CellResult r = SolveAtomicCell(s.z, radius, temperature);
    ASSERT_EQ(r.status, SolveStatus::kSolved) << r.reason;
    const long double h = 1e-3L;
    // P = -dF/dV at constant T, with V scaled by (1 + h).
    const long double dFdV =
        Derivative(
            [&](long double v) {
              return SolveAtomicCell(s.z, radius * std::cbrt(v), temperature).freeEnergy;
            },
            h) /
        Volume(r);
    // S = -dF/dT at constant V.
    const long double dFdT =
        Derivative(
            [&](long double f) { return SolveAtomicCell(s.z, radius, temperature * f).freeEnergy; },
            h) /
        temperature;
    EXPECT_LT(std::fabs(-dFdV / r.pressure - 1.0L), 1e-7L) << s.z << " " << s.density;
    EXPECT_LT(std::fabs(-dFdT / r.entropy - 1.0L), 1e-7L) << s.z << " " << s.density;
  }
}

TEST(CellSolver, ErrorEstimateBoundsTheDifferenceFromAMuchTighterRun) {
  CellSettings tight;
  tight.tolerance = 1e-16L;
  tight.coldTolerance = 1e-17L;
  tight.acceptable = 1e-12L;
  for (const State& s : kStates) {
    const CellResult r = Solve(s);
    const CellResult t = Solve(s, tight);
    ASSERT_EQ(t.status, SolveStatus::kSolved) << t.reason;
    const std::string at = std::to_string(static_cast<double>(s.z)) + " " +
                           std::to_string(static_cast<double>(s.density)) + " " +
                           std::to_string(static_cast<double>(s.temperatureEv));
    EXPECT_LE(std::fabs(r.mu - t.mu), r.error.mu) << at;
    EXPECT_LE(std::fabs(r.zstar - t.zstar), r.error.zstar) << at;
    EXPECT_LE(std::fabs(r.pressure - t.pressure), r.error.pressure) << at;
    EXPECT_LE(std::fabs(r.energy - t.energy), r.error.energy) << at;
    EXPECT_LE(std::fabs(r.entropy - t.entropy), r.error.entropy) << at;
    EXPECT_LE(std::fabs(r.freeEnergy - t.freeEnergy), r.error.freeEnergy) << at;
    EXPECT_LE(std::fabs(r.electrons - t.electrons), r.error.electrons) << at;
  }
}

TEST(CellSolver, GoldAtAThousandGramsAndTenElectronVoltsHasLittleEntropy) {
  const CellResult r = Solve({79, 196.96657L, 1000.0L, 10.0L});
  ASSERT_EQ(r.status, SolveStatus::kSolved) << r.reason;
  EXPECT_NEAR(static_cast<double>(r.entropy / 79.0L), 0.0305, 0.0005);
  EXPECT_LE(r.error.entropy / r.entropy, 1e-12L);
}

TEST(CellSolver, RefusesBadInputWithAReason) {
  const long double nan = std::nanl(""), inf = HUGE_VALL;
  struct Bad {
    long double z, radius, temperature;
    const char* reason;
  } cases[] = {
      {0.0L, 3.0L, 0.0L, "Z must be a finite number greater than 0"},
      {-1.0L, 3.0L, 0.0L, "Z must be a finite number greater than 0"},
      {nan, 3.0L, 0.0L, "Z must be a finite number greater than 0"},
      {inf, 3.0L, 0.0L, "Z must be a finite number greater than 0"},
      {13.0L, 0.0L, 0.0L, "the cell radius must be a finite number greater than 0"},
      {13.0L, -2.0L, 0.0L, "the cell radius must be a finite number greater than 0"},
      {13.0L, inf, 0.0L, "the cell radius must be a finite number greater than 0"},
      {13.0L, 3.0L, -1e-9L, "the temperature must be a finite number not below 0"},
      {13.0L, 3.0L, nan, "the temperature must be a finite number not below 0"},
      {13.0L, 3.0L, inf, "the temperature must be a finite number not below 0"},
  };
  for (const Bad& b : cases) {
    const CellResult r = SolveAtomicCell(b.z, b.radius, b.temperature);
    EXPECT_EQ(r.status, SolveStatus::kBadInput);
    EXPECT_EQ(r.reason, b.reason);
  }
}

TEST(CellSolver, AStateOutOfReachIsRefusedWithoutNumbers) {
  CellSettings impossible;
  impossible.acceptable = 1e-30L;
  const CellResult r = Solve({13, 26.9815385L, 2.7L, 10.0L}, impossible);
  EXPECT_EQ(r.status, SolveStatus::kAccuracyNotReached);
  EXPECT_EQ(r.reason, "the cell cannot be solved to the accuracy asked for");
  EXPECT_EQ(r.mu, 0.0L);
  EXPECT_EQ(r.zstar, 0.0L);
  EXPECT_EQ(r.energy, 0.0L);
}

TEST(CellSolver, ACellBeyondTheExtendedRangeIsAnOverflow) {
  // Z = 1e-4900: b / Z, which scales T into tau, passes the largest extended number.
  const CellResult r = SolveAtomicCell(1e-4900L, 1.0L, 1.0L);
  EXPECT_EQ(r.status, SolveStatus::kOverflow);
  EXPECT_EQ(r.reason, "the cell lies beyond the range of extended numbers");
}

TEST(CellSolver, GivesTheSameResultsFromManyThreads) {
  std::vector<CellResult> serial;
  for (const State& s : kStates) serial.push_back(Solve(s));
  // Sized before the threads start and not resized after, so the reference each thread holds stays
  // valid. Each thread appends to its own inner vector and only reads kStates, so no lock is
  // needed.
  std::vector<std::vector<CellResult>> parallel(4);
  std::vector<std::thread> threads;
  for (auto& results : parallel) {
    threads.emplace_back([&results] {
      for (const State& s : kStates) results.push_back(Solve(s));
    });
  }
  // Joining makes the results visible to this thread before they are read, and a thread destroyed
  // while still joinable would end the program.
  for (std::thread& thread : threads) thread.join();
  for (const auto& results : parallel) {
    for (size_t i = 0; i < kStates.size(); ++i) {
      // Equal to the last bit, with no tolerance: the same input must take the same steps, and a
      // small gap would be the mark of state shared between the threads.
      EXPECT_EQ(results[i].mu, serial[i].mu);
      EXPECT_EQ(results[i].freeEnergy, serial[i].freeEnergy);
    }
  }
}

}  // namespace
}  // namespace tfion
