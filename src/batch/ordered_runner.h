// Runs many independent jobs on several threads and hands their results over
// in the order of the jobs, as soon as every earlier one is done, so a batch
// prints the same rows in the same order on one thread or on sixteen and
// the first rows appear before the last are solved.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tfion {

// The number of threads a batch uses when none is asked for: the cores this
// process may run on, at least 1.
unsigned DefaultJobCount();

// Calls work(i) for i = 0..count-1 on up to `jobs` threads (the calling
// thread alone when jobs <= 1) and take(i, result) on the calling thread for
// i = 0, 1, 2, ... in order. An exception from work or take stops the run
// after the running jobs end and is rethrown here.
template <typename Result, typename Work, typename Take>
void RunInOrder(std::size_t count, unsigned jobs, Work&& work, Take&& take) {
  if (jobs <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) take(i, work(i));
    return;
  }
  std::vector<std::optional<Result>> results(count);
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::exception_ptr failure;
  std::size_t waitingFor = 0;  // guarded by mutex: the job take() needs next

  auto worker = [&] {
    for (;;) {
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= count || stop.load(std::memory_order_relaxed)) return;
      try {
        Result result = work(i);
        std::lock_guard<std::mutex> lock(mutex);
        results[i].emplace(std::move(result));
        if (i == waitingFor) ready.notify_one();
      } catch (...) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!failure) failure = std::current_exception();
        stop = true;
        ready.notify_one();
        return;
      }
    }
  };
  const unsigned threads = static_cast<unsigned>(jobs < count ? jobs : count);
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);

  try {
    for (std::size_t i = 0; i < count; ++i) {
      std::optional<Result> result;
      {
        std::unique_lock<std::mutex> lock(mutex);
        waitingFor = i;
        ready.wait(lock, [&] { return results[i].has_value() || failure; });
        if (failure) break;
        result.swap(results[i]);
      }
      take(i, std::move(*result));
    }
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!failure) failure = std::current_exception();
    stop = true;
  }
  stop = true;
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tfion
