#pragma once
// The store's sources of time and randomness, replaceable so that expiry,
// lock-out and back-off are tested without waiting.

#include <chrono>
#include <cstdint>
#include <span>

namespace tendral::offline_store {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point now() const = 0;
};

// The system clock moved forward by a settable offset; tests and the
// command-line driver advance it instead of waiting.
class AdjustableClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now() + offset_; }
  void advance(std::chrono::seconds by) { offset_ += by; }

 private:
  std::chrono::system_clock::duration offset_{};
};

}  // namespace tendral::offline_store
