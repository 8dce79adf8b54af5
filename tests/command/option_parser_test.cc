// The one option reader on a small table of its own, as a command such as
// the cell model's would give it: what each argument list gives (the
// actions called, in order, and the arguments left) or its exact one-line
// refusal, in both modes, and which words count as options.
#include "command/option_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tfion {
namespace {

using Args = std::vector<std::string>;

// Reads `args` and tells what happened: the actions as "name=value", then
// "|" and the arguments left, each in brackets; or the refusal.
std::string Read(const Args& args, OtherOptions others = OtherOptions::kRefuse) {
  std::string log;
  auto record = [&log](std::string_view name) {
    return [&log, name](const std::string& value) {
      log += std::string(name) + "=" + value + " ";
      return std::string();
    };
  };
  const std::vector<OptionRule> rules = {
      {.name = "--help", .letter = "-h", .take = record("help"), .ends = true},
      {.name = "--radius",
       .takesValue = true,
       .needsValue = "--radius needs a number",
       .take =
           [&log](const std::string& value) {
             if (value == "bad") return std::string("--radius wants a number, not 'bad'");
             log += "radius=" + value + " ";
             return std::string();
           }},
      {.name = "--name", .takesValue = true, .take = record("name")},
      {.name = "--quiet", .take = record("quiet")},
      {.name = "--axis", .take = record("axis"), .valueWords = {"x", "y"}},
      {.name = "--later", .takesValue = true},  // no action: left for a later reader
      {.name = "--mark"},                       // the same, without a value
  };
  const OptionReading reading = ReadOptions(args, rules, others);
  if (!reading.error.empty()) {
    EXPECT_EQ(reading.error.find('\n'), std::string::npos) << reading.error;
    return reading.error;
  }
  log += "|";
  for (const std::string& arg : reading.rest) log += " [" + arg + "]";
  if (reading.ended) log += " ended";
  return log;
}

TEST(OptionParser, TakesEachValueInBothFormsAndLeavesTheOperandsInOrder) {
  const std::vector<std::pair<Args, std::string>> rows = {
      {{}, "|"},
      {{"a", "--radius", "5", "b"}, "radius=5 | [a] [b]"},
      {{"a", "--radius=5", "b"}, "radius=5 | [a] [b]"},
      {{"--radius=", "a"}, "radius= | [a]"},
      {{"--name", "x=y"}, "name=x=y |"},
      {{"--name=x=y"}, "name=x=y |"},
      {{"--quiet", "--radius", "2", "--quiet"}, "quiet= radius=2 quiet= |"},
      // After an option, "-" and numbers are values, whatever their sign.
      {{"--radius", "-5"}, "radius=-5 |"},
      {{"--radius", "-.5e-3"}, "radius=-.5e-3 |"},
      {{"--radius", "-inf"}, "radius=-inf |"},
      {{"--name", "-"}, "name=- |"},
      // After '=', any value: the way to give one that starts with '-'.
      {{"--name=-x"}, "name=-x |"},
      {{"--name=--quiet"}, "name=--quiet |"},
      {{"--name=--"}, "name=-- |"},
      // Operands that start with '-': numbers, blanks around them allowed, and "-".
      {{"-5", "-1e3", " -2 ", "-2\t", "-"}, "| [-5] [-1e3] [ -2 ] [-2\t] [-]"},
      // "--" ends the options: what follows is left as operands, "--" too.
      {{"a", "--", "--quiet", "-x", "--"}, "| [a] [--quiet] [-x] [--]"},
      {{"--radius", "1", "--"}, "radius=1 |"},
      // --help ends the reading: nothing after it is looked at.
      {{"-h", "--bogus"}, "help= | ended"},
      {{"a", "--help", "--radius"}, "help= | [a] ended"},
      // An option with value words takes the next argument only when it is
      // one of them; alone it keeps its meaning, its value "".
      {{"--axis", "x", "a"}, "axis=x | [a]"},
      {{"--axis", "a"}, "axis= | [a]"},
      {{"a", "--axis"}, "axis= | [a]"},
      {{"--axis", "--quiet"}, "axis= quiet= |"},
      {{"--axis=y", "x"}, "axis=y | [x]"},
      {{"--axis=z"}, "axis=z |"},  // after '=' any value goes to the action
      {{"--axis", "x", "--axis", "y"}, "axis=x axis=y |"},
  };
  for (const auto& [args, expected] : rows) {
    EXPECT_EQ(Read(args), expected) << ::testing::PrintToString(args);
  }
}

TEST(OptionParser, RefusesWithTheFirstFaultsOwnLine) {
  const std::vector<std::pair<Args, std::string>> rows = {
      {{"--radius"}, "--radius needs a number"},
      {{"a", "--name"}, "--name needs a value"},
      // A next argument that looks like an option is a forgotten value.
      {{"--radius", "--quiet"}, "--radius needs a number"},
      {{"--name", "-x"}, "--name needs a value"},
      {{"--name", "--"}, "--name needs a value"},
      {{"--name", "-5x"}, "--name needs a value"},
      {{"--quiet=1"}, "--quiet takes no value"},
      {{"-h=1"}, "-h takes no value"},
      {{"--radius", "1", "--radius=2"}, "--radius is given twice"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus=1'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--rad", "1"}, "unknown option '--rad'"},  // names are never abbreviated
      {{"--RADIUS", "1"}, "unknown option '--RADIUS'"},
      {{"-1x"}, "unknown option '-1x'"},
      {{"--x\ny"}, "unknown option '--x\\x0Ay'"},
      // The first fault wins, in the order of the arguments.
      {{"--radius", "bad", "--bogus"}, "--radius wants a number, not 'bad'"},
      {{"--bogus", "--radius", "bad"}, "unknown option '--bogus'"},
      {{"--radius", "bad", "--radius", "1"}, "--radius wants a number, not 'bad'"},
  };
  for (const auto& [args, expected] : rows) {
    EXPECT_EQ(Read(args), expected) << ::testing::PrintToString(args);
  }
}

TEST(OptionParser, LeavesWhatItDoesNotTakeForALaterReaderAsTyped) {
  const std::vector<std::pair<Args, std::string>> rows = {
      {{"a", "--bogus", "1", "--radius", "2", "b"}, "radius=2 | [a] [--bogus] [1] [b]"},
      {{"--later", "x", "--later2=y", "--mark"}, "| [--later] [x] [--later2=y] [--mark]"},
      {{"--later=x", "--radius=1"}, "radius=1 | [--later=x]"},
      // "--" and everything after it stay, so the later reader ends there too.
      {{"--radius", "1", "--", "--radius", "2"}, "radius=1 | [--] [--radius] [2]"},
      // The rows without an action still own their values.
      {{"--later", "--radius", "1"}, "--later needs a value"},
      {{"--later", "x", "--later", "y"}, "--later is given twice"},
      {{"--mark=1"}, "--mark takes no value"},
      {{"--later", "-2"}, "| [--later] [-2]"},
  };
  for (const auto& [args, expected] : rows) {
    EXPECT_EQ(Read(args, OtherOptions::kLeave), expected) << ::testing::PrintToString(args);
  }
}

TEST(OptionParser, AWordIsAnOptionWhenItStartsWithADashAndIsNoNumber) {
  for (const char* word : {"-x", "--", "--x", "-5x", "-e5", "-.", "-1 2", "- 1", "-0x10"}) {
    EXPECT_TRUE(LooksLikeOption(word)) << word;
  }
  for (const char* word : {"", "-", "x", "5", " -x", "-5", "-.5", "-5.", "-1e-3", "-1E+3", "-inf",
                           "-NaN", "-Infinity", "-1 ", "-1\t\r"}) {
    EXPECT_FALSE(LooksLikeOption(word)) << word;
  }
}

}  // namespace
}  // namespace tfion
