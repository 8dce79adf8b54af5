// The results table's own field writers against the general formatted field
// and the independent decimal reference: a generated sweep of single edge
// cases (every binary exponent, the rounding boundaries of every decimal
// exponent, denormals, zeros of both signs, values that round up to the next
// power of ten), a strided sweep of all singles, and every row number.
#include "textout/table_field.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "textout/decimal_reference.h"
#include "textout/formatted_field.h"

namespace tfion {
namespace {

std::string FastValue(float value) {
  char text[kTableValueWidth + 8];
  return std::string(text, WriteTableValue(value, text));
}

// What PrintFormatted writes for one value of " ###.##^^^^".
std::string CheckedValue(float value) {
  static const FieldFormat format = ReadFieldFormat(" ###.##^^^^");
  char text[kFieldTextCapacity];
  // Appended, not " " + text: g++ 12 at -O3 reports a false -Wrestrict
  // overlap for that form (GCC bug 105329).
  std::string field(" ");
  return field.append(text, WriteField(format, value, text));
}

float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// The singles at and around each point: the nearest single and `spread`
// neighbours on either side.
void AddAround(long double point, int spread, std::vector<float>& out) {
  if (!(point < static_cast<long double>(std::numeric_limits<float>::max()))) return;
  float at = static_cast<float>(point);
  for (int n = 0; n < spread; ++n) at = std::nextafter(at, 0.0f);
  for (int n = 0; n <= 2 * spread; ++n) {
    out.push_back(at);
    out.push_back(-at);
    at = std::nextafter(at, std::numeric_limits<float>::infinity());
  }
}

std::vector<float> EdgeSingles() {
  std::vector<float> out;
  // Every binary exponent, denormals' included, with significands at both
  // ends of the binade and a few patterns between.
  const std::uint32_t fractions[] = {0,        1,        2,        3,        0x7FFFFF, 0x7FFFFE,
                                     0x400000, 0x3FFFFF, 0x555555, 0x2AAAAA, 0x19999A, 0x666666};
  for (std::uint32_t biased = 0; biased <= 254; ++biased) {
    for (const std::uint32_t fraction : fractions) {
      out.push_back(FromBits(biased << 23 | fraction));
      out.push_back(FromBits(0x80000000u | biased << 23 | fraction));
    }
  }
  // The smallest and largest denormals in full.
  for (std::uint32_t fraction = 1; fraction < 4096; ++fraction) {
    out.push_back(FromBits(fraction));
    out.push_back(FromBits(0x7FFFFF - fraction));
  }
  // For every decimal exponent: the powers of ten, the halfway points of the
  // fourth digit (9999.5 rounds up to the next power of ten) and of the
  // fifth, each with its neighbouring singles.
  const long double halfways[] = {1000.5L, 1001.5L, 1234.5L, 4999.5L, 5000.5L, 9998.5L, 9999.5L};
  for (int power = -46; power <= 39; ++power) {
    const long double scale = std::pow(10.0L, static_cast<long double>(power - 4));
    AddAround(10000 * scale, 4, out);
    for (const long double halfway : halfways) AddAround(halfway * scale, 4, out);
    AddAround(99999.5L * scale / 10, 2, out);
  }
  const float specials[] = {0.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            0x1p63f,
                            0x1p64f,
                            1e-13f,
                            1e-14f};
  for (const float value : specials) {
    out.push_back(value);
    out.push_back(-value);
  }
  return out;
}

TEST(TableValue, WritesTheFieldsOfWorkedCases) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.0f, "  10.00E-01"},
      {-0.0f, "   0.00E+00"},
      {0.0f, "   0.00E+00"},
      {9999.5f, "  10.00E+03"},    // 0.99995E4 rounds up to the next power of ten
      {9999.499f, "  99.99E+02"},  // the single just below: 9999.4990234375
      {-.0625f, " -62.50E-03"},
      {0x1p63f, "  92.23E+17"},                                   // 9223372036854775808
      {0x1p64f, "  18.45E+18"},                                   // 18446744073709551616
      {std::numeric_limits<float>::denorm_min(), "  14.01E-46"},  // 1.40129846...E-45
      {std::numeric_limits<float>::max(), "  34.03E+37"},         // 3.40282346...E38
      {std::numeric_limits<float>::infinity(), " %INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FastValue(c.value), c.text) << c.value;
}

TEST(TableValue, AgreesWithTheGeneralFieldAndTheReferenceOnEdgeSingles) {
  const std::vector<float> edges = EdgeSingles();
  ASSERT_GT(edges.size(), 15000u);
  int differences = 0;
  for (const float value : edges) {
    const std::string fast = FastValue(value);
    const std::string checked = CheckedValue(value);
    std::string reference(" ");
    reference.append(std::isfinite(value) ? testing::ReferenceExponentField(value)
                                          : checked.substr(1));
    if ((fast != checked || fast != reference) && ++differences <= 10) {
      ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << ": \""
                    << fast << "\", the general field \"" << checked << "\", the reference \""
                    << reference << "\"";
    }
  }
  EXPECT_EQ(differences, 0);
}

// Compares the fast and general fields on every `stride`-th positive finite
// single and its negative, in threads; the count of differences.
int DifferencesFrom(std::uint32_t stride) {
  constexpr std::uint32_t kEnd = 0x7F800000u;  // the first non-finite pattern
  const unsigned threads = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
  std::atomic<int> differences{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::uint64_t bits = std::uint64_t{t} * stride; bits < kEnd;
           bits += std::uint64_t{threads} * stride) {
        const float value = FromBits(static_cast<std::uint32_t>(bits));
        if (FastValue(value) != CheckedValue(value) || FastValue(-value) != CheckedValue(-value)) {
          ++differences;
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return differences.load();
}

TEST(TableValue, AgreesWithTheGeneralFieldOnAStridedSweepOfAllSingles) {
  // A prime stride visits every binade at many significands.
  EXPECT_EQ(DifferencesFrom(1021), 0);
}

// Every positive finite single and its negative: a few minutes; run with
// --gtest_also_run_disabled_tests after a change to the writer.
TEST(TableValue, DISABLED_AgreesWithTheGeneralFieldOnEverySingle) {
  EXPECT_EQ(DifferencesFrom(1), 0);
}

TEST(RowNumber, AgreesWithTheGeneralFieldOnEveryRowNumber) {
  const FieldFormat format = ReadFieldFormat("#####");
  int differences = 0;
  for (std::uint32_t row = 0; row <= 99999; ++row) {
    char fast[kRowNumberWidth];
    char checked[kFieldTextCapacity];
    const std::string expected(checked, WriteField(format, static_cast<float>(row), checked));
    const std::string actual(fast, static_cast<std::size_t>(WriteRowNumber(row, fast) - fast));
    if (actual != expected && ++differences <= 10) {
      ADD_FAILURE() << row << ": \"" << actual << "\", want \"" << expected << "\"";
    }
  }
  EXPECT_EQ(differences, 0);
  char text[kRowNumberWidth];
  EXPECT_EQ(std::string(text, WriteRowNumber(7, text)), "    7");
}

}  // namespace
}  // namespace tfion
