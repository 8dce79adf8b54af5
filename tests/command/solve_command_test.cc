// `tfion solve 26 20 --table FILE` and `--plot FILE` on an in-memory file
// system that fails on command: every fault ends the command with exit
// status 1, one line on standard error naming the file and the reason, no
// report on standard output, and the old file or none left, never a part of
// the new one or a temporary. Interrupted writes change nothing. A long
// table shows its progress line, and a table on a failed standard output
// stops at once.
#include "command/solve_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/fake_file_system.h"
#include "support/file_faults.h"

namespace tfion {
namespace {

using testing::FakeFileSystem;

struct CommandRun {
  int status = 0;
  std::string out, err;
};

CommandRun Solve(FakeFileSystem& files, const std::vector<std::string>& args) {
  CommandRun run;
  SolveStreams streams;
  streams.out = [&run](std::string_view text) {
    run.out += text;
    return 0;
  };
  streams.err = [&run](std::string_view text) { run.err += text; };
  run.status = SolveCommand(args, files, streams);
  return run;
}

// A table of this many points takes several writes.
const std::vector<std::string> kTable = {"26", "20", "--table", "/work/t.csv", "--points", "2000"};
const std::vector<std::string> kPlot = {"26", "20", "--plot", "/work/p.svg"};

struct Written {
  std::string bytes;
  std::size_t writes = 0;  // the Write calls the file took
};

// The file as a run without faults writes it.
Written WithoutFaults(const std::vector<std::string>& args, const std::string& path) {
  FakeFileSystem files;
  const CommandRun run = Solve(files, args);
  EXPECT_EQ(run.status, 0) << run.err;
  Written written{files.HasFile(path) ? files.Contents(path) : "", 0};
  written.writes = static_cast<std::size_t>(
      std::count_if(files.log.begin(), files.log.end(),
                    [](const std::string& line) { return line.rfind("write ", 0) == 0; }));
  return written;
}

TEST(SolveCommandFilesTest, AFailedTableOrPlotLeavesTheOldFileOrNoneAndExitsWithStatusOne) {
  for (const auto& [args, path] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {kTable, "/work/t.csv"}, {kPlot, "/work/p.svg"}}) {
    const Written clean = WithoutFaults(args, path);
    ASSERT_GT(clean.writes, 0u);
    for (const testing::FileFault& fault : testing::WholeFileFaults()) {
      for (const bool old : {true, false}) {
        SCOPED_TRACE(path + ": " + fault.name + (old ? ", replacing a file" : ", a new file"));
        FakeFileSystem files;
        std::vector<std::string> words = args;
        if (old) {
          files.AddFile(path, "old\n");
          words.push_back("--force");
        }
        fault.apply(files, clean.writes);
        const CommandRun run = Solve(files, words);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "tfion solve: cannot write " + path + ": " + std::strerror(fault.error) + "\n");
        using Files = std::map<std::string, std::string>;
        EXPECT_EQ(files.AllFiles(), (old ? Files{{path, "old\n"}} : Files{}));
        EXPECT_EQ(files.OpenHandles(), 0u);
      }
    }
  }
}

TEST(SolveCommandFilesTest, InterruptedWritesGiveTheSameFiles) {
  for (const auto& [args, path] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {kTable, "/work/t.csv"}, {kPlot, "/work/p.svg"}}) {
    SCOPED_TRACE(path);
    const Written clean = WithoutFaults(args, path);
    FakeFileSystem files;
    files.interruptions = 100;
    const CommandRun run = Solve(files, args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out, "");
    EXPECT_EQ(files.AllFiles(), (std::map<std::string, std::string>{{path, clean.bytes}}));
    EXPECT_LT(files.interruptions, 100u);
  }
}

// The command with the progress line on, on a clock that moves `step`
// seconds at each reading.
CommandRun SolveWithProgress(const std::vector<std::string>& args, double step) {
  FakeFileSystem files;
  CommandRun run;
  double clock = 100;
  SolveStreams streams;
  streams.out = [&run](std::string_view text) {
    run.out += text;
    return 0;
  };
  streams.err = [&run](std::string_view text) { run.err += text; };
  streams.progress = true;
  streams.now = [&clock, step] { return clock += step; };
  run.status = SolveCommand(args, files, streams);
  return run;
}

TEST(SolveCommandProgressTest, ALongTableCountsItsRowsOnStandardErrorAndErasesTheLine) {
  const CommandRun run = SolveWithProgress(kTable, 1.0);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Z          26\n", 0), 0u);
  // Each draw: carriage return, the line, erase to its end; the erase alone last.
  const std::regex draws(
      "(\r  [0-9]+/2000 rows  [0-9]+ rows/s  [0-9.]+ s left\x1b\\[K)+\r\x1b\\[K");
  EXPECT_TRUE(std::regex_match(run.err, draws)) << run.err;
  EXPECT_NE(run.err.find("\r  2000/2000 rows  "), std::string::npos) << run.err;
  // A table done within the first half second draws nothing.
  EXPECT_EQ(SolveWithProgress(kTable, 0.0).err, "");
  // The report and the plot alone have no rows to count.
  EXPECT_EQ(SolveWithProgress(kPlot, 1.0).err, "");
}

TEST(SolveCommandFilesTest, AFailedStandardOutputStopsTheTableAtItsFirstWrite) {
  FakeFileSystem files;
  std::size_t writes = 0;
  std::string err;
  SolveStreams streams;
  streams.out = [&writes](std::string_view) {
    ++writes;
    return ENOSPC;
  };
  streams.err = [&err](std::string_view text) { err += text; };
  const std::vector<std::string> args = {"26", "20", "--table", "-", "--points", "2000"};
  EXPECT_EQ(SolveCommand(args, files, streams), kExitFailed);
  EXPECT_EQ(writes, 1u);
  EXPECT_EQ(err,
            std::string("tfion solve: cannot write the output: ") + std::strerror(ENOSPC) + "\n");
  EXPECT_TRUE(files.AllFiles().empty());
}

}  // namespace
}  // namespace tfion
