// The ordered run: results are taken in the order of the jobs however
// the threads finish them, on the calling thread, with several threads
// really working at once; a failing job stops the run and its exception
// reaches the caller; a take that says stop ends it; a system that cannot
// start the threads asked for leaves the run to those it started, or to the
// calling thread alone.
#include "platform/ordered_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace tfion {
namespace {

// Jobs that take longer the lower their number, so later jobs finish first.
std::string SlowFirst(std::size_t i, std::size_t count) {
  std::this_thread::sleep_for(std::chrono::microseconds(50 * ((count - i) % 17)));
  return "row " + std::to_string(i);
}

TEST(OrderedRunTest, TakesResultsInJobOrderWithAnyNumberOfThreads) {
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

TEST(OrderedRunTest, SeveralThreadsWorkAtOnce) {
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

TEST(OrderedRunTest, AFailingJobStopsTheRunAndReachesTheCaller) {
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

TEST(OrderedRunTest, AFailureInTakeStopsTheWorkers) {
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

TEST(OrderedRunTest, ATakeThatSaysStopEndsTheRunBeforeTheRest) {
  for (const unsigned jobs : {1u, 4u}) {
    std::atomic<std::size_t> worked{0};
    std::vector<std::size_t> taken;
    const bool finished = RunInOrder<int>(
        10000, jobs,
        [&](std::size_t i) {
          std::this_thread::sleep_for(std::chrono::microseconds(100));
          ++worked;
          return static_cast<int>(i);
        },
        [&](std::size_t i, int&&) {
          taken.push_back(i);
          return i < 3;  // stop after the fourth
        });
    EXPECT_FALSE(finished) << jobs << " jobs";
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3})) << jobs << " jobs";
    EXPECT_LT(worked.load(), 10000u) << jobs << " jobs";
  }
  EXPECT_TRUE(RunInOrder<int>(
      5, 4, [](std::size_t i) { return static_cast<int>(i); },
      [](std::size_t, int&&) { return true; }));
}

// A system that starts `allowed` threads and refuses the next, as
// std::thread does when it has no resources (EAGAIN).
struct RefusingStarter {
  unsigned allowed = 0;
  std::shared_ptr<unsigned> tried = std::make_shared<unsigned>(0);
  std::thread operator()(std::function<void()> body) {
    if ((*tried)++ >= allowed) {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                              "thread not started");
    }
    return std::thread(std::move(body));
  }
};

TEST(OrderedRunTest, ThreadsThatCannotStartLeaveTheWorkToThoseThatDid) {
  constexpr std::size_t kCount = 200;
  struct Case {
    unsigned jobs;     // threads asked for, the calling one among them
    unsigned allowed;  // threads the system starts beside it
  };
  const Case cases[] = {{4, 0}, {8, 1}, {8, 3}, {16, 100}};
  for (const Case& c : cases) {
    std::mutex mutex;
    std::set<std::thread::id> workers;
    std::vector<std::string> taken;
    RefusingStarter starter;
    starter.allowed = c.allowed;
    const std::thread::id caller = std::this_thread::get_id();
    const bool finished = RunInOrder<std::string>(
        kCount, c.jobs,
        [&](std::size_t i) {
          {
            std::lock_guard<std::mutex> lock(mutex);
            workers.insert(std::this_thread::get_id());
          }
          return SlowFirst(i, kCount);
        },
        [&](std::size_t i, std::string&& row) {
          EXPECT_EQ(std::this_thread::get_id(), caller);
          EXPECT_EQ(i, taken.size());
          taken.push_back(std::move(row));
        },
        starter);
    EXPECT_TRUE(finished);
    ASSERT_EQ(taken.size(), kCount) << c.allowed << " started";
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(taken[i], "row " + std::to_string(i));
    // Once refused, the run asks for no more threads.
    EXPECT_EQ(*starter.tried, std::min(c.jobs - 1, c.allowed + 1)) << c.allowed << " started";
    EXPECT_LE(workers.size(), std::min(c.jobs, c.allowed + 1)) << c.allowed << " started";
    if (c.allowed == 0) {
      EXPECT_EQ(workers, std::set<std::thread::id>{caller});
    }
  }
}

TEST(OrderedRunTest, AFailingJobOnTheFewThreadsStartedStillReachesTheCaller) {
  for (const unsigned allowed : {0u, 2u}) {
    RefusingStarter starter;
    starter.allowed = allowed;
    EXPECT_THROW(RunInOrder<int>(
                     100, 8,
                     [](std::size_t i) {
                       if (i == 10) throw std::runtime_error("job 10");
                       return static_cast<int>(i);
                     },
                     [](std::size_t, int&&) {}, starter),
                 std::runtime_error)
        << allowed << " started";
  }
}

TEST(OrderedRunTest, TheDefaultIsAtLeastOneThread) { EXPECT_GE(DefaultJobCount(), 1u); }

}  // namespace
}  // namespace tfion
