/*
 * Runs posted jobs on threads that share one mutex-guarded queue. `post` queues a job and may add
 * a thread, every thread loops in `serve`, and the destructor lets them empty the queue before it
 * joins them.
 */
#include "shell/runtime/thread_pool.hpp"

#include <stdexcept>

namespace tendral::shell::runtime {

ThreadPool::ThreadPool(std::size_t max_threads) : max_threads_(max_threads) {
  if (max_threads == 0) throw std::invalid_argument("a thread pool needs at least one thread");
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_posted_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void ThreadPool::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
  // A new thread only when every idle one already has queued work waiting for it.
  if (idle_threads_ < queue_.size() && threads_.size() < max_threads_) {
    // One idle thread and two queued jobs give 1 < 2, so a thread is added.
    threads_.emplace_back([this] { serve(); });
  }
  work_posted_.notify_one();
}

void ThreadPool::serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!queue_.empty()) {
      auto work = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      work();
      // Destroys what the job captured while the mutex is free, so a destructor that posts work
      // cannot deadlock.
      work = nullptr;
      lock.lock();
      continue;
    }
    if (stopping_) return;
    ++idle_threads_;
    work_posted_.wait(lock);
    --idle_threads_;
  }
}

}  // namespace tendral::shell::runtime
