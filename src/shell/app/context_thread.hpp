#pragma once
// Work run on a thread of its own with a stack of a chosen size, joined at once.

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tendral::shell::app {

inline constexpr std::size_t context_thread_stack_bytes = 8 * 1024 * 1024;

// Runs `body` on a new thread whose stack is `stack_bytes` and waits for it.
// Throws std::system_error when the thread cannot be created.
void run_joined_thread(std::size_t stack_bytes, const std::function<void()>& body);

template <class T>
struct ThreadOutcome {
  std::optional<T> value;
  std::exception_ptr fault;  // set when the body threw instead of returning
};

template <class Body>
auto run_on_thread_with_stack(std::size_t stack_bytes, Body body) -> ThreadOutcome<decltype(body())> {
  ThreadOutcome<decltype(body())> outcome;
  run_joined_thread(stack_bytes, [&] {
    try {
      outcome.value.emplace(body());
    } catch (...) {
      outcome.fault = std::current_exception();
    }
  });
  return outcome;
}

}  // namespace tendral::shell::app
