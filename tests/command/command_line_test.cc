// The command line: which arguments print the usage text or the version,
// which are refused and with what line, and how a command word gets the
// arguments after it.
#include "command/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/string_sink.h"

namespace tfion {
namespace {

// Drives RunCommandLine in the test process and compares status and text exactly. Ask passes the
// arguments and an optional table of command words, gathers both streams in string sinks and
// returns the three results in this struct. An empty status means that the command line did not
// settle the run and the caller goes on; 0 is a completed request and 2 a refusal, while the
// status from a command word's function is passed through unchanged.
struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// By default there are no command words, so a first argument that is not an option is an unknown
// command.
Answer Ask(const std::vector<std::string>& args, std::span<const CommandWord> words = {}) {
  StringSink out;
  StringSink err;
  const std::optional<int> status = RunCommandLine(args, words, out, err);
  return {status, out.text, err.text};
}

TEST(CommandLine, NoArgumentsLeaveTheDialogueToTheCaller) {
  const Answer answer = Ask({});
  EXPECT_FALSE(answer.status.has_value());
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpAndVersionPrintOnStandardOutputWithStatusZero) {
  const std::string version = "tfion " TFION_PROJECT_VERSION "\n";
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;  // of standard output
  };
  for (const Case& c : std::vector<Case>{
           {{"--help"}, "Usage: tfion\n"}, {{"-h"}, "Usage: tfion\n"}, {{"--version"}, version}}) {
    const Answer answer = Ask(c.args);
    EXPECT_EQ(answer.status, 0) << c.args[0];
    // With no newline in the output, find gives npos, npos + 1 wraps to 0 and the empty text fails
    // the comparison.
    EXPECT_EQ(answer.out.substr(0, answer.out.find('\n') + 1), c.firstLine) << c.args[0];
    EXPECT_EQ(answer.err, "") << c.args[0];
  }
  EXPECT_EQ(Ask({"--version"}).out, version);
  EXPECT_EQ(Ask({"-h"}).out, Ask({"--help"}).out);
}

TEST(CommandLine, UsageTextNamesEveryOptionInLinesThatFitATerminal) {
  const std::string usage = UsageText();
  for (const char* option : {"-h, --help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // back on an empty string is undefined, so emptiness has to end the test first.
  ASSERT_FALSE(usage.empty());
  EXPECT_EQ(usage.back(), '\n');
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    // 79 characters leave the last column of an 80-column terminal free.
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
  }
}

TEST(CommandLine, AnythingElseIsRefusedWithOneLineThatPointsToHelp) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // Options match whole and in exact case, with no abbreviations or attached values. The first
  // argument decides: a leading dash makes it an option, anything else, the empty string included,
  // a command, so run --help is refused for run. A further argument after a known option is
  // refused as well.
  const std::vector<Case> cases = {
      {{"--bogus"}, "tfion: unknown option '--bogus' (see tfion --help)\n"},
      {{"--HELP"}, "tfion: unknown option '--HELP' (see tfion --help)\n"},
      {{"-help"}, "tfion: unknown option '-help' (see tfion --help)\n"},
      {{"--help=all"}, "tfion: unknown option '--help=all' (see tfion --help)\n"},
      {{"--vers"}, "tfion: unknown option '--vers' (see tfion --help)\n"},
      {{"-V"}, "tfion: unknown option '-V' (see tfion --help)\n"},
      {{"-"}, "tfion: unknown option '-' (see tfion --help)\n"},
      {{"--"}, "tfion: unknown option '--' (see tfion --help)\n"},
      {{"10"}, "tfion: unknown command '10' (see tfion --help)\n"},
      {{"run", "--help"}, "tfion: unknown command 'run' (see tfion --help)\n"},
      {{""}, "tfion: unknown command '' (see tfion --help)\n"},
      {{"--help", "x"}, "tfion: unexpected argument 'x' after --help (see tfion --help)\n"},
      {{"-h", "-h"}, "tfion: unexpected argument '-h' after -h (see tfion --help)\n"},
      {{"--version", "--help"},
       "tfion: unexpected argument '--help' after --version (see tfion --help)\n"},
      // Control bytes are shown escaped, so the refusal stays one line.
      {{"--x\ny"}, "tfion: unknown option '--x\\x0Ay' (see tfion --help)\n"},
      {{"a\x1B[2J"}, "tfion: unknown command 'a\\x1B[2J' (see tfion --help)\n"},
      {{"--help", "\r"}, "tfion: unexpected argument '\\x0D' after --help (see tfion --help)\n"},
  };
  for (const Case& c : cases) {
    const Answer answer = Ask(c.args);
    EXPECT_EQ(answer.status, 2) << c.err;
    EXPECT_EQ(answer.out, "") << c.err;
    EXPECT_EQ(answer.err, c.err);
  }
}

TEST(CommandLine, ACommandWordGetsTheArgumentsAfterItAndGivesTheStatus) {
  std::vector<std::vector<std::string>> calls;
  const std::vector<CommandWord> words = {{"sum", [&](const std::vector<std::string>& args) {
                                             calls.push_back(args);
                                             // 7 is neither the 0 nor the 2 that the command line
                                             // gives by itself, so seeing it shows that the
                                             // function's result is passed on.
                                             return 7;
                                           }}};
  EXPECT_EQ(Ask({"sum", "1", "--help"}, words).status, 7);
  EXPECT_EQ(Ask({"sum"}, words).status, 7);
  EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"1", "--help"}, {}}));

  // Only the whole first argument names the word, and options come first.
  EXPECT_EQ(Ask({"summary"}, words).err, "tfion: unknown command 'summary' (see tfion --help)\n");
  EXPECT_EQ(Ask({"x", "sum"}, words).status, 2);
  EXPECT_EQ(Ask({"--help", "sum"}, words).status, 2);
  EXPECT_EQ(Ask({"--version"}, words).status, 0);
  // Still the two calls from above: neither the refusals nor --version ran the function.
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace tfion
