// The C interface from eight threads at once gives the bits of one thread:
// each thread solves ions and a cell and evaluates its own profile and one
// shared by all, writing its reasons into its own buffer. The C calls keep
// no state between them, so nothing a thread does can reach another.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <tfion/c.h>

#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::BitsOf;

constexpr int kThreads = 8;

// Everything the calls give, as bytes, reasons and statuses among them.
std::string Work(const tfion_profile* shared) {
  std::string out;
  char reason[128];
  const long double ions[][2] = {{26, 20}, {92, 92}, {10, 9.5L}, {26, 27}};
  for (const auto& ion : ions) {
    tfion_ion_l q{};
    tfion_profile* own = nullptr;
    out += std::to_string(tfion_solve_l(ion[0], ion[1], &q, &own, reason, sizeof reason));
    out += reason;
    out += BitsOf(q.x0.value) + BitsOf(q.energy.value) + BitsOf(q.energy.error);
    long double x[16], phi[16];
    for (int i = 0; i < 16; ++i) x[i] = 0.4L * i;
    for (const tfion_profile* profile : {static_cast<const tfion_profile*>(own), shared}) {
      out += std::to_string(
          tfion_profile_evaluate_l(profile, TFION_PHI, x, phi, 16, nullptr, reason, sizeof reason));
      out += reason;
      if (profile != nullptr) {
        for (long double v : phi) out += BitsOf(v);
      }
    }
    tfion_profile_destroy(own);
  }
  tfion_cell_l cell{};
  out += std::to_string(tfion_cell_density_l(13, 2.7L, 26.98L, 10, &cell, reason, sizeof reason));
  out += BitsOf(cell.mu.value) + BitsOf(cell.pressure.value) + BitsOf(cell.entropy.error);
  return out;
}

TEST(CInterfaceThreads, EightThreadsGetTheBitsOfOne) {
  tfion_profile* shared = nullptr;
  ASSERT_EQ(tfion_solve(26, 23, nullptr, &shared, nullptr, 0), TFION_OK);
  const std::string alone = Work(shared);
  std::vector<std::string> results(kThreads);
  std::latch start(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        results[static_cast<std::size_t>(t)] = Work(shared);
      });
    }
  }
  for (const std::string& result : results) EXPECT_TRUE(result == alone);
  tfion_profile_destroy(shared);
}

}  // namespace
}  // namespace tfion
