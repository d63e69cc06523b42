#pragma once
// The managed state of the offline store: one mutex around the one store of
// the process, and the poisoned flag. It is the program's only lock; every
// store operation runs under it, one at a time, and nothing else does.

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/result.hpp"
#include "offline_store/offline_store.hpp"

namespace tendral::shell {

inline constexpr std::string_view lock_poisoned_text = "offline store lock is poisoned";

class OfflineState {
 public:
  explicit OfflineState(std::unique_ptr<offline_store::OfflineStore> store) : store_(std::move(store)) {}
  OfflineState(const OfflineState&) = delete;
  OfflineState& operator=(const OfflineState&) = delete;
  virtual ~OfflineState() = default;

  // Runs one store operation under the lock, waiting while another thread
  // holds it. A poisoned lock gives its text and the store is not touched.
  // A fault escaping the operation poisons the lock for the rest of the
  // process and goes on to the caller.
  template <class Operation>
  std::invoke_result_t<Operation&, offline_store::OfflineStore&> with_store(Operation&& operation) {
    std::lock_guard lock(mutex_);
    if (poisoned_) return error(std::string(lock_poisoned_text));
    PoisonOnFault poison_on_fault(poisoned_);
    before_store_operation();
    return operation(*store_);
  }

  bool poisoned() {
    std::lock_guard lock(mutex_);
    return poisoned_;
  }

 protected:
  // Called with the lock held right before each store operation; the tests
  // override it to hold the lock at a known moment or to fault inside it.
  virtual void before_store_operation() {}

 private:
  // Sets the flag when the operation is left by an exception rather than by returning.
  class PoisonOnFault {
   public:
    explicit PoisonOnFault(bool& poisoned) : poisoned_(poisoned), exceptions_at_entry_(std::uncaught_exceptions()) {}
    PoisonOnFault(const PoisonOnFault&) = delete;
    PoisonOnFault& operator=(const PoisonOnFault&) = delete;
    ~PoisonOnFault() {
      if (std::uncaught_exceptions() > exceptions_at_entry_) poisoned_ = true;
    }

   private:
    bool& poisoned_;
    int exceptions_at_entry_;
  };

  std::mutex mutex_;
  bool poisoned_ = false;
  std::unique_ptr<offline_store::OfflineStore> store_;
};

}  // namespace tendral::shell
