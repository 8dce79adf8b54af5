// Exact decimals rounded once: against Python's exact fractions (a script
// beside this test generates the cases, ties and the edges of the range
// among them, with the extended value each must give), and against the C
// library's correctly rounded strtold on a generated sweep.
#include "precise/decimal_quotient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "precise/decimal_ion.h"
#include "support/decimal_of.h"
#include "support/python_json.h"
#include "support/run_shell.h"

namespace tfion {
namespace {

Decimal Read(const std::string& text) { return testing::DecimalOf(text); }

// C's hexadecimal float text, read exactly (64 bits or fewer).
long double FromHex(const std::string& hex) {
  return hex == "inf" ? HUGE_VALL : std::strtold(hex.c_str(), nullptr);
}

TEST(DecimalQuotient, AgreesWithExactFractionsOnEveryReferenceCase) {
  if (!testing::HavePython()) GTEST_SKIP() << "no python3";
  const testing::ShellRun reference = testing::RunShell(std::string("python3 ") + TFION_SOURCE_DIR +
                                                        "/tests/precise/decimal_reference.py");
  ASSERT_EQ(reference.exitCode, 0) << reference.output;
  std::istringstream lines(reference.output);
  std::string kind;
  int quotients = 0, ions = 0;
  while (lines >> kind) {
    if (kind == "quotient") {
      std::string a, b, expected;
      lines >> a >> b >> expected;
      const long double got = RoundedQuotient(Read(a), Read(b));
      EXPECT_EQ(got, FromHex(expected)) << a.substr(0, 80) << " / " << b;
      if (b == "1") {
        EXPECT_EQ(ToExtended(Read(a)), FromHex(expected)) << a.substr(0, 80);
      }
      ++quotients;
    } else {
      ASSERT_EQ(kind, "ion");
      std::string z, n, q, oneMinusQ;
      lines >> z >> n >> q >> oneMinusQ;
      DecimalIon ion;
      ASSERT_EQ(ReadDecimalIon(Read(z), Read(n), &ion), "") << z << " " << n;
      EXPECT_EQ(ion.input.q, FromHex(q)) << z << " " << n;
      EXPECT_EQ(ion.input.oneMinusQ, FromHex(oneMinusQ)) << z << " " << n;
      ++ions;
    }
  }
  // The script's whole output was read, not cut short.
  EXPECT_GT(quotients, 800);
  EXPECT_GT(ions, 40);
}

TEST(DecimalQuotient, ReadsAsTheCLibraryDoesOnAGeneratedSweep) {
  std::mt19937_64 random(7);
  for (int k = 0; k < 20000; ++k) {
    std::ostringstream typed;
    if (k % 5 == 0) typed << '-';
    const std::uint64_t length = 1 + random() % 30;
    const std::uint64_t point = random() % (2 * length);  // no point from length on
    for (std::uint64_t i = 0; i < length; ++i) {
      if (i == point) typed << '.';
      typed << static_cast<char>('0' + random() % 10);
    }
    // Exponents near 1 and across the whole range, past both ends.
    const std::uint64_t range = k % 3 == 0 ? 60 : 10000;
    typed << 'e' << static_cast<long>(random() % range) - static_cast<long>(range / 2);
    const std::string text = typed.str();
    EXPECT_EQ(ToExtended(Read(text)), std::strtold(text.c_str(), nullptr)) << text;
  }
}

TEST(DecimalQuotient, SignsZeroAndTheWordsForInfinityAndNaN) {
  EXPECT_EQ(RoundedQuotient(Read("-1"), Read("3")), -1.0L / 3.0L);
  EXPECT_EQ(RoundedQuotient(Read("-1"), Read("-4")), 0.25L);
  EXPECT_EQ(RoundedQuotient(Read("0"), Read("7")), 0.0L);
  EXPECT_EQ(RoundedQuotient(Read("1e-99999"), Read("1e99999")), 0.0L);
  EXPECT_EQ(RoundedQuotient(Read("1e99999"), Read("1e-99999")), HUGE_VALL);
  EXPECT_EQ(RoundedQuotient(Read("-2e400"), Read("1e400")), -2.0L);
  // Exponents far past any range, held at the limit, still read sensibly.
  EXPECT_EQ(ToExtended(Read("1e-99999999999999999999999")), 0.0L);
  EXPECT_EQ(ToExtended(Read("-1e99999999999999999999999")), -HUGE_VALL);
  EXPECT_EQ(ToExtended(Read("-inf")), -HUGE_VALL);
  EXPECT_TRUE(std::isnan(ToExtended(Read("NaN"))));
}

}  // namespace
}  // namespace tfion
