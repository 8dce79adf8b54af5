// The fast rows of the results table against the checked loop, on the grids
// that random passes leave and on disks that fill up part way: the file's
// bytes and its operations, the row values left in the run, and any failure
// with its label.
#include "analysis/row_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/results_file.h"
#include "core/failure_code.h"
#include "core/number_model.h"
#include "support/fake_session.h"
#include "support/random_passes.h"

namespace tfion {
namespace {

using testing::PassCase;

struct Outcome {
  std::string contents;
  std::vector<std::string> log;
  std::vector<std::uint32_t> values;  // i, xCur, r, rho, V, rhoFactor
  std::optional<int> code;
  int site = 0;
  int label = 0;

  bool operator==(const Outcome&) const = default;
};

Outcome WriteTable(RunState run, std::size_t diskSpace, FastPath path) {
  testing::FakeSession fake;
  fake.files.diskSpace = diskSpace;
  fake.Type("s\r\nres.txt\r\n");
  Outcome outcome;
  try {
    WriteResultsFile(run, fake.session, path);
    CloseAllFiles(fake.session);
  } catch (const RunFailure& failure) {
    outcome.code = failure.code;
    outcome.site = failure.site;
  }
  if (fake.files.HasFile("/work/RES.TXT")) outcome.contents = fake.files.Contents("/work/RES.TXT");
  outcome.log = fake.files.log;
  for (const float v : {run.i, run.xCur, run.r, run.rho, run.V, run.rhoFactor}) {
    outcome.values.push_back(std::bit_cast<std::uint32_t>(v));
  }
  outcome.label = fake.session.label;
  return outcome;
}

TEST(RowWriter, RandomTablesMatchTheCheckedLoopByteForByte) {
  std::mt19937_64 rng(20260101);
  const int count = testing::RandomPassCount(600);
  int failures = 0;
  int fullDisks = 0;
  for (int n = 0; n < count; ++n) {
    const PassCase pass = testing::RandomPass(rng);
    RunState run = testing::GridAfterPass(pass);
    run.pi = kPi;
    run.Ef = static_cast<float>(-std::uniform_real_distribution<double>(0.01, 2)(rng));
    const bool smallDisk = std::uniform_real_distribution<double>(0, 1)(rng) < 0.15;
    const std::size_t space = smallDisk ? std::uniform_int_distribution<std::size_t>(0, 40000)(rng)
                                        : static_cast<std::size_t>(-1);
    const Outcome checked = WriteTable(run, space, FastPath::kCheckedOnly);
    ASSERT_EQ(WriteTable(run, space, FastPath::kUse), checked)
        << "Z=" << pass.Z << " N=" << pass.N << " NP=" << pass.NP << " x0=" << pass.x0;
    if (checked.code) ++failures;
    if (checked.code == kDiskFull) ++fullDisks;
  }
  if (count >= 500) {
    EXPECT_GT(failures, count / 50);
    EXPECT_GT(fullDisks, count / 50);
  }
}

}  // namespace
}  // namespace tfion
