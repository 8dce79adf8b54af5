// The ordered run: the threads, the calling one among them, take the next
// job from a shared counter and mark it done in its own atomic; the calling
// thread hands the done jobs over in order between jobs of its own, and at
// the end waits for the job it must hand over next. A thread the system
// refuses to start is done without.
#include "platform/ordered_run.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/usable_cores.h"

namespace tfion {
namespace {

// On the calling thread alone: each job worked and taken in turn.
bool RunAlone(const OrderedJobs& jobs) {
  for (std::size_t i = 0; i < jobs.count; ++i) {
    jobs.work(i);
    if (!jobs.take(i)) return false;
  }
  return true;
}

// The state of a job, as the calling thread sees it.
enum JobState : int { kPending = 0, kDone = 1, kDropped = 2 };  // dropped: failed or stopped

// What the workers and the calling thread share. Each job's state is an
// atomic of its own, so a finished job takes no lock; it takes the lock and
// wakes the calling thread only when that thread sleeps on that very job.
// The job's state and `sleeping` are both stored and loaded in sequential
// order, so either the worker sees the sleeper or the sleeper sees the job
// done before it sleeps: no wake-up is lost.
struct Shared {
  explicit Shared(std::size_t count) : state(new std::atomic<int>[count]()) {}
  std::unique_ptr<std::atomic<int>[]> state;  // a JobState per job
  std::atomic<std::size_t> next{0};           // the next job to start
  std::atomic<bool> stop{false};
  std::atomic<std::size_t> sleeping{0};  // 1 + the job the calling thread sleeps on, or 0
  std::mutex mutex;
  std::condition_variable wake;
  std::exception_ptr failure;  // guarded by mutex: the first exception
};

void Settle(Shared& shared, std::size_t i, JobState state) {
  shared.state[i].store(state);
  if (shared.sleeping.load() == i + 1) {
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.wake.notify_one();
  }
}

// Waits until job i is no longer pending and gives its state.
int WaitFor(Shared& shared, std::size_t i) {
  int state = shared.state[i].load(std::memory_order_acquire);
  if (state != kPending) return state;
  std::unique_lock<std::mutex> lock(shared.mutex);
  shared.sleeping.store(i + 1);
  shared.wake.wait(lock, [&] { return (state = shared.state[i].load()) != kPending; });
  shared.sleeping.store(0);
  return state;
}

// Works job i; false when it failed, its exception kept and the run stopped.
bool WorkOne(const OrderedJobs& jobs, Shared& shared, std::size_t i) {
  try {
    jobs.work(i);
  } catch (...) {
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      if (!shared.failure) shared.failure = std::current_exception();
    }
    shared.stop = true;
    Settle(shared, i, kDropped);
    return false;
  }
  Settle(shared, i, kDone);
  return true;
}

// Starts the next job not yet started, if there is one and the run goes on:
// its number, or count.
std::size_t Claim(const OrderedJobs& jobs, Shared& shared) {
  const std::size_t i = shared.next.fetch_add(1, std::memory_order_relaxed);
  if (i >= jobs.count) return jobs.count;
  if (shared.stop.load(std::memory_order_relaxed)) {
    Settle(shared, i, kDropped);  // the calling thread may wait for it
    return jobs.count;
  }
  return i;
}

void Work(const OrderedJobs& jobs, Shared& shared) {
  for (std::size_t i = Claim(jobs, shared); i < jobs.count; i = Claim(jobs, shared)) {
    if (!WorkOne(jobs, shared, i)) return;
  }
}

// The calling thread's part: it hands over, in order, every job that is
// done, then works the next job itself while any is left, and sleeps only
// when every job has been started. Jobs are started in order, so every job
// up to one that failed has been started and settles: no wait is endless.
bool WorkAndTake(const OrderedJobs& jobs, Shared& shared) {
  std::size_t taken = 0;  // the jobs handed over
  bool working = true;    // jobs may be left to start
  while (taken < jobs.count) {
    const int state =
        working ? shared.state[taken].load(std::memory_order_acquire) : WaitFor(shared, taken);
    if (state == kDropped) return false;
    if (state == kDone) {
      if (!jobs.take(taken++)) return false;
      continue;
    }
    const std::size_t i = Claim(jobs, shared);
    if (i == jobs.count) {
      working = false;
    } else if (!WorkOne(jobs, shared, i)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::thread StartSystemThread(std::function<void()> body) { return std::thread(std::move(body)); }

unsigned DefaultJobCount() { return UsableCores(); }

bool RunOrderedJobs(const OrderedJobs& jobs) {
  if (jobs.threads <= 1 || jobs.count <= 1) return RunAlone(jobs);
  Shared shared(jobs.count);
  // The calling thread is one of the threads.
  const std::size_t wanted = (jobs.threads < jobs.count ? jobs.threads : jobs.count) - 1;
  std::vector<std::thread> pool;
  pool.reserve(wanted);
  try {
    while (pool.size() < wanted) pool.push_back(jobs.start([&] { Work(jobs, shared); }));
  } catch (const std::system_error&) {
    // The system gives no more threads: the ones started and the calling
    // thread do the work.
  } catch (...) {
    // Out of memory on the way: the started threads end before it goes on.
    shared.stop = true;
    for (std::thread& thread : pool) thread.join();
    throw;
  }

  bool finished = false;
  try {
    finished = WorkAndTake(jobs, shared);
  } catch (...) {
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.failure) shared.failure = std::current_exception();
  }
  shared.stop = true;
  // The workers end; a failure they met is read after they have.
  for (std::thread& thread : pool) thread.join();
  if (shared.failure) std::rethrow_exception(shared.failure);
  return finished;
}

}  // namespace tfion
