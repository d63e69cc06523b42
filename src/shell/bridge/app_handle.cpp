/*
 * Holds what the copies of a handle share behind one shared pointer. The offline state begins as
 * null, is put in place once by manage and is then read through offline_state, with an atomic
 * pointer carrying it between threads without a lock. The last copy to go deletes that state,
 * while the runtime and the platform are only referred to.
 */
#include "shell/bridge/app_handle.hpp"

#include <atomic>
#include <stdexcept>
#include <string>

#include "shell/bridge/bridge_messages.hpp"

namespace tendral::shell {

struct AppHandle::Application {
  Application(runtime::AsyncRuntime& runtime, bridge::ShellPlatform& platform) : runtime(runtime), platform(platform) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // The atomic holds a bare owning pointer, so it is freed by hand; if setup never registered a
  // state, this deletes null, which does nothing.
  ~Application() { delete offline_state.load(); }

  runtime::AsyncRuntime& runtime;
  bridge::ShellPlatform& platform;
  // Published once by the setup step and read from every thread afterwards.
  std::atomic<OfflineState*> offline_state{nullptr};
};

AppHandle::AppHandle(runtime::AsyncRuntime& runtime, bridge::ShellPlatform& platform)
    : application_(std::make_shared<Application>(runtime, platform)) {}

bool AppHandle::manage(std::unique_ptr<OfflineState> state) const {
  OfflineState* none = nullptr;
  // The exchange succeeds only while the pointer is still null. A second call finds the first
  // state there and returns false, and its own `state` is freed on the way out.
  if (!application_->offline_state.compare_exchange_strong(none, state.get())) return false;
  // Ownership is given up only after the exchange: without this the unique_ptr would delete the
  // state just published, and any earlier a refused state would leak.
  state.release();
  return true;
}

OfflineState& AppHandle::offline_state() const {
  OfflineState* state = application_->offline_state.load();
  if (state == nullptr) throw std::logic_error(std::string(messages::offline_state_before_setup));
  return *state;
}

bridge::ShellPlatform& AppHandle::platform() const { return application_->platform; }

runtime::AsyncRuntime& AppHandle::runtime() const { return application_->runtime; }

}  // namespace tendral::shell
