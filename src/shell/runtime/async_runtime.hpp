#pragma once
// The asynchronous runtime of the desktop side: a few worker threads for
// tasks, and a capped pool of threads for blocking jobs (the Argon2id work of
// the offline logins) that a task awaits without occupying a worker.
//
//   runtime.spawn(some_task(args...));          // DetachedTask coroutine
//   ...inside the task:
//   Result<T> joined = co_await runtime.run_blocking(job);
//
// `joined` holds the job's value, or the description of a failed join when
// the job ended through a fault instead of returning.
//
// Give the job a name before the co_await (auto job = [...]; co_await
// runtime.run_blocking(std::move(job))): GCC 12 destroys a lambda written
// inside a co_await expression twice. The rule can go once the project's
// compiler is GCC 13 or later.

#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "common/result.hpp"
#include "shell/runtime/detached_task.hpp"
#include "shell/runtime/thread_pool.hpp"

namespace tendral::shell::runtime {

// The description of a job that ended through a fault.
std::string job_fault_description(const std::exception_ptr& fault);

class AsyncRuntime;

// What `run_blocking` returns: awaiting it runs the job on the blocking pool
// and resumes the task on a worker thread once the job has ended.
template <class T>
class [[nodiscard]] BlockingJob {
 public:
  BlockingJob(AsyncRuntime& runtime, std::function<T()> job) : runtime_(runtime), job_(std::move(job)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting);
  Result<T> await_resume() { return std::move(*outcome_); }

 private:
  AsyncRuntime& runtime_;
  std::function<T()> job_;
  std::optional<Result<T>> outcome_;
};

class AsyncRuntime {
 public:
  struct Sizes {
    std::size_t worker_threads = 2;
    std::size_t max_blocking_threads = 8;
  };

  AsyncRuntime() : AsyncRuntime(Sizes{}) {}
  explicit AsyncRuntime(Sizes sizes);
  AsyncRuntime(const AsyncRuntime&) = delete;
  AsyncRuntime& operator=(const AsyncRuntime&) = delete;
  // Waits until every spawned task and every blocking job has ended.
  ~AsyncRuntime();

  // Starts the task on a worker thread and lets it run detached.
  void spawn(DetachedTask task);

  template <class Job>
  BlockingJob<std::invoke_result_t<Job&>> run_blocking(Job job) {
    using T = std::invoke_result_t<Job&>;
    static_assert(!std::is_void_v<T>, "a blocking job returns its result");
    return BlockingJob<T>(*this, std::function<T()>(std::move(job)));
  }

 private:
  template <class T>
  friend class BlockingJob;

  void post_to_workers(std::function<void()> work);
  void post_to_blocking_pool(std::function<void()> work);
  void post_counted(ThreadPool& pool, std::function<void()> work);

  // Work posted and not yet finished, across both pools: a job posts its
  // task's resumption before it counts itself done, so zero means all ended.
  std::mutex outstanding_mutex_;
  std::condition_variable all_ended_;
  std::size_t outstanding_ = 0;
  ThreadPool blocking_pool_;
  ThreadPool workers_;
};

template <class T>
void BlockingJob<T>::await_suspend(std::coroutine_handle<> waiting) {
  runtime_.post_to_blocking_pool([this, waiting] {
    try {
      outcome_.emplace(job_());
    } catch (...) {
      outcome_.emplace(error(job_fault_description(std::current_exception())));
    }
    // The task may resume and free this object at once: nothing of it is used after this line.
    runtime_.post_to_workers([waiting] { waiting.resume(); });
  });
}

}  // namespace tendral::shell::runtime
