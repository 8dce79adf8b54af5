// The warm cell against an independent solution of the model at 30 digits
// (tests/cell/cell_reference.py, mpmath): a degenerate solid cell, two hot
// thin ones whose edge is classical (eta about -13 and -11.5) and the dense
// gold cell whose entropy cancels most. The reference takes our mu only as
// its first guess and finds its own root of psi(0) = Z.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cell/cell_solver.h"
#include "support/mpmath_script.h"

namespace tfion {
namespace {

// A state in atomic units, as decimal text read the same way by both sides,
// and the collocation steps the reference takes there (the reference's values
// move by under 1e-15 relative when its steps are doubled).
struct ReferenceState {
  const char* z;
  const char* radius;       // bohr
  const char* temperature;  // hartree
  int steps;
};

// clang-format off
constexpr ReferenceState kStates[] = {
    {"13", "3", "0.37", 24},     // Al near 2.7 g/cm3 and 10 eV: degenerate
    {"13", "40", "37", 96},      // Al near 1e-3 g/cm3 and 1000 eV: eta(R) = -13.3
    {"1", "30", "3.7", 64},      // H near 1e-4 g/cm3 and 100 eV: eta(R) = -11.5
    {"79", "0.8", "0.37", 16},   // Au near 1000 g/cm3 and 10 eV: S / Z = 0.03
};
// clang-format on

long double Read(const char* text) { return std::strtold(text, nullptr); }

std::string ReferenceScript() {
  std::ifstream file(std::string(TFION_SOURCE_DIR) + "/tests/cell/cell_reference.py");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(CellSolverReference, WarmCellsMatchAnIndependentSolution) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  std::vector<CellResult> ours;
  std::string input;
  for (const ReferenceState& s : kStates) {
    ours.push_back(SolveAtomicCell(Read(s.z), Read(s.radius), Read(s.temperature)));
    ASSERT_EQ(ours.back().status, SolveStatus::kSolved) << ours.back().reason;
    char mu[64];
    std::snprintf(mu, sizeof mu, "%.21Lg", ours.back().mu);
    input += std::string(s.z) + " " + s.radius + " " + s.temperature + " " + mu + " " +
             std::to_string(s.steps) + "\n";
  }
  const auto rows = testing::MpmathNumbers(ReferenceScript(), input);
  ASSERT_EQ(rows.size(), std::size(kStates));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CellResult& r = ours[i];
    const std::vector<long double>& ref = rows[i];
    ASSERT_EQ(ref.size(), 7u);
    SCOPED_TRACE(std::string("Z ") + kStates[i].z + ", R " + kStates[i].radius + ", T " +
                 kStates[i].temperature);
    // Our mu holds the cell's Z electrons: psi(0) - Z at it, in the reference.
    EXPECT_LT(std::fabs(ref[6]), 1e-13L * r.z);
    struct Quantity {
      const char* name;
      long double value, estimate, reference, scale;
    } quantities[] = {
        {"mu", r.mu, r.error.mu, ref[0], std::fmax(std::fabs(ref[0]), r.temperature)},
        {"Z*", r.zstar, r.error.zstar, ref[1], ref[1]},
        {"P", r.pressure, r.error.pressure, ref[2], ref[2]},
        {"E", r.energy, r.error.energy, ref[3], std::fabs(ref[3])},
        {"F", r.freeEnergy, r.error.freeEnergy, ref[4], std::fabs(ref[4])},
        {"S", r.entropy, r.error.entropy, ref[5], ref[5]},
    };
    for (const Quantity& q : quantities) {
      const long double gap = std::fabs(q.value - q.reference);
      EXPECT_LE(gap, 1e-12L * q.scale) << q.name << " " << static_cast<double>(q.reference);
      // The state's own error estimate bounds its true error.
      EXPECT_LE(gap, q.estimate) << q.name << " " << static_cast<double>(q.reference);
    }
  }
}

}  // namespace
}  // namespace tfion
