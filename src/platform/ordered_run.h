// The one pool of threads behind every run of many independent jobs (the
// library's SolveMany, the batches, the Python module): the jobs are worked
// on several threads and their results handed over in the order of the jobs,
// as soon as every earlier one is done, so a batch prints the same rows in
// the same order on one thread or on sixteen and the first rows appear
// before the last are solved.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace tfion {

// Starts a thread running body. Throws std::system_error when the system
// cannot start one (no resources, a limit on threads), as std::thread does.
using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

// The system's own: std::thread(body).
std::thread StartSystemThread(std::function<void()> body);

// The number of threads a run uses when none is asked for: the cores this
// process may run on, at least 1.
unsigned DefaultJobCount();

// One ordered run, its results kept by the caller's own code (see RunInOrder).
struct OrderedJobs {
  std::size_t count = 0;  // jobs 0 .. count-1
  unsigned threads = 1;   // threads to work them, the calling one among them (0 or 1: it alone)
  // Does job i, on any thread, each job once; writes nothing another job reads.
  std::function<void(std::size_t i)> work;
  // Called on the calling thread for i = 0, 1, 2, ... in order, once job i is
  // done (between the jobs the calling thread works itself); false stops the run.
  std::function<bool(std::size_t i)> take;
  ThreadStarter start = StartSystemThread;  // a test's starter may fail on command
};

// Runs the jobs on the calling thread and threads-1 more. Threads that
// cannot be started (std::system_error) are done without: the jobs run on
// the threads that did start and the calling one, or on the calling thread
// alone when none did. An exception from work or take stops the run
// after the running jobs end and is rethrown here. False when take stopped
// the run, true when every job was taken.
bool RunOrderedJobs(const OrderedJobs& jobs);

// Calls work(i) for i = 0..count-1 on up to `jobs` threads (the calling
// one among them) and take(i,
// result) on the calling thread for i = 0, 1, 2, ... in order, each result
// moved to take and freed after it. take returns void, or bool where false
// stops the run (the jobs not started are then never worked). The result
// of the run as RunOrderedJobs gives it.
template <typename Result, typename Work, typename Take>
bool RunInOrder(std::size_t count, unsigned jobs, Work&& work, Take&& take,
                const ThreadStarter& start = StartSystemThread) {
  // Each slot is written by the one thread that works its job and read by the
  // calling thread after the job's state says it is done. A result is held
  // only from its job's end to its take, so a long run costs a pointer a job.
  std::vector<std::unique_ptr<Result>> results(jobs > 1 && count > 1 ? count : 0);
  std::optional<Result> alone;  // the result of the job in hand, on one thread
  auto put = [&](std::size_t i, Result&& result) {
    if (results.empty()) {
      alone.emplace(std::move(result));
    } else {
      results[i] = std::make_unique<Result>(std::move(result));
    }
  };
  auto get = [&](std::size_t i) {
    Result result = std::move(results.empty() ? *alone : *results[i]);
    if (results.empty()) {
      alone.reset();
    } else {
      results[i].reset();
    }
    return result;
  };
  OrderedJobs run;
  run.count = count;
  run.threads = jobs;
  run.start = start;
  run.work = [&](std::size_t i) { put(i, work(i)); };
  run.take = [&](std::size_t i) {
    Result result = get(i);
    if constexpr (std::is_same_v<decltype(take(i, std::move(result))), bool>) {
      return take(i, std::move(result));
    } else {
      take(i, std::move(result));
      return true;
    }
  };
  return RunOrderedJobs(run);
}

}  // namespace tfion
