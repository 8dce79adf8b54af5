// The energy's corrections through the public Solve: asked for, they are the
// internal ones bit for bit, each with its relative bound, and the largest
// error takes them in; not asked for, they are absent and the ion's numbers
// are those of a plain solve; bad input is refused exactly as without them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <tfion/ion.h>
#include <tfion/request.h>

#include "precise/atom_corrections.h"
#include "precise/solve_ion.h"
#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::SameBits;

SolverSettings WithCorrections() {
  SolverSettings settings;
  settings.corrections = true;
  return settings;
}

TEST(PublicCorrections, AreTheSolversOwnAndLeaveTheOtherQuantitiesAlone) {
  EXPECT_FALSE(SolverSettings().corrections);
  const struct {
    const char* z;
    const char* n;
  } ions[] = {{"26", "26"}, {"26", "20"}, {"1", "0.001"}, {"92", "91.9999999"}};
  for (const auto& ion : ions) {
    SCOPED_TRACE(std::string(ion.z) + " " + ion.n);
    const IonRequest request{TextNumber(ion.z), TextNumber(ion.n)};
    const IonResult plain = Solve(request);
    const IonResult corrected = Solve(request, WithCorrections());
    ASSERT_EQ(plain.status, Status::kOk);
    ASSERT_EQ(corrected.status, Status::kOk);
    EXPECT_FALSE(plain.quantities.corrections.computed);
    EXPECT_EQ(plain.quantities.corrections.exchange.value, 0.0L);
    EXPECT_TRUE(SameBits(plain.quantities.energy.value, corrected.quantities.energy.value));
    EXPECT_TRUE(SameBits(plain.quantities.x0.value, corrected.quantities.x0.value));

    IonInput read;
    ASSERT_EQ(ReadIon(request, &read).status, Status::kOk);
    SolverInput input;
    input.z = read.z;
    input.n = read.n;
    input.q = read.q;
    input.oneMinusQ = read.oneMinusQ;
    const AtomCorrections own = CorrectionsOf(SolveIon(input));
    const Corrections& c = corrected.quantities.corrections;
    ASSERT_TRUE(c.computed);
    const struct {
      const char* name;
      Estimate estimate;
      long double value, error;
    } rows[] = {{"scott", c.scott, own.scott, own.scottError},
                {"exchange", c.exchange, own.exchange, own.exchangeError},
                {"quantum", c.quantum, own.quantum, own.exchangeError},
                {"corrected", c.corrected, own.corrected, own.correctedError}};
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      EXPECT_TRUE(SameBits(row.estimate.value, row.value));
      EXPECT_TRUE(SameBits(row.estimate.error, row.error));
      EXPECT_EQ(row.estimate.bound, ErrorBound::kRelative);
      EXPECT_LE(row.error, corrected.quantities.largestError);
    }
    EXPECT_GE(corrected.quantities.largestError, plain.quantities.largestError);
  }
}

TEST(PublicCorrections, BadInputIsRefusedAsWithoutThem) {
  constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  const struct { long double z, n; } bad[] = {{26, 27}, {0, 1}, {26, -1}, {kNaN, 1}, {26, kInf}};
  for (const auto& ion : bad) {
    const IonResult plain = Solve(ion.z, ion.n);
    const IonResult corrected = Solve(ion.z, ion.n, WithCorrections());
    EXPECT_EQ(corrected.status, Status::kBadInput);
    EXPECT_EQ(corrected.status, plain.status);
    EXPECT_EQ(corrected.reason, plain.reason);
    EXPECT_FALSE(corrected.quantities.corrections.computed);
  }
  SolverSettings settings = WithCorrections();
  settings.taylorOrder = 2;
  const IonResult refused = Solve(26.0L, 20.0L, settings);
  EXPECT_EQ(refused.status, Status::kBadInput);
  EXPECT_EQ(refused.reason, "taylorOrder must be from 4 to 40");
}

}  // namespace
}  // namespace tfion
