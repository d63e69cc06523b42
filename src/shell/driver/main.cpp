// tendral-ipc: the command bridge and the offline store of the desktop
// program, without a window, served over standard input and output (see
// line_protocol.hpp). A developer and test tool; it is not shipped.

#include <iostream>

#include "config/command_authority.hpp"
#include "offline_store/clock.hpp"
#include "shell/bridge/app_handle.hpp"
#include "shell/bridge/offline_state_setup.hpp"
#include "shell/driver/driver_platform.hpp"
#include "shell/driver/line_protocol.hpp"
#include "shell/runtime/async_runtime.hpp"

int main() {
  using namespace tendral;
  std::ios::sync_with_stdio(false);

  // Declared first so that it outlives the store, which reads it until closed.
  offline_store::AdjustableClock clock;
  shell::driver::DriverPlatform platform(std::cerr);
  shell::runtime::AsyncRuntime runtime;
  shell::AppHandle app(runtime, platform);

  auto state = shell::open_offline_state(clock);
  if (!state) {
    std::cerr << state.error() << '\n';
    return 1;
  }
  app.manage(std::move(*state));

  shell::driver::serve_lines(std::cin, std::cout, config::CommandAuthority{}, app, clock);
  return 0;
}
