/*
 * Checks how coroutine tasks and blocking jobs share the runtime. A spawned task suspends on
 * run_blocking, the job runs on another thread, and its value or fault comes back to the task as a
 * result. A detached task returns nothing to its spawner, so the tests learn the outcome through
 * promises or atomics. Latches force the interleavings that matter, which means a scheduling
 * mistake can show up as a hang.
 */
#include "shell/runtime/async_runtime.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace tendral::shell::runtime {
namespace {

struct Joined {
  bool ok = false;
  int value = 0;
  std::string failure;
  std::thread::id task_thread;
  std::thread::id job_thread;
};

// Task bodies are free functions: a coroutine's by-value parameters live in its frame.
DetachedTask await_job(AsyncRuntime& runtime, std::function<int()> job, std::promise<Joined>* done) {
  Joined joined;
  joined.task_thread = std::this_thread::get_id();
  // Capturing joined by reference works because it lives in the coroutine frame, which stays alive
  // while the task is suspended below.
  auto recorded_job = [&joined, job] {
    joined.job_thread = std::this_thread::get_id();
    return job();
  };
  auto result = co_await runtime.run_blocking(std::move(recorded_job));
  joined.ok = result.ok();
  if (result.ok()) joined.value = *result;
  else joined.failure = result.error();
  // Comes last, because it copies joined: anything recorded later would not reach the waiting
  // thread.
  done->set_value(joined);
}

// Turns a detached task into a blocking call: get returns once await_job has set the promise.
Joined run_one(AsyncRuntime& runtime, std::function<int()> job) {
  std::promise<Joined> done;
  auto answer = done.get_future();
  runtime.spawn(await_job(runtime, std::move(job), &done));
  return answer.get();
}

TEST(AsyncRuntime, TaskGetsTheValueOfAJobRunOnAnotherThread) {
  AsyncRuntime runtime;
  auto joined = run_one(runtime, [] { return 42; });
  ASSERT_TRUE(joined.ok) << joined.failure;
  EXPECT_EQ(joined.value, 42);
  EXPECT_NE(joined.task_thread, std::this_thread::get_id());
  EXPECT_NE(joined.job_thread, joined.task_thread);
}

TEST(AsyncRuntime, JobEndedByAFaultIsAJoinFailureWithItsDescription) {
  AsyncRuntime runtime;
  auto thrown = run_one(runtime, []() -> int { throw std::runtime_error("disk on fire"); });
  EXPECT_FALSE(thrown.ok);
  EXPECT_EQ(thrown.failure, "the job faulted: disk on fire");

  // An int is not a std::exception and has no what(), hence the fixed text.
  auto unknown = run_one(runtime, []() -> int { throw 7; });
  EXPECT_EQ(unknown.failure, "the job faulted with an unknown exception");

  // The runtime goes on serving after a fault.
  EXPECT_EQ(run_one(runtime, [] { return 1; }).value, 1);
}

DetachedTask count_down(std::latch* latch) {
  latch->count_down();
  co_return;
}

TEST(AsyncRuntime, WaitingForAJobLeavesTheWorkerFree) {
  // One worker: if the first task kept it while its job runs, the second task
  // could never release that job and the test would never end.
  AsyncRuntime runtime(AsyncRuntime::Sizes{.worker_threads = 1, .max_blocking_threads = 2});
  std::latch second_task_ran(1);
  std::promise<Joined> done;
  auto answer = done.get_future();
  runtime.spawn(await_job(runtime, [&] { second_task_ran.wait(); return 5; }, &done));
  runtime.spawn(count_down(&second_task_ran));
  EXPECT_EQ(answer.get().value, 5);
}

TEST(AsyncRuntime, BlockingPoolNeverRunsMoreThreadsThanItsCap) {
  AsyncRuntime runtime(AsyncRuntime::Sizes{.worker_threads = 2, .max_blocking_threads = 2});
  std::latch two_running(2);
  std::atomic<int> started{0};
  std::latch release(1);
  std::mutex mutex;
  std::set<std::thread::id> job_threads;
  auto job = [&] {
    {
      std::lock_guard lock(mutex);
      job_threads.insert(std::this_thread::get_id());
    }
    // fetch_add returns the old value, so the four jobs see 0, 1, 2 and 3 and only the first two
    // count down. Taking the latch below zero would be undefined behaviour.
    if (started.fetch_add(1) < 2) two_running.count_down();
    release.wait();
    return 0;
  };
  std::promise<Joined> done[4];
  for (auto& one : done) runtime.spawn(await_job(runtime, job, &one));
  two_running.wait();  // two jobs run at the same time
  release.count_down();
  // All four results are in before job_threads is read, so the read needs no lock. Two threads for
  // four jobs means the later jobs reused the first two.
  for (auto& one : done) EXPECT_TRUE(one.get_future().get().ok);
  EXPECT_EQ(job_threads.size(), 2u);
}

DetachedTask record_after_job(AsyncRuntime& runtime, std::atomic<bool>* finished) {
  auto job = [] { return 3; };
  auto result = co_await runtime.run_blocking(std::move(job));
  finished->store(result.ok() && *result == 3);
}

TEST(AsyncRuntime, EndingTheRuntimeWaitsForDetachedTasks) {
  std::atomic<bool> finished{false};
  {
    // The inner scope destroys the runtime right after the spawns. The flag is declared outside,
    // so the tasks' pointer to it stays valid until the destructor returns.
    AsyncRuntime runtime;
    for (int i = 0; i < 3; ++i) runtime.spawn(record_after_job(runtime, &finished));
  }
  EXPECT_TRUE(finished.load());
}

// Calling this only builds the coroutine; the body waits for a spawn.
DetachedTask never_started(bool* ran) {
  *ran = true;
  co_return;
}

TEST(AsyncRuntime, TaskThatIsNeverSpawnedDoesNotRun) {
  bool ran = false;
  { auto task = never_started(&ran); }
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace tendral::shell::runtime
