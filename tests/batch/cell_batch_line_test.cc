// The lines of a batch of cells: the four numbers in either separator, the
// comment and blank lines, and the one-line reason of each refusal; the
// splitter of the ions' batch cuts them, over-long lines included.
#include "batch/cell_batch_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_input.h"

namespace tfion {
namespace {

TEST(CellBatchLine, ReadsZATheDensityAndTInEitherSeparator) {
  const struct {
    const char* line;
    long double z, molarMass, density, temperature;
  } cases[] = {
      {"13 26.9815385 2.7 10", 13, 26.9815385L, 2.7L, 10},
      {"13, 26.9815385, 2.7, 0", 13, 26.9815385L, 2.7L, 0},
      {"\t79\t196.96657  19.3 1e3\r", 79, 196.96657L, 19.3L, 1000},
      {"1,1.008,1e-4,0.01 # hydrogen", 1, 1.008L, 1e-4L, 0.01L},
      {"+2.5 4 .5 5.", 2.5L, 4, 0.5L, 5},
  };
  for (const auto& c : cases) {
    const CellBatchLine parsed = ParseCellBatchLine(c.line);
    ASSERT_EQ(parsed.kind, CellBatchLine::Kind::kCell) << c.line << ": " << parsed.reason;
    EXPECT_EQ(parsed.input, CellOfDensity(c.z, c.density, c.molarMass, c.temperature)) << c.line;
  }
  for (const char* empty : {"", "   ", "# Z A RHO T", "\t# note\r"}) {
    EXPECT_EQ(ParseCellBatchLine(empty).kind, CellBatchLine::Kind::kEmpty) << empty;
  }
}

// The limits differ by column: Z, the molar mass and the density must be above 0, while a
// temperature of 0 is allowed and only a negative one is refused. "nan" must meet the finite check
// before any sign check, since every ordered comparison with a NaN is false. In "1eV" the "e" has
// no exponent digits after it, so the whole field is refused. The NUL row gives its length, 14
// characters and the NUL, to keep the last byte.
TEST(CellBatchLine, RefusesABadLineWithItsReason) {
  const struct {
    std::string line;
    const char* reason;
  } cases[] = {
      {"13 26.98 2.7", "expected four numbers, Z, A, the density and T; found 3"},
      {"13", "expected four numbers, Z, A, the density and T; found one"},
      {"13 26.98 2.7 1 5", "expected four numbers, Z, A, the density and T; found 5"},
      {"13,,2.7,1", "nothing between two commas"},
      {"Al 26.98 2.7 1", "Z is not a number: 'Al'"},
      // A comma is only a separator, never a decimal point.
      {"13 26,98 2.7 1", "expected four numbers, Z, A, the density and T; found 2"},
      {"13 x 2.7 1", "A is not a number: 'x'"},
      {"13 26.98 2.7g 1", "the density is not a number: '2.7g'"},
      {"13 26.98 2.7 1eV", "the temperature is not a number: '1eV'"},
      {"0 26.98 2.7 1", "Z must be greater than 0"},
      {"13 -26.98 2.7 1", "the molar mass must be greater than 0"},
      {"13 26.98 0 1", "the density must be greater than 0"},
      {"13 26.98 nan 1", "the density must be a finite number"},
      {"13 26.98 2.7 -1", "the temperature must not be below 0"},
      {"13 26.98 2.7 inf", "the temperature must be a finite number"},
      {std::string("13 26.98 2.7 1\0", 15), "the line holds a NUL byte"},
  };
  for (const auto& c : cases) {
    const CellBatchLine parsed = ParseCellBatchLine(c.line);
    EXPECT_EQ(parsed.kind, CellBatchLine::Kind::kBad) << c.line;
    EXPECT_EQ(parsed.reason, c.reason) << c.line;
  }
}

TEST(CellBatchLine, TheIonsSplitterCutsTheLinesAndRefusesAnOverLongOne) {
  std::vector<std::pair<std::size_t, std::string>> lines;
  BatchSplitter splitter(
      [&](std::size_t number, std::string_view text, const std::string& refusal) {
        // The text is copied, so the record does not depend on how long the view stays valid. The
        // "! " prefix tells a refusal from a line's own text.
        lines.emplace_back(number, refusal.empty() ? std::string(text) : "! " + refusal);
      });
  splitter.Feed("13 27 2.7 1\n\n" + std::string(kMaxBatchLineLength + 1, '1') + "\n79 197");
  splitter.Feed(" 19.3 0");
  splitter.Finish();
  const std::vector<std::pair<std::size_t, std::string>> expected = {
      {1, "13 27 2.7 1"},
      {2, ""},
      {3, "! the line is longer than 1024 bytes"},
      {4, "79 197 19.3 0"},
  };
  EXPECT_EQ(lines, expected);
  // With a callback the splitter keeps no entries of its own.
  EXPECT_TRUE(splitter.Entries().empty());
}

// The committed seeds of the cell's fuzz target, inputs that once broke its
// promise of a short printable reason, keep it in every test run, not only
// in the fuzzer's: each of their lines as a batch line.
TEST(CellBatchLine, TheFuzzSeedsLinesGiveShortPrintableReasons) {
  const std::filesystem::path seeds =
      std::filesystem::path(TFION_SOURCE_DIR) / "fuzz" / "corpus" / "cell_args_fuzz";
  ASSERT_TRUE(std::filesystem::is_directory(seeds));
  for (const auto& seed : std::filesystem::directory_iterator(seeds)) {
    std::ifstream in(seed.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::istringstream lines(bytes.str());
    for (std::string line; std::getline(lines, line);) {
      const CellBatchLine parsed = ParseCellBatchLine(line);
      if (parsed.kind != CellBatchLine::Kind::kBad) continue;
      SCOPED_TRACE(seed.path().filename().string());
      EXPECT_FALSE(parsed.reason.empty());
      EXPECT_LE(parsed.reason.size(), 240u) << parsed.reason;
      for (const char c : parsed.reason) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << parsed.reason;
    }
  }
}

}  // namespace
}  // namespace tfion
