// The ordered run: workers take the next job from a shared counter and mark
// it done under one lock; the calling thread waits for the job it must hand
// over next. A thread the system refuses to start is done without.
#include "platform/ordered_run.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>

#include "platform/usable_cores.h"

namespace tfion {
namespace {

// On the calling thread alone: each job worked and taken in turn.
bool RunAlone(const OrderedJobs& jobs, std::size_t from) {
  for (std::size_t i = from; i < jobs.count; ++i) {
    jobs.work(i);
    if (!jobs.take(i)) return false;
  }
  return true;
}

// What the workers and the calling thread share.
struct Shared {
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};  // the next job to start
  std::atomic<bool> stop{false};
  std::vector<char> done;      // guarded by mutex: job i is worked
  std::size_t waitingFor = 0;  // guarded by mutex: the job take() needs next
  std::exception_ptr failure;  // guarded by mutex: the first exception
};

void Work(const OrderedJobs& jobs, Shared& shared) {
  for (;;) {
    const std::size_t i = shared.next.fetch_add(1, std::memory_order_relaxed);
    if (i >= jobs.count || shared.stop.load(std::memory_order_relaxed)) return;
    try {
      jobs.work(i);
      std::lock_guard<std::mutex> lock(shared.mutex);
      shared.done[i] = 1;
      if (i == shared.waitingFor) shared.ready.notify_one();
    } catch (...) {
      std::lock_guard<std::mutex> lock(shared.mutex);
      if (!shared.failure) shared.failure = std::current_exception();
      shared.stop = true;
      shared.ready.notify_one();
      return;
    }
  }
}

// Hands the jobs over in order until the last, a stop or a failure.
bool TakeInOrder(const OrderedJobs& jobs, Shared& shared) {
  for (std::size_t i = 0; i < jobs.count; ++i) {
    {
      std::unique_lock<std::mutex> lock(shared.mutex);
      shared.waitingFor = i;
      shared.ready.wait(lock, [&] { return shared.done[i] != 0 || shared.failure; });
      if (shared.failure) return false;
    }
    if (!jobs.take(i)) return false;
  }
  return true;
}

}  // namespace

std::thread StartSystemThread(std::function<void()> body) { return std::thread(std::move(body)); }

unsigned DefaultJobCount() { return UsableCores(); }

bool RunOrderedJobs(const OrderedJobs& jobs) {
  if (jobs.threads <= 1 || jobs.count <= 1) return RunAlone(jobs, 0);
  Shared shared;
  shared.done.assign(jobs.count, 0);
  const std::size_t wanted = jobs.threads < jobs.count ? jobs.threads : jobs.count;
  std::vector<std::thread> pool;
  pool.reserve(wanted);
  try {
    while (pool.size() < wanted) pool.push_back(jobs.start([&] { Work(jobs, shared); }));
  } catch (const std::system_error&) {
    // The system gives no more threads: the ones started do the work.
  } catch (...) {
    // Out of memory on the way: the started threads end before it goes on.
    shared.stop = true;
    for (std::thread& thread : pool) thread.join();
    throw;
  }
  if (pool.empty()) return RunAlone(jobs, 0);

  bool finished = false;
  try {
    finished = TakeInOrder(jobs, shared);
  } catch (...) {
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.failure) shared.failure = std::current_exception();
  }
  shared.stop = true;
  for (std::thread& thread : pool) thread.join();
  if (shared.failure) std::rethrow_exception(shared.failure);
  return finished;
}

}  // namespace tfion
