// The corrections of the free atom's and ion's energy against values found
// another way: J = integral of phi^2 dx and -phi'(0) from an independent
// mpmath solution of the Thomas-Fermi equation at 26 digits
// (tests/precise/exchange_reference.py), the exchange constant from the
// functional itself, the Scott term Z^2/2, the quantum term's 2/9, the
// similarity law, and published Hartree-Fock energies of atoms and ions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "precise/atom_corrections.h"
#include "precise/ion_input.h"
#include "precise/solve_ion.h"
#include "support/mpmath_script.h"

namespace tfion {
namespace {

std::string ReferenceScript() {
  std::ifstream file(std::string(TFION_SOURCE_DIR) + "/tests/precise/exchange_reference.py");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

AtomCorrections Solved(const SolverInput& input) {
  const IonSolution solution = SolveIon(input);
  EXPECT_EQ(solution.status, SolveStatus::kSolved) << solution.reason;
  return CorrectionsOf(solution);
}

AtomCorrections Solved(long double z, long double n) { return Solved(BinaryIonInput(z, n)); }

long double Relative(long double value, long double reference) {
  return std::fabs(value - reference) / std::fabs(reference);
}

// The unscaled edge radii the reference integrates from, which give the ions
// q = 0.952, 0.756, 0.462 and 0.084: nearly bare, half and nearly neutral.
const char* const kEdges[] = {"0.5", "1.2", "2", "3.5"};

TEST(AtomCorrections, ExchangeAgreesWithAnIndependentSolutionOfTheAtomAndOfIons) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  std::string input = "constant\nneutral\n";
  for (const char* edge : kEdges) input += std::string("ion ") + edge + "\n";
  const auto rows = testing::MpmathNumbers(ReferenceScript(), input);
  ASSERT_EQ(rows.size(), 2u + std::size(kEdges));

  // The constant of E_x = -K Z^(5/3) J, from the functional's own form.
  ASSERT_EQ(rows[0].size(), 1u);
  EXPECT_LT(Relative(-ExchangeConstant(), rows[0][0]), 4e-19L);

  // The neutral atom: -phi'(0) reproduces the published value, and c_D = K J
  // is the coefficient of Z^(5/3) to well beyond 15 digits.
  ASSERT_EQ(rows[1].size(), 2u);
  EXPECT_LT(Relative(rows[1][0], 1.588071022611375312718684509L), 1e-18L);
  const AtomCorrections atom = Solved(1.0L, 1.0L);
  EXPECT_LT(Relative(atom.squareIntegral, rows[1][1]), 1e-17L);
  const long double cD = rows[0][0] * rows[1][1];
  EXPECT_LT(Relative(-atom.exchange, cD), 1e-16L);
  EXPECT_LT(Relative(cD, 0.2208274118117274380L), 1e-18L);
  // The estimate stands behind the difference.
  EXPECT_LE(Relative(-atom.exchange, cD), atom.exchangeError);

  for (std::size_t i = 0; i < std::size(kEdges); ++i) {
    const std::vector<long double>& ref = rows[2 + i];
    ASSERT_EQ(ref.size(), 5u);
    SCOPED_TRACE(std::string("q ") + std::to_string(static_cast<double>(ref[0])));
    // Z = 7 with the reference's q and 1 - q: Z only scales.
    SolverInput ion;
    ion.z = 7.0L;
    ion.q = ref[0];
    ion.oneMinusQ = ref[1];
    ion.n = 7.0L * ref[1];
    const IonSolution solution = SolveIon(ion);
    ASSERT_EQ(solution.status, SolveStatus::kSolved) << solution.reason;
    EXPECT_LT(Relative(solution.quantities.x0, ref[2]), 1e-16L);
    EXPECT_LT(Relative(solution.quantities.slope0, ref[3]), 1e-16L);
    const AtomCorrections c = CorrectionsOf(solution);
    EXPECT_LT(Relative(c.squareIntegral, ref[4]), 1e-16L);
    const long double expected = -rows[0][0] * std::pow(7.0L, 5.0L / 3.0L) * ref[4];
    EXPECT_LT(Relative(c.exchange, expected), 1e-16L);
    EXPECT_LE(Relative(c.exchange, expected), c.exchangeError);
  }
}

TEST(AtomCorrections, ScottIsHalfZSquaredAndQuantumTwoNinthsOfExchange) {
  const struct {
    long double z, n;
  } ions[] = {{1, 1}, {2, 2}, {10, 9}, {26, 20}, {79, 3}, {92, 92}, {3.5L, 2.25L}, {1e4L, 5e3L}};
  for (const auto& ion : ions) {
    SCOPED_TRACE(std::to_string(static_cast<double>(ion.z)) + " " +
                 std::to_string(static_cast<double>(ion.n)));
    const IonSolution solution = SolveIon(ion.z, ion.n);
    ASSERT_EQ(solution.status, SolveStatus::kSolved);
    const AtomCorrections c = CorrectionsOf(solution);
    EXPECT_EQ(c.scott, ion.z * ion.z / 2.0L);
    EXPECT_LT(Relative(c.quantum, 2.0L * c.exchange / 9.0L), 2e-19L);
    EXPECT_LT(c.exchange, 0.0L);
    const long double sum = solution.quantities.energy + c.scott + c.exchange + c.quantum;
    EXPECT_LT(Relative(c.corrected, sum), 4e-19L);
    EXPECT_LT(Relative(ExchangeAndQuantumEnergy(ion.z, ion.n), c.exchange + c.quantum), 4e-19L);
  }
  EXPECT_TRUE(std::isnan(ExchangeAndQuantumEnergy(1.0L, 2.0L)));
}

TEST(AtomCorrections, ExchangeOverZToTheFiveThirdsDependsOnQAlone) {
  // e(q) = J(q) / J(0) of independent integrations (scipy at 1e-13).
  const struct {
    long double q, ratio;
  } table[] = {{0.10L, 0.9915617883L},
               {0.25L, 0.9542595571L},
               {0.50L, 0.8231265225L},
               {0.75L, 0.5775849087L},
               {0.90L, 0.3326918521L}};
  const long double neutral = Solved(1.0L, 1.0L).exchange;
  for (const auto& row : table) {
    for (const long double z : {4.0L, 40.0L, 400.0L}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(row.q)) + " Z " +
                   std::to_string(static_cast<double>(z)));
      const AtomCorrections c = Solved(z, z * (1.0L - row.q));
      const long double scaled = c.exchange / std::pow(z, 5.0L / 3.0L);
      EXPECT_LT(Relative(scaled / neutral, row.ratio), 1e-9L);
    }
  }
}

TEST(AtomCorrections, CorrectedEnergiesLieNearHartreeFockFromNeonOn) {
  // Non-relativistic numerical Hartree-Fock total energies, hartree: He to Xe
  // (C. F. Bunge et al., Phys. Rev. A 46, 3691 (1992)), Ba to Rn (T. Saito,
  // At. Data Nucl. Data Tables 95, 836 (2009)), the ions from the
  // Roothaan-Hartree-Fock tables of Clementi and Roetti (1974).
  const struct {
    const char* name;
    long double z, n, hartreeFock, band;  // band: the largest |E - E_HF| / |E_HF| allowed
  } atoms[] = {
      {"He", 2, 2, -2.861679996L, 0.05L},       {"Ne", 10, 10, -128.547098109L, 0.0065L},
      {"Na", 11, 11, -161.858911617L, 0.0065L}, {"Mg", 12, 12, -199.614636425L, 0.0065L},
      {"Al", 13, 13, -241.876707251L, 0.0065L}, {"Ar", 18, 18, -526.817512803L, 0.0065L},
      {"K", 19, 19, -599.164786767L, 0.0065L},  {"Ca", 20, 20, -676.758185925L, 0.0065L},
      {"Fe", 26, 26, -1262.443665L, 0.0065L},   {"Zn", 30, 30, -1777.848116L, 0.0065L},
      {"Kr", 36, 36, -2752.054977347L, 0.002L}, {"Xe", 54, 54, -7232.138363872L, 0.002L},
      {"Ba", 56, 56, -7883.543827L, 0.002L},    {"Yb", 70, 70, -13391.456193L, 0.002L},
      {"Hg", 80, 80, -18408.991495L, 0.002L},   {"Rn", 86, 86, -21866.772241L, 0.002L},
      {"Li+", 3, 2, -7.236415201L, 0.05L},      {"Na+", 11, 10, -161.676962616L, 0.0065L},
      {"K+", 19, 18, -599.017579L, 0.0065L},
  };
  for (const auto& atom : atoms) {
    SCOPED_TRACE(atom.name);
    const IonSolution solution = SolveIon(atom.z, atom.n);
    ASSERT_EQ(solution.status, SolveStatus::kSolved);
    const AtomCorrections c = CorrectionsOf(solution);
    EXPECT_LT(Relative(c.corrected, atom.hartreeFock), atom.band);
    // The bare model is 15 to 35 per cent too deep: the corrections do the work.
    EXPECT_GT(Relative(solution.quantities.energy, atom.hartreeFock), 0.14L);
  }
}

}  // namespace
}  // namespace tfion
