// The thread that builds the application context: its stack, its result, its fault.

#include <pthread.h>

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "shell/app/context_thread.hpp"

namespace tendral::shell::app {
namespace {

// Measures the thread it runs on, so it has to be called inside the body; outside it would report
// the test's own stack.
std::size_t current_stack_size() {
  pthread_attr_t attributes;
  pthread_getattr_np(pthread_self(), &attributes);
  std::size_t size = 0;
  pthread_attr_getstacksize(&attributes, &size);
  pthread_attr_destroy(&attributes);
  return size;
}

TEST(ContextThread, RunsTheBodyOnItsOwnThreadWithAnEightMebibyteStack) {
  const pthread_t caller = pthread_self();
  auto outcome = run_on_thread_with_stack(context_thread_stack_bytes, [&] {
    EXPECT_FALSE(pthread_equal(caller, pthread_self()));
    return current_stack_size();
  });
  ASSERT_TRUE(outcome.value.has_value());
  EXPECT_FALSE(outcome.fault);
  // The thread may get more than it asked for but not less, while the constant itself is pinned
  // exactly.
  EXPECT_GE(*outcome.value, std::size_t{8 * 1024 * 1024});
  EXPECT_EQ(context_thread_stack_bytes, std::size_t{8388608});
}

TEST(ContextThread, HandsAFaultBackInsteadOfAValue) {
  // The return type is spelled out because a body that only throws would be deduced as void.
  auto outcome = run_on_thread_with_stack(context_thread_stack_bytes, []() -> std::string {
    throw std::logic_error("version text does not parse");
  });
  EXPECT_FALSE(outcome.value.has_value());
  ASSERT_TRUE(outcome.fault);
  EXPECT_THROW(std::rethrow_exception(outcome.fault), std::logic_error);
}

TEST(ContextThread, DeepRecursionThatNeedsTheLargeStackSucceeds) {
  // About 4 MiB of frames: more than some default thread stacks, within 8 MiB.
  struct Deep {
    static int depth(int n) {
      volatile char frame[1024] = {};
      // Adds one per level and the frames hold zeros, so depth(3500) is 3500. The arrays alone
      // take 3500 x 1024 = 3,584,000 bytes, and volatile keeps the compiler from dropping them.
      return n == 0 ? frame[0] : depth(n - 1) + 1 + frame[0];
    }
  };
  auto outcome = run_on_thread_with_stack(context_thread_stack_bytes, [] { return Deep::depth(3500); });
  EXPECT_EQ(outcome.value, 3500);
}

}  // namespace
}  // namespace tendral::shell::app
