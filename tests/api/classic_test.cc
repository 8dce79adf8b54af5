// The classic scheme through the public API: the scheme's own numbers to
// the bit, started from the precise radius; its refusals and failures as a
// status and a reason; and no floating-point flag of the caller's cleared.
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <string>

#include <tfion/classic.h>

#include "classic/classic_scheme.h"
#include "precise/solve_ion.h"
#include "state/grid_allocation.h"

namespace tfion {
namespace {

void ExpectSameRun(const ClassicSchemeResult& api, const ClassicResult& own) {
  EXPECT_EQ(api.z, own.Z);
  EXPECT_EQ(api.n, own.N);
  EXPECT_EQ(api.intervals, own.NP);
  EXPECT_EQ(api.k, own.k);
  EXPECT_EQ(api.f0, own.f0);
  EXPECT_EQ(api.x0, own.x0);
  EXPECT_EQ(api.r0, own.r0);
  EXPECT_EQ(api.electrons, own.electrons);
  EXPECT_EQ(api.ef, own.Ef);
  EXPECT_EQ(api.meanRadius, own.meanRadius);
  EXPECT_EQ(api.answers, own.answers);
  ASSERT_EQ(api.passes.size(), own.passes.size());
  for (std::size_t i = 0; i < own.passes.size(); ++i) {
    EXPECT_EQ(api.passes[i].x0, own.passes[i].x0) << i;
    EXPECT_EQ(api.passes[i].f0, own.passes[i].f0) << i;
  }
}

TEST(SolveClassicScheme, RunsTheSchemeFromThePreciseRadius) {
  const ClassicSchemeResult api = SolveClassicScheme("26", "20");
  ASSERT_EQ(api.status, Status::kOk) << api.reason;
  EXPECT_EQ(api.reason, "");
  ExpectSameRun(api, SolveClassic(26, 20, 500, SolveIon(26, 20).quantities.x0));
  EXPECT_EQ(api.passes.front().x0, static_cast<float>(SolveIon(26, 20).quantities.x0));
}

TEST(SolveClassicScheme, TakesTheIntervalsAndTheStartItIsGiven) {
  ClassicSettings settings;
  EXPECT_EQ(settings.intervals, kDefaultIntervals);
  EXPECT_EQ(settings.start, 0.0L);
  EXPECT_EQ(MaxClassicIntervals(), kMaxLastSubscript);
  settings.intervals = 2000;
  settings.start = 12.5L;
  const ClassicSchemeResult api = SolveClassicScheme("10", "9", settings);
  ASSERT_EQ(api.status, Status::kOk) << api.reason;
  ExpectSameRun(api, SolveClassic(10, 9, 2000, 12.5L));
}

TEST(SolveClassicScheme, RefusesWhatTheSchemeCannotTake) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const struct {
    const char* z;
    const char* n;
    int intervals;
    long double start;
    const char* reason;
  } cases[] = {
      {"26", "26", 500, 0,
       "--method classic needs N below Z as singles (the neutral atom has "
       "no finite boundary radius)"},
      {"1e40", "1", 500, 0, "Z is beyond the single precision of --method classic"},
      {"26", "x", 500, 0, "N is beyond the single precision of --method classic"},
      {"26", "20", 1, 0, "intervals (NP) must be from 2 to 16383"},
      {"26", "20", 16384, 0, "intervals (NP) must be from 2 to 16383"},
      {"26", "20", 500, -1,
       "start must be 0 (the precise radius) or a positive radius within singles"},
      {"26", "20", 500, nan,
       "start must be 0 (the precise radius) or a positive radius within singles"},
      {"26", "20", 500, 1e39L,
       "start must be 0 (the precise radius) or a positive radius within singles"},
  };
  for (const auto& c : cases) {
    ClassicSettings settings;
    settings.intervals = c.intervals;
    settings.start = c.start;
    const ClassicSchemeResult result = SolveClassicScheme(c.z, c.n, settings);
    EXPECT_EQ(result.status, Status::kBadInput) << c.reason;
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_TRUE(result.passes.empty());
  }
  EXPECT_EQ(CheckClassicIon("26", "20").status, Status::kOk);
  const InputCheck neutral = CheckClassicIon("10", "10");
  EXPECT_EQ(neutral.status, Status::kBadInput);
  EXPECT_EQ(neutral.reason, SolveClassicScheme("10", "10").reason);
}

TEST(CheckIonForClassic, RefusesWhatThePreciseReadingRefusesAndTheNeutralAtom) {
  const char* neutral =
      "the classic scheme has no neutral atom (N = Z); the precise solver, without --method, "
      "solves it";
  const struct {
    const char* z;
    const char* n;
    const char* reason;  // "" when taken
  } cases[] = {
      {"26", "20", ""},
      {"26", "26", neutral},
      {"1e1", "10.000", neutral},  // equal as decimals, however written
      // Below Z by 1e-23: no neutral atom, though Z and N are one single.
      {"26", "25.99999999999999999999999", ""},
      {"x", "1", "Z is not a number: 'x'"},
      {"26", "30", "N must not exceed Z (the model has no bound negative ion)"},
  };
  for (const auto& c : cases) {
    const InputCheck check = CheckIonForClassic(c.z, c.n);
    EXPECT_EQ(check.reason, c.reason) << c.z << " " << c.n;
    EXPECT_EQ(check.status, c.reason[0] == '\0' ? Status::kOk : Status::kBadInput) << c.z;
  }
}

TEST(SolveClassicScheme, AnOverflowOfTheDialoguesArithmeticIsOverflow) {
  // The first radius far too large: the inward sweep overflows.
  ClassicSettings settings;
  settings.start = 1e30L;
  const ClassicSchemeResult result = SolveClassicScheme("10", "9", settings);
  EXPECT_EQ(result.status, Status::kOverflow);
  EXPECT_TRUE(IsNoSolution(result.status));
  EXPECT_NE(result.reason.find("Overflow"), std::string::npos) << result.reason;
  EXPECT_EQ(result.reason.rfind("the classic scheme failed: ", 0), 0u) << result.reason;
  EXPECT_EQ(result.reason, SolveClassic(10, 9, 500, 1e30L).reason);
}

TEST(SolveClassicScheme, NeverClearsAFloatingPointFlagTheCallerRaised) {
  // The scheme's fast loops clear the flags to read their own.
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_DIVBYZERO);
  const ClassicSchemeResult result = SolveClassicScheme("26", "20");
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(result.status, Status::kOk);
}

}  // namespace
}  // namespace tfion
