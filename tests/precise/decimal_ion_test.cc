// An ion as typed: the exact checks (N = Z only when the numbers are equal,
// however they are spelled; N a hair above Z refused), q and 1 - q from the
// exact decimals, the echo, and the reason for each refusal.
#include "precise/decimal_ion.h"

#include <gtest/gtest.h>

#include <string>

#include "support/decimal_of.h"

namespace tfion {
namespace {

std::string Read(const std::string& z, const std::string& n, DecimalIon* ion) {
  return ReadDecimalIon(testing::DecimalOf(z), testing::DecimalOf(n), ion);
}

TEST(DecimalIon, QAndOneMinusQComeFromTheExactNumbers) {
  DecimalIon ion;
  ASSERT_EQ(Read("1", "0.999999", &ion), "");
  // Rounded once from the exact 1e-6 and 0.999999: the literals' values.
  EXPECT_EQ(ion.input.q, 1e-6L);
  EXPECT_EQ(ion.input.oneMinusQ, 0.999999L);
  EXPECT_EQ(ion.input.n, 0.999999L);
  // From the rounded N, q would carry the rounding of N, magnified 1e6 times.
  EXPECT_NE((1.0L - 0.999999L) / 1.0L, 1e-6L);
  ASSERT_EQ(Read("26", "25.999974", &ion), "");
  EXPECT_EQ(ion.input.q, 1e-6L);
  EXPECT_EQ(ion.input.oneMinusQ, 0.999999L);
  EXPECT_EQ(ion.echo.z, "26");
  EXPECT_EQ(ion.echo.n, "25.999974");
}

TEST(DecimalIon, TheNeutralAtomIsNEqualToZExactly) {
  DecimalIon ion;
  for (const auto& [z, n] : {std::pair{"26", "26.000"}, {"2.6e1", "26"}, {"1e400", "1E+400"}}) {
    ASSERT_EQ(Read(z, n, &ion), "") << z << " " << n;
    EXPECT_EQ(ion.input.q, 0.0L) << z << " " << n;
    EXPECT_EQ(ion.input.oneMinusQ, 1.0L) << z << " " << n;
  }
  EXPECT_EQ(ion.echo.z, "1e+400");
  // A hair below Z is an ion, though N rounds to Z itself.
  ASSERT_EQ(Read("1", "0.99999999999999999999999", &ion), "");
  EXPECT_EQ(ion.input.n, 1.0L);
  EXPECT_EQ(ion.input.q, 1e-23L);
  EXPECT_EQ(ion.input.oneMinusQ, 1.0L);
  EXPECT_EQ(ion.echo.n, "0.99999999999999999999999");
  // A hair above Z is refused, though N rounds to Z itself.
  EXPECT_EQ(Read("1", "1.00000000000000000000001", &ion),
            "N must not exceed Z (the model has no bound negative ion)");
}

TEST(DecimalIon, EachRefusalSaysWhy) {
  const std::string nines = "0." + std::string(5000, '9');  // 1 - 1e-5000
  const struct {
    std::string z, n, reason;
  } cases[] = {
      {"0", "1", "Z must be greater than 0"},
      {"-26", "1", "Z must be greater than 0"},
      {"1e-5000", "1e-5000", "Z must be greater than 0"},
      {"26", "0", "N must be greater than 0"},
      {"26", "-1", "N must be greater than 0"},
      {"nan", "1", "Z must be a finite number"},
      {"1e5000", "1", "Z must be a finite number"},
      {"26", "-inf", "N must be a finite number"},
      {"26", "26.0000000000000000000000000001",
       "N must not exceed Z (the model has no bound negative ion)"},
      {"1e4000", "1e-1000", "N / Z lies below the range of extended numbers"},
      {"1", nines, "(Z - N) / Z lies below the range of extended numbers"},
  };
  for (const auto& c : cases) {
    DecimalIon ion;
    EXPECT_EQ(Read(c.z, c.n, &ion), c.reason) << c.z << " " << c.n.substr(0, 20);
  }
}

}  // namespace
}  // namespace tfion
