// The cell command's plot on an in-memory file system: a plot that cannot
// be written leaves the old file or none and exits with status 1, the rows
// of the table still written; an existing file is refused before any work
// without --force and replaced with it; an output that fails stops the
// command with status 1.
#include "command/cell_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_file_system.h"
#include "support/file_faults.h"

namespace tfion {
namespace {

using testing::FakeFileSystem;

// Calls the cell command inside the test process, with a fake file system and stream callbacks in
// place of the real ones. Cell collects the text sent to both streams and the returned status in
// this struct, and the tests check them together with the files the fake holds afterwards. The
// fault test first makes a clean run, whose rows are the expected output and whose number of
// writes is handed to the faults.
struct CommandRun {
  int status = 0;
  std::string out, err;
};

CommandRun Cell(FakeFileSystem& files, const std::vector<std::string>& args,
                bool failingOutput = false) {
  CommandRun run;
  BatchStreams streams;
  streams.out = [&](std::string_view text) {
    // Only the output stream throws; the error stream still collects, so the command's own report
    // of the failure can be read.
    if (failingOutput) throw std::runtime_error("No space left on device");
    run.out += text;
  };
  streams.err = [&](std::string_view text) { run.err += text; };
  run.status = CellCommand(args, files, streams);
  return run;
}

const std::vector<std::string> kPlot = {"13",        "--mass", "26.9815385",
                                        "--density", "2.7",    "--temperature",
                                        "1:100:3",   "--plot", "/work/al.svg"};

TEST(CellCommandFilesTest, AFailedPlotLeavesTheOldFileOrNoneAndExitsWithStatusOne) {
  FakeFileSystem clean;
  const CommandRun written = Cell(clean, kPlot);
  ASSERT_EQ(written.status, 0) << written.err;
  ASSERT_TRUE(clean.HasFile("/work/al.svg"));
  // The number of write calls that a clean run logs; each fault gets it when it is applied to a
  // new file system.
  const auto writes = static_cast<std::size_t>(
      std::count_if(clean.log.begin(), clean.log.end(),
                    [](const std::string& line) { return line.rfind("write ", 0) == 0; }));
  for (const testing::FileFault& fault : testing::WholeFileFaults()) {
    for (const bool old : {true, false}) {
      SCOPED_TRACE(fault.name + (old ? ", replacing a file" : ", a new file"));
      // A new file system for each case, so no fault or file carries over from the last.
      FakeFileSystem files;
      std::vector<std::string> args = kPlot;
      if (old) {
        files.AddFile("/work/al.svg", "old\n");
        // Without --force the old file would be refused with status 2 before the fault could act.
        args.push_back("--force");
      }
      fault.apply(files, writes);
      const CommandRun run = Cell(files, args);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, written.out);  // the rows were written as they came
      EXPECT_EQ(run.err, std::string("tfion cell: cannot write /work/al.svg: ") +
                             std::strerror(fault.error) + "\n");
      using Files = std::map<std::string, std::string>;
      // The whole map is compared, so a temporary file left under some other name fails the test
      // too.
      EXPECT_EQ(files.AllFiles(), (old ? Files{{"/work/al.svg", "old\n"}} : Files{}));
      EXPECT_EQ(files.OpenHandles(), 0u);
    }
  }
}

TEST(CellCommandFilesTest, AnExistingPlotIsRefusedBeforeTheWorkAndReplacedWithForce) {
  FakeFileSystem files;
  files.AddFile("/work/al.svg", "old\n");
  const CommandRun refused = Cell(files, kPlot);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err.rfind("tfion cell: /work/al.svg", 0), 0u) << refused.err;
  EXPECT_EQ(files.Contents("/work/al.svg"), "old\n");
  std::vector<std::string> forced = kPlot;
  forced.push_back("--force");
  const CommandRun replaced = Cell(files, forced);
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(files.Contents("/work/al.svg").rfind("<?xml", 0), 0u);
}

TEST(CellCommandFilesTest, AFailedOutputStopsTheCommandWithStatusOne) {
  // A single state and a table are both tried; each must end in the same one line.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"13", "--radius", "3"},
        std::vector<std::string>{"13", "--radius", "3", "--temperature", "1:10:4"}}) {
    FakeFileSystem files;
    const CommandRun run = Cell(files, args, true);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tfion cell: cannot write the output: No space left on device\n");
  }
}

}  // namespace
}  // namespace tfion
