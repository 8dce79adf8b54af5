// A batch with a stand-in solver: the header, one row per good line in
// input order with any number of threads, bad lines and unsolved ions on
// the error stream with their line numbers, the rows before a message
// written before it, and the exit status.
#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace tfion {
namespace {

// "Solves" an ion as q = (Z - N) / Z in per cent, slowly for small N so
// that later lines finish first on several threads; N = 7 never converges.
BatchIonResult StandIn(const BatchEntry& entry) {
  const IonInput& ion = entry.line.ion;
  std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(200 / ion.n)));
  if (ion.n == 7) return {false, "", "the solution did not converge"};
  return {true,
          std::to_string(entry.lineNumber) + "," + entry.line.echo.z + "," + entry.line.echo.n +
              "," + std::to_string(std::lround((ion.z - ion.n) * 100 / ion.z)) + "\n",
          ""};
}

struct Streams {
  std::string out;
  std::string err;
  std::string both;  // as a shared terminal would show them
};

BatchSummary RunWithStandIn(const std::string& input, unsigned jobs, Streams& streams) {
  BatchSplitter splitter;
  splitter.Feed(input);
  splitter.Finish();
  BatchSettings settings;
  settings.sourceName = "ions.txt";
  settings.jobs = jobs;
  settings.header = "line,Z,N,q (%)\n";
  settings.solve = StandIn;
  settings.out = [&](std::string_view text) {
    streams.out += text;
    streams.both += text;
  };
  settings.err = [&](std::string_view text) {
    streams.err += text;
    streams.both += text;
  };
  return RunBatch(splitter.Entries(), settings);
}

TEST(BatchRunTest, WritesARowPerGoodLineInInputOrderAndReportsTheRest) {
  const std::string input =
      "# Z N\n"
      "10 9\n"
      "10,5\n"
      "\n"
      "10 11\n"
      "10 7\n"
      "20 1   # slow\n"
      "x y\n"
      "20 20\n";
  for (const unsigned jobs : {1u, 4u, 16u}) {
    Streams streams;
    const BatchSummary summary = RunWithStandIn(input, jobs, streams);
    EXPECT_EQ(streams.out,
              "line,Z,N,q (%)\n"
              "2,10,9,10\n"
              "3,10,5,50\n"
              "7,20,1,95\n"
              "9,20,20,0\n")
        << jobs << " jobs";
    EXPECT_EQ(streams.err,
              "ions.txt:5: N must not exceed Z (the model has no bound negative ion)\n"
              "ions.txt:6: the solution did not converge\n"
              "ions.txt:8: Z is not a number: 'x'\n");
    EXPECT_EQ(streams.both,
              "line,Z,N,q (%)\n"
              "2,10,9,10\n"
              "3,10,5,50\n"
              "ions.txt:5: N must not exceed Z (the model has no bound negative ion)\n"
              "ions.txt:6: the solution did not converge\n"
              "7,20,1,95\n"
              "ions.txt:8: Z is not a number: 'x'\n"
              "9,20,20,0\n");
    EXPECT_EQ(summary.rows, 4u);
    EXPECT_EQ(summary.bad, 2u);
    EXPECT_EQ(summary.failed, 1u);
    EXPECT_EQ(summary.ExitStatus(), 1);
  }
}

TEST(BatchRunTest, ALongBatchKeepsItsOrderOnFourThreads) {
  std::string input;
  std::string expected = "line,Z,N,q (%)\n";
  std::size_t line = 0;
  for (int z = 1; z <= 40; ++z) {
    for (int n = 1; n <= z; ++n) {
      if (n == 7) continue;
      input += std::to_string(z) + " " + std::to_string(n) + "\n";
      ++line;
      expected += std::to_string(line) + "," + std::to_string(z) + "," + std::to_string(n) + "," +
                  std::to_string(std::lround((z - n) * 100.0 / z)) + "\n";
    }
  }
  Streams streams;
  const BatchSummary summary = RunWithStandIn(input, 4, streams);
  EXPECT_TRUE(streams.out == expected);  // (too long to print)
  EXPECT_EQ(streams.err, "");
  EXPECT_EQ(summary.ExitStatus(), 0);
}

TEST(BatchRunTest, AnEmptyBatchWritesTheHeaderAlone) {
  Streams streams;
  const BatchSummary summary = RunWithStandIn("# nothing yet\n", 4, streams);
  EXPECT_EQ(streams.out, "line,Z,N,q (%)\n");
  EXPECT_EQ(summary.ExitStatus(), 0);
}

}  // namespace
}  // namespace tfion
