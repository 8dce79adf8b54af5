// The arguments of `tfion solve`: what is accepted, in which spellings, and
// the one-line reason for each refusal.
#include "command/solve_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

#include "command/batch_options.h"

namespace tfion {
namespace {

TEST(SolveArguments, ReadsZNAndTheOptionsInAnyOrder) {
  const struct {
    std::vector<std::string> args;
    long double z, n;
    int digits;
    ReportFormat format;
  } cases[] = {
      // digits 0: the format's own, 16 in text and 17 in JSON.
      {{"26", "20"}, 26.0L, 20.0L, 0, ReportFormat::kText},
      {{"26", "20", "--digits", "8"}, 26.0L, 20.0L, 8, ReportFormat::kText},
      {{"--digits=21", "1.5e1", "+3.25"}, 15.0L, 3.25L, 21, ReportFormat::kText},
      {{"--format", "json", "92", "92"}, 92.0L, 92.0L, 0, ReportFormat::kJson},
      {{"7", "--format=text", ".5"}, 7.0L, 0.5L, 0, ReportFormat::kText},
      {{"1E2", "5.", "--digits", "1", "--format", "json"}, 100.0L, 5.0L, 1, ReportFormat::kJson},
      // Blanks around Z and N, as a batch line has them.
      {{" 26 ", "\t20\r", "--digits=5"}, 26.0L, 20.0L, 5, ReportFormat::kText},
      {{"--", "26", "20 \f\v"}, 26.0L, 20.0L, 0, ReportFormat::kText},
  };
  for (const auto& c : cases) {
    const ParsedSolveArguments parsed = ParseSolveArguments(c.args);
    EXPECT_EQ(parsed.error, "") << c.args[0];
    // Every Z and N in the table, 3.25 and 0.5 included, has an exact binary form, so they can be
    // compared without a tolerance. A new row with a value such as 0.1 needs the L suffix to name
    // the same extended number.
    EXPECT_EQ(parsed.request.z, c.z);
    EXPECT_EQ(parsed.request.n, c.n);
    EXPECT_EQ(parsed.request.digits, c.digits);
    EXPECT_EQ(parsed.request.format, c.format);
  }
}

// The rows also fix the order of the checks. Z is judged before N, so "0 0" complains about Z.
// Finiteness comes before the sign: "-Infinity" is not finite rather than too small, and 1e5000,
// above the extended range, gets the same reason. The sign comes before underflow: -1e-100001
// would round to zero too, but is refused as not greater than 0.
TEST(SolveArguments, RefusesBadInputWithItsReason) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{}, "missing Z and N"},
      {{"26"}, "missing N"},
      {{"26", "20", "3"}, "unexpected argument '3' (only Z and N are given)"},
      {{"abc", "20"}, "Z is not a number: 'abc'"},
      {{"26", "2O"}, "N is not a number: '2O'"},
      {{"26", ""}, "N is not a number: ''"},
      {{"0x1A", "2"}, "Z is not a number: '0x1A'"},
      {{"26", "1e"}, "N is not a number: '1e'"},
      {{"26", "2 0"}, "N is not a number: '2 0'"},
      {{"26", " "}, "N is not a number: ' '"},
      {{"26", "20\n"}, "N is not a number: '20\\x0A'"},  // a line end is no blank
      {{"0", "0"}, "Z must be greater than 0"},
      {{"-26", "20"}, "Z must be greater than 0"},
      {{"26", "0"}, "N must be greater than 0"},
      {{"26", "-1"}, "N must be greater than 0"},
      {{"1", "1e-100001"},
       "N is too small: 1e-100001 rounds to 0 (the smallest extended number is about 3.6e-4951)"},
      {{"1", "-1e-100001"}, "N must be greater than 0"},
      {{"26", "27"}, "N must not exceed Z (the model has no bound negative ion)"},
      {{"nan", "1"}, "Z must be a finite number"},
      {{"26", "NaN"}, "N must be a finite number"},
      {{"inf", "1"}, "Z must be a finite number"},
      {{"-Infinity", "1"}, "Z must be a finite number"},
      {{"1e5000", "1"}, "Z must be a finite number"},
      {{"--digits", "0", "26", "20"}, "--digits needs a whole number from 1 to 21, not '0'"},
      {{"--digits=22", "26", "20"}, "--digits needs a whole number from 1 to 21, not '22'"},
      {{"--digits", "x", "26", "20"}, "--digits needs a whole number from 1 to 21, not 'x'"},
      {{"26", "20", "--digits"}, "--digits needs a value"},
      {{"--format", "xml", "26", "20"}, "--format must be text or json, not 'xml'"},
      {{"26", "20", "--format"}, "--format needs a value"},
      {{"--verbose", "26", "20"}, "unknown option '--verbose'"},
      {{"26", "-x"}, "unknown option '-x'"},
  };
  // The first row has no arguments at all, so args[0] must not serve as a label here as it does in
  // the test above.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseSolveArguments(c.args).error, c.error);
  }
}

// The whole reading of `tfion solve`'s arguments, as the command does it:
// the batch and file options first, then the rest. Gives what was read, or
// the refusal.
std::string ReadSolve(const std::vector<std::string>& args) {
  // The first of two readers: it takes the batch and file options and leaves the others in `rest`.
  // A "--" has to survive into `rest`, or the second reader would take the '--x' of {"--", "--x",
  // "5"} for an unknown option instead of a bad Z.
  const SplitArguments split = SplitBatchOptions(args);
  if (!split.error.empty()) return split.error;
  const BatchOptions& files = split.options;
  std::ostringstream read;
  // A batch has its ions in the file, so the reading ends here. Going on to ParseSolveArguments
  // would refuse `--batch ions` for its missing Z and N.
  if (files.batch) {
    read << "batch=" << files.batchPath << " jobs=" << files.jobs;
    return read.str();
  }
  const ParsedSolveArguments parsed = ParseSolveArguments(split.rest);
  if (!parsed.error.empty()) return parsed.error;
  const SolveRequest& request = parsed.request;
  // Has to come before the fields are printed: --help ends the reading, so Z and N may never have
  // been read, as in {"26", "-h", "--bogus"}.
  if (request.help) return "help";
  // Indexed by the numeric value of request.method, so the names must stand in the order of the
  // enumerators. A further method needs its name here, or the index runs past the end of the
  // array.
  const char* methods[] = {"precise", "classic", "both"};
  // The fields come in a fixed order with one blank between them. Rows of the tests search for
  // pieces such as " digits=5 ", blanks included, so that 5 is not found inside 50; changing a
  // separator or the order breaks them.
  read << "Z=" << request.zText << " N=" << request.nText << " digits=" << request.digits
       << " format=" << (request.format == ReportFormat::kJson ? "json" : "text")
       << " method=" << methods[static_cast<int>(request.method)] << " np=" << request.intervals
       << " table=" << files.tablePath << " plot=" << files.plotPath << " points=" << files.points
       << (files.force ? " force" : "");
  return read.str();
}

// Each option goes through the same set of checks, whichever of the two readers owns it. The
// message for a missing value differs by option, but one option must give the same message in
// every position.
TEST(SolveArguments, EveryValueOptionTakesItsValueInBothFormsAndRefusesTheSameWay) {
  const struct {
    std::string option, value;
    std::vector<std::string> others;  // what the option needs beside it
    std::string read;                 // the part of the reading it sets
    std::string missing;              // the refusal of a missing value
  } rows[] = {
      {"--digits", "5", {"26", "20"}, " digits=5 ", "--digits needs a value"},
      {"--format", "json", {"26", "20"}, " format=json ", "--format needs a value"},
      {"--method", "both", {"26", "20"}, " method=both ", "--method needs a value"},
      {"--np", "600", {"26", "20", "--method", "classic"}, " np=600 ", "--np needs a value"},
      {"--table", "t.csv", {"26", "20"}, " table=t.csv ", "--table needs a file name"},
      {"--plot", "p.svg", {"26", "20"}, " plot=p.svg ", "--plot needs a file name"},
      {"--points", "50", {"26", "20", "--plot", "p"}, " points=50", "--points needs a number"},
      {"--batch", "-", {}, "batch=- ", "--batch needs a file name (- for standard input)"},
      {"--jobs", "3", {"--batch", "ions"}, " jobs=3", "--jobs needs a number"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.option);
    // Joins `before`, the row's other arguments and `after` into one command line. `before` is
    // taken by value and serves as the buffer. Thus with({"--np", "600"}, {}) reads --np 600 26 20
    // --method classic, and with({}, {"--np", "600"}) puts the option last.
    auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
      before.insert(before.end(), row.others.begin(), row.others.end());
      before.insert(before.end(), after.begin(), after.end());
      return ReadSolve(before);
    };
    // The reading with the option last and its value apart is the reference. It is first checked
    // to hold the expected piece; the three other spellings must then equal it whole, so they
    // cannot disturb another field either.
    const std::string read = with({}, {row.option, row.value});
    EXPECT_NE(read.find(row.read), std::string::npos) << read;
    EXPECT_EQ(with({}, {row.option + "=" + row.value}), read);
    EXPECT_EQ(with({row.option, row.value}, {}), read);
    EXPECT_EQ(with({row.option + "=" + row.value}, {}), read);
    // A missing value, at the end or before another option, is one refusal.
    EXPECT_EQ(with({}, {row.option}), row.missing);
    // --force is a file option and --digits in the next check is not, so each option is followed
    // once by an option of the other reader. The first reader must therefore notice a missing
    // value even for an option it only passes on. In the row of --digits itself, the next check
    // must report the missing value, not a repetition.
    EXPECT_EQ(with({row.option, "--force"}, {}), row.missing);
    EXPECT_EQ(with({row.option, "--digits", "5"}, {}), row.missing);
    // -x is unknown, but the forgotten value stands earlier in the line and so is the fault
    // reported. In the next check "--" must not be swallowed as the value.
    EXPECT_EQ(with({row.option, "-x"}, {}), row.missing);
    EXPECT_EQ(with({row.option, "--"}, {}), row.missing);
    // One occurrence in each form, with the other arguments between them: both forms count as the
    // same option, and repeating the same value is refused as well.
    EXPECT_EQ(with({row.option, row.value}, {row.option + "=" + row.value}),
              row.option + " is given twice");
  }
}

// Rows that succeed spell out the whole reading, so they also pin the defaults: digits 0, format
// text, method precise, np 500 and points 1000. A changed default has to be changed in each of
// them.
TEST(SolveArguments, TheWholeCommandLineReadsAsOneTable) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
      {{"26", "20"},
       "Z=26 N=20 digits=0 format=text method=precise np=500 table= plot= points=1000"},
      // "--" ends the options: Z and N after it get the ion's own reasons.
      {{"--", "-1", "5"}, "Z must be greater than 0"},
      {{"26", "--", "-5"}, "N must be greater than 0"},
      {{"--", "--x", "5"}, "Z is not a number: '--x'"},
      {{"--", "26", "20", "--digits"}, "unexpected argument '--digits' (only Z and N are given)"},
      {{"--digits=5", "--", "26", "20"},
       "Z=26 N=20 digits=5 format=text method=precise np=500 table= plot= points=1000"},
      {{"--table", "t", "--", "26", "20"},
       "Z=26 N=20 digits=0 format=text method=precise np=500 table=t plot= points=1000"},
      {{"--batch", "ions", "--"}, "batch=ions jobs=0"},
      {{"--batch", "ions", "--", "10"},
       "--batch reads the ions from the file; '10' cannot go with it"},
      {{"--batch", "ions", "--", "--np"},
       "--batch reads the ions from the file; '--np' cannot go with it"},
      // Blanks around Z and N, for the classic scheme too; a negative N with
      // a blank after it is still a number, not an option.
      {{" 10 ", "9\t", "--method", "classic"},
       "Z=10 N=9 digits=0 format=text method=classic "
       "np=500 table= plot= points=1000"},
      {{"26", "-1 "}, "N must be greater than 0"},
      // A value that starts with '-': a number or "-" after the option, any
      // other after '=' only.
      {{"26", "20", "--digits", "-5"}, "--digits needs a whole number from 1 to 21, not '-5'"},
      {{"26", "20", "--digits", "+5"}, "--digits needs a whole number from 1 to 21, not '+5'"},
      {{"26", "20", "--digits=-x"}, "--digits needs a whole number from 1 to 21, not '-x'"},
      {{"26", "20", "--format", "--digits", "5"}, "--format needs a value"},
      {{"26", "20", "--table", "-t.csv"}, "--table needs a file name"},
      {{"26", "20", "--table=-t.csv"},
       "Z=26 N=20 digits=0 format=text method=precise np=500 table=-t.csv plot= points=1000"},
      {{"26", "20", "--plot=--force"},
       "Z=26 N=20 digits=0 format=text method=precise np=500 table= plot=--force points=1000"},
      // Options without a value refuse one; --help ends the reading.
      {{"26", "20", "--force=yes"}, "--force takes no value"},
      {{"26", "20", "--help=all"}, "--help takes no value"},
      {{"26", "-h", "--bogus"}, "help"},
      {{"26", "20", "--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (const auto& [args, expected] : rows) {
    EXPECT_EQ(ReadSolve(args), expected) << ::testing::PrintToString(args);
  }
}

TEST(SolveArguments, HelpAsksForTheUsageOnly) {
  EXPECT_TRUE(ParseSolveArguments({"--help"}).request.help);
  // N is missing here, yet there is no complaint: the request for help wins over an incomplete
  // ion.
  EXPECT_TRUE(ParseSolveArguments({"26", "-h"}).request.help);
  // Position 0 makes this a test of how the usage begins; the rest of its text is free to change.
  EXPECT_EQ(SolveUsage().rfind("Usage: tfion solve Z N", 0), 0u);
}

}  // namespace
}  // namespace tfion
