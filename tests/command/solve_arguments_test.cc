// The arguments of `tfion solve`: what is accepted, in which spellings, and
// the one-line reason for each refusal.
#include "command/solve_arguments.h"

#include <gtest/gtest.h>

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
  };
  for (const auto& c : cases) {
    const ParsedSolveArguments parsed = ParseSolveArguments(c.args);
    EXPECT_EQ(parsed.error, "") << c.args[0];
    EXPECT_EQ(parsed.request.z, c.z);
    EXPECT_EQ(parsed.request.n, c.n);
    EXPECT_EQ(parsed.request.digits, c.digits);
    EXPECT_EQ(parsed.request.format, c.format);
  }
}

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
      {{"26", " 20"}, "N is not a number: ' 20'"},
      {{"0", "0"}, "Z must be greater than 0"},
      {{"-26", "20"}, "Z must be greater than 0"},
      {{"26", "0"}, "N must be greater than 0"},
      {{"26", "-1"}, "N must be greater than 0"},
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
  for (const auto& c : cases) {
    EXPECT_EQ(ParseSolveArguments(c.args).error, c.error);
  }
}

TEST(SolveArguments, HelpAsksForTheUsageOnly) {
  EXPECT_TRUE(ParseSolveArguments({"--help"}).request.help);
  EXPECT_TRUE(ParseSolveArguments({"26", "-h"}).request.help);
  EXPECT_EQ(SolveUsage().rfind("usage: tfion solve Z N", 0), 0u);
}

}  // namespace
}  // namespace tfion
