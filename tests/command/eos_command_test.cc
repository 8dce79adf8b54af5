// The equation of state command on an in-memory file system: a table's
// --output that cannot be written leaves the old file or none and exits
// with status 1, nothing on standard output; an existing file is refused
// before any work without --force and replaced with it; an output that
// fails stops the command with status 1; --help and --version.
#include "command/eos_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "command/command_line.h"
#include "command/eos_arguments.h"
#include "support/fake_file_system.h"
#include "support/file_faults.h"

namespace tfion {
namespace {

using testing::FakeFileSystem;

struct CommandRun {
  int status = 0;
  std::string out, err;
};

CommandRun Eos(FakeFileSystem& files, const std::vector<std::string>& args,
               bool failingOutput = false) {
  CommandRun run;
  BatchStreams streams;
  streams.out = [&](std::string_view text) {
    if (failingOutput) throw std::runtime_error("No space left on device");
    run.out += text;
  };
  streams.err = [&](std::string_view text) { run.err += text; };
  run.status = EosCommand(args, files, streams);
  return run;
}

const std::vector<std::string> kTable = {"Al",   "--density", "2.7",         "--temperature",
                                         "1,10", "--output",  "/work/al.csv"};

TEST(EosCommandFilesTest, AFailedOutputFileLeavesTheOldFileOrNoneAndExitsWithStatusOne) {
  FakeFileSystem clean;
  const CommandRun written = Eos(clean, kTable);
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  ASSERT_TRUE(clean.HasFile("/work/al.csv"));
  // The header and one row per state.
  const std::string table = clean.Contents("/work/al.csv");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
  const auto writes = static_cast<std::size_t>(
      std::count_if(clean.log.begin(), clean.log.end(),
                    [](const std::string& line) { return line.rfind("write ", 0) == 0; }));
  for (const testing::FileFault& fault : testing::WholeFileFaults()) {
    for (const bool old : {true, false}) {
      SCOPED_TRACE(fault.name + (old ? ", replacing a file" : ", a new file"));
      FakeFileSystem files;
      std::vector<std::string> args = kTable;
      if (old) {
        files.AddFile("/work/al.csv", "old\n");
        args.push_back("--force");
      }
      fault.apply(files, writes);
      const CommandRun run = Eos(files, args);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, std::string("tfion eos: cannot write /work/al.csv: ") +
                             std::strerror(fault.error) + "\n");
      using Files = std::map<std::string, std::string>;
      EXPECT_EQ(files.AllFiles(), (old ? Files{{"/work/al.csv", "old\n"}} : Files{}));
      EXPECT_EQ(files.OpenHandles(), 0u);
    }
  }
}

TEST(EosCommandFilesTest, AnExistingFileIsRefusedBeforeTheWorkAndReplacedWithForce) {
  FakeFileSystem files;
  files.AddFile("/work/al.csv", "old\n");
  const CommandRun refused = Eos(files, kTable);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err.rfind("tfion eos: /work/al.csv", 0), 0u) << refused.err;
  EXPECT_EQ(files.Contents("/work/al.csv"), "old\n");
  std::vector<std::string> forced = kTable;
  forced.push_back("--force");
  const CommandRun replaced = Eos(files, forced);
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(files.Contents("/work/al.csv").rfind("material,Z,A,", 0), 0u);
}

TEST(EosCommandFilesTest, AFailedStandardOutputStopsTheCommandWithStatusOne) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"Al", "--density", "2.7", "--temperature", "1"},
        std::vector<std::string>{"Al", "--density", "2.7", "--temperature", "1:10:3"},
        std::vector<std::string>{"Al", "--reference"}}) {
    FakeFileSystem files;
    const CommandRun run = Eos(files, args, true);
    EXPECT_EQ(run.status, 1) << args.back();
    EXPECT_EQ(run.err, "tfion eos: cannot write the output: No space left on device\n");
  }
}

TEST(EosCommandFilesTest, HelpAndVersionPrintTheirTextAndNothingElse) {
  FakeFileSystem files;
  const CommandRun help = Eos(files, {"Xx", "--density", "-1", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, EosUsage());
  EXPECT_EQ(help.err, "");
  const CommandRun version = Eos(files, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, VersionText());
  EXPECT_TRUE(files.AllFiles().empty());
}

}  // namespace
}  // namespace tfion
