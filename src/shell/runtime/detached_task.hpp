#pragma once
// The coroutine type of the asynchronous runtime's tasks. A task is created
// suspended; `AsyncRuntime::spawn` starts it on a worker thread, and it then
// runs to its end without anybody waiting for it. Its frame frees itself
// when the coroutine returns.

#include <coroutine>
#include <exception>
#include <utility>

namespace tendral::shell::runtime {

class DetachedTask {
 public:
  struct promise_type {
    DetachedTask get_return_object() { return DetachedTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A task answers its faults itself; one that escapes is a bug, ended like any other unhandled fault.
    void unhandled_exception() noexcept { std::terminate(); }
  };

  DetachedTask(DetachedTask&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  DetachedTask& operator=(DetachedTask&&) = delete;
  DetachedTask(const DetachedTask&) = delete;
  DetachedTask& operator=(const DetachedTask&) = delete;
  // A task that was never started is freed here.
  ~DetachedTask() {
    if (handle_) handle_.destroy();
  }

  // Hands the suspended coroutine over to whoever will resume it.
  std::coroutine_handle<> release() { return std::exchange(handle_, nullptr); }

 private:
  explicit DetachedTask(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace tendral::shell::runtime
