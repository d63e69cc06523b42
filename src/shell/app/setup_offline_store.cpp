#include "shell/app/setup_offline_store.hpp"

#include "platform/main_loop.hpp"
#include "shell/bridge/offline_state_setup.hpp"
#include "shell/updater/startup_update_check.hpp"

namespace tendral::shell::app {

Status setup_offline_store(const AppHandle& app, const config::AppContext& context,
                           const offline_store::Clock& clock) {
  Result<std::unique_ptr<OfflineState>> state = open_offline_state(clock);
  if (!state) return std::move(state).take_error();
  // Setup runs once per process, so the state is always the one kept.
  app.manage(std::move(*state));

  updater::startup_update_check(app.runtime(), context.config.plugins.at("updater"), context.config.version,
                                [] { platform::end_process_from_main_loop(0); });
  return {};
}

}  // namespace tendral::shell::app
