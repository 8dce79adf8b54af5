// The results file of a run for Z = 10, N = 9, x0 = 12.5 and 500 points:
// the two questions, the exact lines, the rows against an independent
// computation formatted here from the field rules, the names that are
// refused, and what stays in the file after a failure.
#include "analysis/results_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/failure_code.h"
#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

using testing::FakeSession;

// Each test types answers into a fake session, lets WriteResultsFile turn a filled run into a
// table on a fake disk, and reads the bytes back. The fixture solves its grid anew for each test,
// so a test may change FI freely. Output is buffered and the file is complete only after
// CloseAllFiles; Write does both steps, and tests that go round it close the files themselves
// before they read the whole table. Lines splits the bytes, and ExpectedRow rebuilds a row from
// the run's values for comparison.
constexpr std::string_view kTitle =
    "03-05-2003    14:07:33      Modelo estadistico del atomo (V 2.1)";
constexpr std::string_view kConstants =
    "Z= 10         N= 9          x0= 12.5      Ef=-.1946764  k= .4109384 ";
constexpr std::string_view kHeader = "    i      x         FI          r        rho          V";

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // Only the pair CR LF ends a line, so a lone CR or LF stays in the text and spoils the
  // comparison. Two pairs in a row give an empty string, as for the blank third line.
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(bytes.substr(at, end - at));
  }
  // Bytes after the last CR LF become an extra marked entry, so a row cut short changes the line
  // count.
  if (at != bytes.size()) lines.push_back("<unended>" + bytes.substr(at));
  return lines;
}

// The "#####" field of a whole positive row number.
std::string IndexField(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", i);
  return text;
}

// The literal blank and the " ###.##^^^^" field: four significant digits of
// the exact decimal value, rounded half up, written as dd.dd and an
// exponent two below the point position.
std::string ValueField(float value) {
  // Minus zero also compares equal to 0 and loses its sign here. Without this case the digits 0000
  // would come out as 00.00E-01.
  if (value == 0) return "   0.00E+00";
  char exact[200];
  // A float's exact decimal form has at most 112 significant digits, so 120 places print it
  // without rounding. The fifth digit alone then decides half up; a shorter print might already
  // have been rounded to a 5.
  std::snprintf(exact, sizeof exact, "%.120e", std::fabs(static_cast<double>(value)));
  std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 3);
  // The print has one digit before the point, so its exponent plus 1 is the point position: 12.5
  // prints as 1.25e+01 and gives 2.
  int point = std::atoi(std::strchr(exact, 'e') + 1) + 1;
  if (exact[5] >= '5') {  // the fifth significant digit
    int n = 3;
    // The carry runs left over nines. For 9.9996 the digits 9999 all turn to 0 and n reaches -1,
    // so they become 1000 with the point one place further, giving 10.00E+00.
    while (n >= 0 && digits[static_cast<std::size_t>(n)] == '9')
      digits[static_cast<std::size_t>(n--)] = '0';
    if (n < 0) {
      digits = "1000";
      ++point;
    } else {
      ++digits[static_cast<std::size_t>(n)];
    }
  }
  // Two digits stand before the point: -0.1946764 has digits 1947 and point 0, so the exponent is
  // -2 and the field reads -19.47E-02.
  const int exponent = point - 2;
  char text[32];
  std::snprintf(text, sizeof text, " %c%c%c.%c%cE%c%02d", value < 0 ? '-' : ' ', digits[0],
                digits[1], digits[2], digits[3], exponent < 0 ? '-' : '+', std::abs(exponent));
  return text;
}

// One table row, computed with plain extended arithmetic from the grid.
std::string ExpectedRow(const RunState& run, int i) {
  const auto at = static_cast<std::size_t>(i);
  const long double Z = static_cast<long double>(run.Z);
  const long double k = static_cast<long double>(run.k);
  // Each result is narrowed to float before the next step uses it, as the run holds these values
  // in single precision; carrying full precision on could change a printed digit. Here 10 / (4 pi
  // k^3) is about 11.467.
  const auto rhoFactor =
      static_cast<float>(Z / (powl(k, 3.0L) * static_cast<long double>(run.pi) * 4.0L));
  const auto x = static_cast<float>(static_cast<long double>(i) * static_cast<long double>(run.h));
  const float fi = run.FI.Elements()[at];
  const auto r = static_cast<float>(k * static_cast<long double>(x));
  // The density divides FI by the x stored in the grid, while the x column is recomputed as i * h.
  // With FI .5 and x 2.5 it is 0.2^1.5 * 11.467, about 1.026.
  const auto rho = static_cast<float>(
      powl(static_cast<long double>(fi) / static_cast<long double>(run.x.Elements()[at]), 1.5L) *
      static_cast<long double>(rhoFactor));
  const auto V =
      static_cast<float>(-Z * static_cast<long double>(fi) / static_cast<long double>(r) +
                         static_cast<long double>(run.Ef));
  return IndexField(i) + ValueField(x) + ValueField(fi) + ValueField(r) + ValueField(rho) +
         ValueField(V);
}

class ResultsFileTest : public ::testing::Test {
 protected:
  ResultsFileTest() {
    run.Z = 10;
    run.N = 9;
    run.pi = kPi;
    run.k = StoreReal32(Div(kLengthConstant, Power(run.Z, kOneThird)));
    run.NP = 500;
    AllocateGrid(run);
    run.x0 = 12.5f;
    IntegrateInward(run, fake.session);
    run.Ef = -0.1946764f;
    // Drops anything the integration printed, so that a test reads only the console text that
    // follows.
    fake.out.text.clear();
  }
  // Answers the two questions (each answer ends in CR LF) and runs the
  // results file and the end's close; the failure it ended with, if any.
  std::optional<int> Write(std::string_view answers) {
    fake.Type(answers);
    try {
      WriteResultsFile(run, fake.session);
    } catch (const RunFailure& failure) {
      // Read before the close, so that it is the label of the failure whatever the close does to
      // it.
      failedAt = fake.session.label;
      // Rows still in the buffer reach the disk only here. After 249 rows the text is 15634 bytes,
      // of which whole blocks of 512 cover 15360.
      CloseAllFiles(fake.session);
      return failure.code;
    }
    fake.session.label = 600;
    CloseAllFiles(fake.session);
    return std::nullopt;
  }
  std::string File(const std::string& name) { return fake.files.Contents("/work/" + name); }

  FakeSession fake;
  RunState run;
  int failedAt = 0;
};

TEST_F(ResultsFileTest, WritesTheTitleConstantsHeaderAndOneRowPerGridPoint) {
  ASSERT_EQ(Write("s\r\nres.txt\r\n"), std::nullopt);
  const std::string bytes = File("RES.TXT");
  const std::vector<std::string> lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 4u + 500u);
  EXPECT_EQ(lines[0], kTitle);
  EXPECT_EQ(lines[1], kConstants);
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], kHeader);
  EXPECT_NEAR(run.rhoFactor, 11.46727f, 0.00001f);
  // Point 0 has no row, so row i sits at index 3 + i. Five characters for the number and five
  // fields of 11 make the 60.
  for (int i = 1; i <= 500; ++i) {
    const std::string& row = lines[static_cast<std::size_t>(3 + i)];
    EXPECT_EQ(row.size(), 60u) << "row " << i;
    EXPECT_EQ(row, ExpectedRow(run, i)) << "row " << i;
  }
  // The last point has FI 0: density 0 and the potential equal to Ef.
  EXPECT_EQ(lines.back().substr(16), "   0.00E+00  51.37E-01   0.00E+00 -19.47E-02");
  EXPECT_EQ(bytes.find('\x1A'), std::string::npos);
  // Nothing on the console after the file name.
  EXPECT_TRUE(fake.out.text.ends_with("fichero de salida: res.txt\r\n")) << fake.out.text;
}

TEST_F(ResultsFileTest, WritesEveryColumnOfTheRowOfAGridPointWithFiOneHalf) {
  run.FI.Write(100, 0.5L);
  ASSERT_EQ(Write("S\r\nres.txt\r\n"), std::nullopt);
  EXPECT_EQ(Lines(File("RES.TXT"))[103],
            "  100  25.00E-01  50.00E-02  10.27E-01  10.26E-01 -50.62E-01");
}

TEST_F(ResultsFileTest, WritesNothingAndAsksNoNameUnlessTheAnswerIsExactlySOrCapitalS) {
  fake.files.AddFile("/work/RES.TXT", "kept");
  for (std::string_view answer : {"n", "N", "si", "SI", "", "s.", "ss"}) {
    FakeSession session;
    session.files.AddFile("/work/RES.TXT", "kept");
    // The name is typed ahead and must still be waiting at the end, which shows that the second
    // question was never asked.
    session.Type(std::string(answer) + "\r\nres.txt\r\n");
    WriteResultsFile(run, session.session);
    CloseAllFiles(session.session);
    EXPECT_EQ(run.answer, answer);
    EXPECT_EQ(session.files.log, std::vector<std::string>{}) << "'" << answer << "'";
    EXPECT_EQ(session.files.Contents("/work/RES.TXT"), "kept");
    EXPECT_EQ(session.out.text.find("fichero"), std::string::npos) << "'" << answer << "'";
    EXPECT_TRUE(session.keyboard.KeyWaiting());
  }
}

TEST_F(ResultsFileTest, PreparesTheNameIntoTheFileItCreates) {
  struct Row {
    std::string_view typed;
    std::string created;
  };
  // Letters become capitals. A name without a dot is split after eight characters, resultados
  // giving RESULTAD and OS; a blank is kept, and C: leads to /work.
  for (const Row& row : {Row{"resultados", "/work/RESULTAD.OS"}, Row{"mi tabla", "/work/MI TABLA"},
                         Row{"C:Res.Txt", "/work/RES.TXT"}}) {
    FakeSession session;
    session.Type("s\r\n" + std::string(row.typed) + "\r\n");
    WriteResultsFile(run, session.session);
    CloseAllFiles(session.session);
    EXPECT_EQ(session.files.FilePaths(), std::vector<std::string>{row.created}) << row.typed;
    EXPECT_EQ(Lines(session.files.Contents(row.created)).size(), 504u);
  }
}

TEST_F(ResultsFileTest, EndsTheRunAtLabel400ForARefusedName) {
  struct Row {
    std::string_view typed;
    int error;
  };
  // A typed dot rules out the split after eight characters, so resultados.txt is refused where
  // resultados is not. LPT1: gives different codes alone and with text after it.
  const Row rows[] = {
      {"resultados.txt", kBadFileName},
      {"res*.txt", kBadFileName},
      {"r\x82s", kBadFileName},
      {"", kBadFileNameOrNumber},
      {"KYBD:", kBadFileMode},
      {"PIPE:", kDeviceUnavailable},
      {"LPT1:X", kBadFileName},
      {"LPT1:", kDeviceUnavailable},
      {"D:RES", kDeviceUnavailable},
      {"nodir\\res.txt", kPathNotFound},
      {"locked.txt", kPathFileAccessError},
  };
  for (const Row& row : rows) {
    FakeSession session;
    // Gives locked.txt its access error, and must be the only file afterwards, since a refused
    // name creates nothing.
    session.files.AddFile("/work/LOCKED.TXT", "x", /*readOnly=*/true);
    session.Type("s\r\n" + std::string(row.typed) + "\r\n");
    std::optional<int> error;
    try {
      WriteResultsFile(run, session.session);
    } catch (const RunFailure& failure) {
      error = failure.code;
    }
    EXPECT_EQ(error, row.error) << row.typed;
    EXPECT_EQ(session.session.label, 400);
    EXPECT_EQ(session.files.FilePaths(), std::vector<std::string>{"/work/LOCKED.TXT"});
    EXPECT_EQ(run.fileName, row.typed);
  }
}

TEST_F(ResultsFileTest, LeavesAnExistingLongerFileHoldingExactlyTheNewTable) {
  FakeSession fresh;
  fresh.Type("s\r\nres.txt\r\n");
  WriteResultsFile(run, fresh.session);
  CloseAllFiles(fresh.session);

  // The old file is longer than the table's 31196 bytes, so without truncation x's would remain at
  // the end. The typed capitals must find the lower-case file, which keeps its spelling.
  fake.files.AddFile("/work/res.txt", std::string(100000, 'x'));
  ASSERT_EQ(Write("s\r\nRES.TXT\r\n"), std::nullopt);
  EXPECT_EQ(fake.files.FilePaths(), std::vector<std::string>{"/work/res.txt"});
  EXPECT_EQ(File("res.txt"), fresh.files.Contents("/work/RES.TXT"));
}

TEST_F(ResultsFileTest, WritesOutTheLastPartialBlockOnlyAtTheEnd) {
  fake.Type("s\r\nres.txt\r\n");
  WriteResultsFile(run, fake.session);
  const std::string beforeEnd = File("RES.TXT");
  CloseAllFiles(fake.session);
  const std::string all = File("RES.TXT");
  EXPECT_EQ(all.size(), 64u + 2 + 68 + 2 + 2 + 56 + 2 + 500u * 62);
  // The division drops the remainder first: 31196 bytes hold 60 whole blocks, or 30720 bytes, and
  // the other 476 appear only with the close.
  EXPECT_EQ(beforeEnd.size(), all.size() / 512 * 512);
  EXPECT_EQ(all.substr(0, beforeEnd.size()), beforeEnd);
}

TEST_F(ResultsFileTest, KeepsEverythingWrittenBeforeAFailureInTheTable) {
  run.FI.Write(250, -1.0L);  // the density's power of a negative value fails
  EXPECT_EQ(Write("s\r\nres.txt\r\n"), kIllegalFunctionCall);
  EXPECT_EQ(failedAt, 400);
  const std::vector<std::string> lines = Lines(File("RES.TXT"));
  // Row 250 leaves no trace, not even its number: a started row would add an unended entry and
  // make 254.
  ASSERT_EQ(lines.size(), 4u + 249u);
  EXPECT_EQ(lines.back(), ExpectedRow(run, 249));
}

TEST_F(ResultsFileTest, EndsWithDiskFullKeepingWhatTheDiskTookAndTheFileClosed) {
  FakeSession fresh;
  fresh.Type("s\r\nres.txt\r\n");
  WriteResultsFile(run, fresh.session);
  CloseAllFiles(fresh.session);

  // 2000 bytes end inside the fourth block of 512 and six bytes into row 30, so even the part of a
  // block that fits must stay.
  fake.files.diskSpace = 2000;
  EXPECT_EQ(Write("s\r\nres.txt\r\n"), kDiskFull);
  EXPECT_EQ(failedAt, 400);
  EXPECT_EQ(fake.files.OpenHandles(), 0u);
  EXPECT_EQ(File("RES.TXT"), fresh.files.Contents("/work/RES.TXT").substr(0, 2000));
}

TEST_F(ResultsFileTest, WritesRowsUpToTheWholePartOfAFractionalPointCount) {
  RunState small;
  small.Z = 10;
  small.N = 9;
  small.pi = kPi;
  small.k = run.k;
  small.Ef = run.Ef;
  small.x0 = 12.5f;
  small.NP = 20.5f;  // 20 intervals: the subscript rule rounds ties to even
  AllocateGrid(small);
  // No integration runs here, so h, x and FI are filled by hand. h is 12.5 / 20.5, about 0.6098,
  // which puts point 20 near 12.195, short of x0.
  small.h = StoreReal32(Div(small.x0, small.NP));
  for (int i = 0; i <= 20; ++i) {
    small.x.Write(i, Mul(i, small.h));
    small.FI.Write(i, 1.0L / (1 + i));
  }
  fake.Type("s\r\nres.txt\r\n");
  WriteResultsFile(small, fake.session);
  CloseAllFiles(fake.session);
  const std::vector<std::string> lines = Lines(File("RES.TXT"));
  ASSERT_EQ(lines.size(), 4u + 20u);
  for (int i = 1; i <= 20; ++i)
    EXPECT_EQ(lines[static_cast<std::size_t>(3 + i)], ExpectedRow(small, i));
}

}  // namespace
}  // namespace tfion
