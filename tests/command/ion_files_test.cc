// The files of one ion through the real binary: the radial table's header,
// spacing and columns against the solver's own solution and the density
// formula, the electrons inside reaching N at x0, the neutral atom's range,
// the plot against the table, the refusal to replace a file without
// --force, the table or the plot on standard output for "-", and a
// termination signal in the middle of a large table.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "precise/solve_ion.h"
#include "support/directory_names.h"
#include "support/run_binary.h"
#include "writers/number_text.h"

namespace tfion {
namespace {

using testing::BinaryRun;
using testing::ReadFileBytes;

constexpr char kHeader[] =
    "r (bohr),x (r/b),phi,rho (electrons/bohr^3),4 pi r^2 rho (electrons/bohr),"
    "electrons inside r";
std::string SignificantText17(long double value) { return SignificantText(value, 17, false); }

constexpr long double kPi = 3.141592653589793238462643383279502884L;

std::vector<std::vector<long double>> Rows(const std::string& csv, std::string* header) {
  std::vector<std::vector<long double>> rows;
  std::istringstream stream(csv);
  std::getline(stream, *header);
  for (std::string line; std::getline(stream, line);) {
    std::vector<long double> row;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) {
      row.push_back(std::strtold(field.c_str(), nullptr));
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Names(const std::string& dir) { return testing::DirectoryNames(dir); }

class IonFilesTest : public ::testing::Test {
 protected:
  IonFilesTest() : dir_(testing::MakeTempDir()) {}
  ~IonFilesTest() override {
    for (const std::string& name : Names(dir_)) unlink(Path(name).c_str());
    rmdir(dir_.c_str());
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // The binary with these arguments, in the test's directory.
  BinaryRun Tfion(const std::vector<std::string>& args, const std::string& input = "") const {
    return testing::RunBinary(input, dir_, {}, args);
  }
  std::string dir_;
};

TEST_F(IonFilesTest, TheTableFollowsTheSolutionAndCountsAllElectronsAtTheBoundary) {
  for (const auto& [z, n] :
       std::vector<std::pair<long double, long double>>{{10, 9}, {92, 46}, {26, 1}, {80, 79.9L}}) {
    SCOPED_TRACE(::testing::Message() << "Z=" << z << " N=" << n);
    std::ostringstream zText, nText;
    zText.precision(21);
    nText.precision(21);
    zText << z;
    nText << n;
    const BinaryRun run = Tfion({"solve", zText.str(), nText.str(), "--table", Path("t.csv"),
                                 "--points", "257", "--force"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("x0 "), std::string::npos);  // the report still comes
    std::string header;
    const auto rows = Rows(ReadFileBytes(Path("t.csv")), &header);
    EXPECT_EQ(header, kHeader);
    ASSERT_EQ(rows.size(), 257u);
    const IonSolution solution = SolveIon(z, n);
    const IonQuantities& ion = solution.quantities;
    const long double densityScale = z / (4 * kPi * ion.b * ion.b * ion.b);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const auto& row = rows[k];
      ASSERT_EQ(row.size(), 6u);
      const long double x = row[1];
      EXPECT_LE(std::fabs(x - ion.x0 * k / 256), 1e-16L * ion.x0) << k;
      EXPECT_LE(std::fabs(row[0] - ion.b * x), 1e-16L * row[0]) << k;
      // phi: the solver's own solution, to the 17 digits written (of phi, and
      // of x, whose rounding moves phi by up to phi' times it).
      const long double phi = solution.profile.Phi(x);
      const long double slack =
          1e-16L * (std::fabs(phi) + std::fabs(solution.profile.Slope(x) * x));
      EXPECT_LE(std::fabs(row[2] - phi), slack + 1e-30L) << k;
      if (k > 0) {
        const long double rho = densityScale * std::pow(row[2] / x, 1.5L);
        EXPECT_LE(std::fabs(row[3] - rho), 1e-15L * rho + 1e-300L) << k;
        EXPECT_LE(std::fabs(row[4] - 4 * kPi * row[0] * row[0] * row[3]), 1e-15L * row[4] + 1e-300L)
            << k;
      } else {
        EXPECT_TRUE(std::isinf(row[3]));  // the density diverges at the nucleus
        EXPECT_EQ(row[4], 0);
        EXPECT_EQ(row[5], 0);
      }
      if (k > 0) {
        EXPECT_GE(row[5], rows[k - 1][5]) << k;  // never fewer inside a larger sphere
      }
    }
    EXPECT_EQ(rows.back()[1], std::strtold(SignificantText17(ion.x0).c_str(), nullptr));
    EXPECT_LE(std::fabs(rows.back()[5] - n) / n, 1e-10L);
    EXPECT_EQ(rows.back()[2], 0);  // phi(x0) = 0
  }
}

TEST_F(IonFilesTest, TheNeutralAtomsTableReachesTenMeanRadii) {
  const BinaryRun run = Tfion({"solve", "18", "18", "--table", Path("t.csv")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::string header;
  const auto rows = Rows(ReadFileBytes(Path("t.csv")), &header);
  ASSERT_EQ(rows.size(), 1000u);  // the default
  const IonQuantities ion = SolveIon(18, 18).quantities;
  EXPECT_LE(std::fabs(rows.back()[0] - 10 * ion.meanRadius), 1e-15L * ion.meanRadius);
  // A few electrons lie beyond ten mean radii; nearly all are inside.
  EXPECT_LT(rows.back()[5], 18);
  EXPECT_GT(rows.back()[5], 17.5L);
  EXPECT_GT(rows.back()[2], 0);
}

TEST_F(IonFilesTest, ThePlotDrawsTheTablesPoints) {
  for (const char* n : {"9", "10"}) {
    const BinaryRun run = Tfion({"solve", "10", n, "--table", Path("t.csv"), "--plot",
                                 Path("p.svg"), "--points", "300", "--force"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string command = std::string("python3 ") + TFION_SOURCE_DIR +
                                "/tests/writers/plot_check.py " + Path("p.svg") + " " +
                                Path("t.csv") + (std::string(n) == "10" ? " --neutral" : "");
    EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 0) << command;
  }
}

TEST_F(IonFilesTest, AnExistingFileIsReplacedOnlyWithForce) {
  std::ofstream(Path("t.csv")) << "old";
  BinaryRun run = Tfion({"solve", "10", "9", "--table", Path("t.csv")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tfion solve: " + Path("t.csv") +
                         " already exists (add --force to replace it) (see tfion solve --help)\n");
  EXPECT_EQ(ReadFileBytes(Path("t.csv")), "old");
  run = Tfion({"solve", "10", "9", "--plot", Path("t.csv")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(ReadFileBytes(Path("t.csv")), "old");
  run = Tfion({"solve", "10", "9", "--table", Path("t.csv"), "--force"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFileBytes(Path("t.csv")).substr(0, 8), "r (bohr)");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"t.csv"});
}

TEST_F(IonFilesTest, AFileThatCannotBeWrittenIsRefusedBeforeSolving) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
      {{"solve", "10", "9", "--table", Path("no/t.csv")},
       "cannot write " + Path("no/t.csv") + ": " + Path("no") + ": No such file or directory"},
      {{"solve", "10", "9", "--plot", dir_}, dir_ + " is a directory"},
      {{"solve", "10", "9", "--table", Path("a"), "--plot", Path("a")},
       "--table and --plot name the same file"},
      {{"solve", "10", "9", "--points", "5"}, "--points is for --table and --plot"},
      {{"solve", "10", "9", "--table", "-", "--plot", "-"},
       "--table - and --plot - cannot both take standard output"},
      {{"solve", "10", "9", "--table", "-", "--digits", "5"},
       "--table - writes the table to standard output in place of the report; --digits is for "
       "the report"},
      {{"solve", "10", "9", "--format=json", "--plot=-"},
       "--plot - writes the plot to standard output in place of the report; --format json is "
       "for the report"},
      {{"solve", "10", "9", "--table", "-", "--method", "both"},
       "--table - writes the table to standard output in place of the report; --method both is "
       "for the report"},
      {{"solve", "10", "9", "--table", "-", "--method", "classic"},
       "--table and --plot show the precise solution; they cannot go with --method classic"},
  };
  for (const auto& [args, message] : rows) {
    const BinaryRun run = Tfion(args);
    EXPECT_EQ(run.exitCode, 2) << message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tfion solve: " + message + " (see tfion solve --help)\n");
  }
  EXPECT_TRUE(Names(dir_).empty());
}

TEST_F(IonFilesTest, ADashPutsTheTableOrThePlotOnStandardOutputInPlaceOfTheReport) {
  const std::vector<std::string> ion = {"solve", "26", "13", "--points", "300"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = ion;
    args.insert(args.end(), more.begin(), more.end());
    return Tfion(args);
  };
  ASSERT_EQ(with({"--table", Path("t.csv"), "--plot", Path("p.svg")}).exitCode, 0);
  const std::string table = ReadFileBytes(Path("t.csv"));
  const std::string plot = ReadFileBytes(Path("p.svg"));
  ASSERT_EQ(table.rfind("r (bohr),", 0), 0u);
  ASSERT_EQ(plot.rfind("<?xml", 0), 0u);
  const struct {
    std::vector<std::string> args;
    std::string out;
  } rows[] = {
      {{"--table", "-"}, table},
      {{"--plot=-"}, plot},
      {{"--table", "-", "--plot", Path("p2.svg"), "--format", "text", "--method", "precise"},
       table},
      {{"--plot", "-", "--table", Path("t2.csv"), "--force"}, plot},
  };
  for (const auto& row : rows) {
    const BinaryRun run = with(row.args);
    SCOPED_TRACE(row.args.front());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == row.out) << run.out.substr(0, 200);
  }
  EXPECT_EQ(ReadFileBytes(Path("p2.svg")), plot);
  EXPECT_EQ(ReadFileBytes(Path("t2.csv")), table);
  // "-" is never a file name here; "./-" is one.
  std::vector<std::string> names = Names(dir_);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"p.svg", "p2.svg", "t.csv", "t2.csv"}));
  ASSERT_EQ(with({"--table", "./-"}).exitCode, 0);
  EXPECT_EQ(ReadFileBytes(Path("-")), table);
  // Standard output that takes nothing: one line, status 1.
  const std::string command = std::string(TFION_BINARY) +
                              " solve 26 13 --table - --points 300000 > /dev/full 2>" +
                              Path("err.txt");
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFileBytes(Path("err.txt")),
            "tfion solve: cannot write the output: No space left on device\n");
}

// Starts the binary on a large table and sends `signal` once its temporary
// file has appeared (the write is under way); returns the wait status.
int InterruptLargeTable(const std::string& dir, const std::string& target, int signal) {
  std::string program = TFION_BINARY;
  std::vector<std::string> words = {program, "solve",    "10",      "9",      "--table",
                                    target,  "--points", "3000000", "--force"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  char* envp[] = {nullptr};
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Names(dir).size() < 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // some rows written
  kill(pid, signal);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST_F(IonFilesTest, ASignalDuringALargeTableLeavesTheOldFileOrNone) {
  std::ofstream(Path("big.csv")) << "old";
  int status = InterruptLargeTable(dir_, Path("big.csv"), SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(ReadFileBytes(Path("big.csv")), "old");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"big.csv"});

  unlink(Path("big.csv").c_str());
  std::ofstream(Path("marker")) << "";  // the count of names then waits for the temporary
  status = InterruptLargeTable(dir_, Path("big.csv"), SIGINT);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"marker"});
}

}  // namespace
}  // namespace tfion
