/*
 * Counts posted work across both pools so that destruction can wait for it. Tasks and blocking
 * jobs both go through post_counted, which raises the count before posting and lowers it once the
 * work has returned.
 */
#include "shell/runtime/async_runtime.hpp"

#include "common/fault_message.hpp"

namespace tendral::shell::runtime {

std::string job_fault_description(const std::exception_ptr& fault) {
  std::optional<std::string> message = fault_message(fault);
  return message ? "the job faulted: " + *message : "the job faulted with an unknown exception";
}

AsyncRuntime::AsyncRuntime(Sizes sizes) : blocking_pool_(sizes.max_blocking_threads), workers_(sizes.worker_threads) {}

AsyncRuntime::~AsyncRuntime() {
  std::unique_lock lock(outstanding_mutex_);
  all_ended_.wait(lock, [this] { return outstanding_ == 0; });
}

void AsyncRuntime::spawn(DetachedTask task) {
  // From here the raw handle has no owner, so a failed post must destroy the coroutine below.
  auto handle = task.release();
  try {
    post_to_workers([handle] { handle.resume(); });
  } catch (...) {
    handle.destroy();
    throw;
  }
}

void AsyncRuntime::post_to_workers(std::function<void()> work) { post_counted(workers_, std::move(work)); }

void AsyncRuntime::post_to_blocking_pool(std::function<void()> work) { post_counted(blocking_pool_, std::move(work)); }

void AsyncRuntime::post_counted(ThreadPool& pool, std::function<void()> work) {
  {
    // Counted before posting, because a quick job could otherwise end first and take the count
    // below zero.
    std::lock_guard lock(outstanding_mutex_);
    ++outstanding_;
  }
  auto counted = [this, work = std::move(work)] {
    work();
    // Notified under the lock, so the destructor cannot free the mutex while it is still in use here.
    std::lock_guard lock(outstanding_mutex_);
    if (--outstanding_ == 0) all_ended_.notify_all();
  };
  try {
    pool.post(std::move(counted));
  } catch (...) {
    std::lock_guard lock(outstanding_mutex_);
    --outstanding_;
    throw;
  }
}

}  // namespace tendral::shell::runtime
