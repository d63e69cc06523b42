#pragma once
// The handle through which commands reach the running application: its
// managed offline state, its platform services and its asynchronous runtime.
// Copies share one application; a copy stays valid on any thread for as long
// as one exists. The runtime and the platform must outlive every copy.

#include <memory>

#include "bridge_types/shell_platform.hpp"
#include "shell/bridge/offline_state.hpp"
#include "shell/runtime/async_runtime.hpp"

namespace tendral::shell {

class AppHandle {
 public:
  AppHandle(runtime::AsyncRuntime& runtime, bridge::ShellPlatform& platform);

  // Registers the managed offline state and tells whether it was kept: the
  // first state registered stays, a later one is dropped with its store.
  bool manage(std::unique_ptr<OfflineState> state) const;

  // The registered state. The setup step registers it before the shell
  // delivers any command, so reaching for it earlier is a fault.
  OfflineState& offline_state() const;

  bridge::ShellPlatform& platform() const;
  runtime::AsyncRuntime& runtime() const;

 private:
  struct Application;
  std::shared_ptr<Application> application_;
};

}  // namespace tendral::shell
