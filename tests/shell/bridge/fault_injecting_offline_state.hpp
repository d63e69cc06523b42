#pragma once
// An OfflineState whose store operations can be made to fault or to pause
// while they hold the lock: the one place where the bridge tests reach
// inside the lock.

#include <atomic>
#include <latch>
#include <stdexcept>

#include "shell/bridge/offline_state.hpp"

namespace tendral::shell::testing {

class FaultInjectingOfflineState final : public OfflineState {
 public:
  using OfflineState::OfflineState;

  // The next store operation throws this fault while it holds the lock.
  void fault_next_operation() { fault_next_ = true; }

  // The next store operation signals `entered` and then waits for `release`, holding the lock.
  void hold_next_operation(std::latch& entered, std::latch& release) {
    hold_entered_ = &entered;
    hold_release_ = &release;
  }

  // Store operations that got the lock, counted at their start.
  int operations_entered() const { return operations_entered_.load(); }

 protected:
  void before_store_operation() override {
    ++operations_entered_;
    if (hold_entered_ != nullptr) {
      auto* release = std::exchange(hold_release_, nullptr);
      std::exchange(hold_entered_, nullptr)->count_down();
      release->wait();
    }
    if (std::exchange(fault_next_, false)) throw std::runtime_error("injected store fault");
  }

 private:
  // Set before the operation starts and read under the lock; the count is read from any thread.
  bool fault_next_ = false;
  std::latch* hold_entered_ = nullptr;
  std::latch* hold_release_ = nullptr;
  std::atomic<int> operations_entered_{0};
};

}  // namespace tendral::shell::testing
