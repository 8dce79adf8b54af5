// The command line of the real binary: each row gives the arguments, the
// standard input, and the exit status and the exact standard output and
// error expected. The options never start the dialogue, so they neither
// read the input nor write a byte of it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace tfion::testing {
namespace {

// The first line of the usage text; the rest is checked by the unit tests.
constexpr char kUsageStart[] = "Usage: tfion\n";

struct CommandCase {
  std::vector<std::string> args;
  std::string input;
  int exitCode;
  std::string outStart;  // standard output starts with this
  std::string err;       // standard error, exactly
};

TEST(CommandLineBinary, AnswersEachCommandLineWithItsStatusAndTexts) {
  const std::string refusal = " (see tfion --help)\n";
  const std::vector<CommandCase> cases = {
      {{"--help"}, "", 0, kUsageStart, ""},
      {{"-h"}, "10\r\n", 0, kUsageStart, ""},
      {{"--version"}, "", 0, "tfion " TFION_PROJECT_VERSION "\n", ""},
      {{"--bogus"}, "10\r\n", 2, "", "tfion: unknown option '--bogus'" + refusal},
      {{"-x", "--help"}, "", 2, "", "tfion: unknown option '-x'" + refusal},
      {{"12.5"}, "", 2, "", "tfion: unknown command '12.5'" + refusal},
      {{"--version", "now"},
       "",
       2,
       "",
       "tfion: unexpected argument 'now' after --version" + refusal},
      // Without arguments the dialogue starts with its banner.
      {{}, "", 0, "Solucion del modelo Thomas Fermi para iones\r\n", ""},
  };
  const std::string dir = MakeTempDir();
  for (const CommandCase& c : cases) {
    const std::string name = c.args.empty() ? "(none)" : c.args[0];
    const BinaryRun run = RunBinary(c.input, dir, {}, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << name;
    EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart) << name;
    if (c.outStart.empty()) {
      EXPECT_EQ(run.out, "") << name;  // a refusal writes nothing there
    }
    EXPECT_EQ(run.err, c.err) << name;
  }
  // The options print one text each and nothing after it.
  const BinaryRun help = RunBinary("", dir, {}, {"--help"});
  EXPECT_EQ(RunBinary("", dir, {}, {"-h"}).out, help.out);
  EXPECT_EQ(help.out.find("Solucion"), std::string::npos);
  EXPECT_EQ(RunBinary("", dir, {}, {"--version"}).out, "tfion " TFION_PROJECT_VERSION "\n");
  std::filesystem::remove_all(dir);
}

TEST(CommandLineBinary, AHelpTextThatCannotBeWrittenIsAFailureNotASuccess) {
  const std::string dir = MakeTempDir();
  const std::string errPath = dir + "/err";
  const int status =
      std::system((std::string(TFION_BINARY) + " --help > /dev/full 2> " + errPath).c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFileBytes(errPath), "tfion: cannot write to standard output\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tfion::testing
