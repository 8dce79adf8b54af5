// The form of every refusal through the real binary: input echoed in a
// reason is cut after 40 characters with "...", whether a number or a file
// name, so that a huge argument still gives one short line; a refusal of
// the arguments (exit status 2) ends with the hint to its command's help;
// every command answers --version and writes "Usage:" one way.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace tfion {
namespace {

// One run of the binary and what it must give. `what` only labels a failure, and `input` is the
// text for standard input, empty except in the row where `--batch -` reads it. Status 2 stands for
// refused arguments, status 1 for a bad batch line or a cell without a solution.
struct RefusalCase {
  std::string what;
  std::vector<std::string> args;
  std::string input;
  int exitCode;
  std::string err;  // standard error, exactly
};

TEST(RefusalFormEndToEnd, EchoedInputIsCutAfterFortyCharactersWithThreeDots) {
  // "0." + zeros + "1" is 1e-100001: greater than zero as typed but far below the smallest
  // extended number, so it reaches the underflow refusal. The cut after 40 characters counts the
  // "0.", which is why the expected texts show 38 zeros.
  const std::string zeros(100000, '0');
  const std::string name(100000, 'a');
  const std::string cutName = std::string(40, 'a') + "...";
  // Looked up at run time because the wording belongs to the C library. A name of 100,000
  // characters is longer than the system accepts, so opening it fails before a file can come into
  // being.
  const std::string tooLong = std::strerror(ENAMETOOLONG);
  // As in fuzz/corpus/cell_args_fuzz/tiny_density_batch_line.
  const std::string tiny = "0000000050E-00" + std::string(165, '6');
  const std::string underflow = " rounds to 0 (the smallest extended number is about 3.6e-4951)";
  // The 40 characters are counted on the echoed text alone: an unknown option keeps its two dashes
  // and 38 letters, and its dots stand after the closing quote. Of `tiny`, the 14 leading
  // characters and 26 sixes remain.
  const std::vector<RefusalCase> cases = {
      {"a number with 100,000 zeros",
       {"solve", "10", "0." + zeros + "1"},
       "",
       2,
       "tfion solve: N is too small: 0." + std::string(38, '0') + "..." + underflow +
           " (see tfion solve --help)\n"},
      {"a cell's radius with 100,000 zeros",
       {"cell", "13", "--radius", "0." + zeros + "1"},
       "",
       2,
       "tfion cell: the radius is too small: 0." + std::string(38, '0') + "..." + underflow +
           " (see tfion cell --help)\n"},
      {"an ion's plot file of 100,000 characters",
       {"solve", "20", "10", "--plot", name},
       "",
       2,
       "tfion solve: cannot write " + cutName + ": " + tooLong + " (see tfion solve --help)\n"},
      {"a cell's plot file of 100,000 characters",
       {"cell", "13", "--radius", "3", "--temperature", "1:2:2", "--plot", name + "/p.svg"},
       "",
       2,
       "tfion cell: cannot write " + cutName + ": " + cutName + ": " + tooLong +
           " (see tfion cell --help)\n"},
      {"a batch file of 100,000 characters",
       {"cell", "--batch", name},
       "",
       2,
       "tfion cell: cannot open " + cutName + ": " + tooLong + " (see tfion cell --help)\n"},
      {"an unknown option of 100,000 characters",
       {"cell", "13", "--" + name},
       "",
       2,
       "tfion cell: unknown option '--" + std::string(38, 'a') + "'... (see tfion cell --help)\n"},
      // The batch line that broke the fuzz target's promise of a short reason.
      {"a batch line's number",
       {"cell", "--batch", "-"},
       "13 27 " + tiny + " 0\n",
       1,
       "standard input:1: the density is too small: " + tiny.substr(0, 40) + "..." + underflow +
           "\n"},
  };
  const std::string dir = testing::MakeTempDir();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::BinaryRun run = testing::RunBinary(c.input, dir, {}, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
  }
  // A refused plot must not leave a file behind, not even an empty one. The checks in the loop are
  // EXPECTs, so a failed row still lets the directory be removed below.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  std::filesystem::remove_all(dir);
}

TEST(RefusalFormEndToEnd, EveryCommandAnswersVersionAndWritesUsageOneWay) {
  const std::string dir = testing::MakeTempDir();
  // The last row gives --version after a complete set of cell arguments: the answer must still be
  // the version alone.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--version"},
                                             {"solve", "--version"},
                                             {"cell", "--version"},
                                             {"cell", "13", "--radius", "3", "--version"}}) {
    const testing::BinaryRun run = testing::RunBinary("", dir, {}, args);
    SCOPED_TRACE(args.back());
    EXPECT_EQ(run.exitCode, 0);
    // The macro has to be a string literal, since it is joined with its neighbours at compile
    // time.
    EXPECT_EQ(run.out, "tfion " TFION_PROJECT_VERSION "\n");
    EXPECT_EQ(run.err, "");
  }
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"solve", "--help"}, {"cell", "--help"}}) {
    const testing::BinaryRun run = testing::RunBinary("", dir, {}, args);
    SCOPED_TRACE(args.front());
    EXPECT_EQ(run.exitCode, 0);
    // With position 0, rfind can match only at the very start, so this tests a prefix. The two
    // searches after it are case-sensitive: "Usage:" passes, a lower-case or all-capitals spelling
    // anywhere in the help fails.
    EXPECT_EQ(run.out.rfind("Usage: tfion", 0), 0u);
    EXPECT_EQ(run.out.find("usage"), std::string::npos);
    EXPECT_EQ(run.out.find("USAGE"), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}

TEST(RefusalFormEndToEnd, ARefusalOfTheArgumentsEndsWithTheHintToItsCommandsHelp) {
  const std::vector<RefusalCase> cases = {
      {"top level", {"--bogus"}, "", 2, "tfion: unknown option '--bogus' (see tfion --help)\n"},
      {"solve",
       {"solve", "--bogus"},
       "",
       2,
       "tfion solve: unknown option '--bogus' (see tfion solve --help)\n"},
      {"solve batch",
       {"solve", "--batch", "-", "--jobs", "0"},
       "",
       2,
       "tfion solve: --jobs wants a whole number from 1 to 1024, not '0' (see tfion solve "
       "--help)\n"},
      {"cell",
       {"cell", "13"},
       "",
       2,
       "tfion cell: missing the cell's size: --density RHO with --mass A, or --radius R (see "
       "tfion cell --help)\n"},
      // A failure of the work is no refusal of the arguments: no hint.
      {"cell no solution", {"cell", "1e3000", "--radius", "1e-1000"}, "", 1, ""},
  };
  const std::string dir = testing::MakeTempDir();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::BinaryRun run = testing::RunBinary(c.input, dir, {}, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Only refusals of the arguments are compared word for word. The row with status 1 leaves
    // `err` empty because it is not read there; its message is checked just for not naming --help.
    if (c.exitCode == 2) {
      EXPECT_EQ(run.err, c.err);
    } else {
      EXPECT_EQ(run.err.find("--help"), std::string::npos) << run.err;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tfion
