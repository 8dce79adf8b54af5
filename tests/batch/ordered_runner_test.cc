// The ordered runner: results are taken in the order of the jobs however
// the threads finish them, on the calling thread, with several threads
// really working at once; a failing job stops the run and its exception
// reaches the caller.
#include "batch/ordered_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace tfion {
namespace {

// Jobs that take longer the lower their number, so later jobs finish first.
std::string SlowFirst(std::size_t i, std::size_t count) {
  std::this_thread::sleep_for(std::chrono::microseconds(50 * ((count - i) % 17)));
  return "row " + std::to_string(i);
}

TEST(OrderedRunnerTest, TakesResultsInJobOrderWithAnyNumberOfThreads) {
  constexpr std::size_t kCount = 300;
  for (const unsigned jobs : {0u, 1u, 2u, 4u, 16u, 1000u}) {
    std::vector<std::string> taken;
    const std::thread::id caller = std::this_thread::get_id();
    bool allOnCaller = true;
    RunInOrder<std::string>(
        kCount, jobs, [&](std::size_t i) { return SlowFirst(i, kCount); },
        [&](std::size_t i, std::string&& row) {
          allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
          EXPECT_EQ(i, taken.size());
          taken.push_back(std::move(row));
        });
    ASSERT_EQ(taken.size(), kCount) << jobs << " jobs";
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(taken[i], "row " + std::to_string(i));
    EXPECT_TRUE(allOnCaller) << jobs << " jobs";
  }
}

TEST(OrderedRunnerTest, SeveralThreadsWorkAtOnce) {
  std::mutex mutex;
  std::set<std::thread::id> workers;
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  RunInOrder<int>(
      64, 4,
      [&](std::size_t i) {
        const int now = ++running;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --running;
        std::lock_guard<std::mutex> lock(mutex);
        workers.insert(std::this_thread::get_id());
        return static_cast<int>(i);
      },
      [](std::size_t, int&&) {});
  EXPECT_GT(most.load(), 1);
  EXPECT_LE(most.load(), 4);
  EXPECT_GT(workers.size(), 1u);
}

TEST(OrderedRunnerTest, AFailingJobStopsTheRunAndReachesTheCaller) {
  for (const unsigned jobs : {1u, 4u}) {
    std::size_t taken = 0;
    EXPECT_THROW(RunInOrder<int>(
                     1000, jobs,
                     [](std::size_t i) {
                       if (i == 10) throw std::runtime_error("job 10");
                       return static_cast<int>(i);
                     },
                     [&](std::size_t, int&&) { ++taken; }),
                 std::runtime_error);
    EXPECT_LE(taken, 10u) << jobs << " jobs";
  }
}

TEST(OrderedRunnerTest, AFailureInTakeStopsTheWorkers) {
  std::atomic<std::size_t> worked{0};
  EXPECT_THROW(RunInOrder<int>(
                   100000, 4,
                   [&](std::size_t i) {
                     // A job that takes a little while, so that the whole
                     // run outlasts any pause of the taking thread on a
                     // busy machine (4 threads: a quarter of a second).
                     std::this_thread::sleep_for(std::chrono::microseconds(10));
                     ++worked;
                     // Slow after the first few, so that the workers cannot
                     // finish every job before the failure is seen.
                     if (i > 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                     return static_cast<int>(i);
                   },
                   [](std::size_t i, int&&) {
                     if (i == 5) throw std::runtime_error("output closed");
                   }),
               std::runtime_error);
  EXPECT_LT(worked.load(), 100000u);
}

TEST(OrderedRunnerTest, TheDefaultIsAtLeastOneThread) { EXPECT_GE(DefaultJobCount(), 1u); }

}  // namespace
}  // namespace tfion
