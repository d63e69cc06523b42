#pragma once
// The setup step, run once at the first ready event after the main window
// exists and before any command is delivered: open the offline store in the
// roaming data folder, register it as `OfflineState`, start the update check.

#include "common/result.hpp"
#include "config/app_context.hpp"
#include "offline_store/clock.hpp"
#include "shell/bridge/app_handle.hpp"

namespace tendral::shell::app {

// Fails with "cannot resolve desktop data directory: {}" or
// "cannot initialize offline store: {}". The clock must outlive the process's store.
Status setup_offline_store(const AppHandle& app, const config::AppContext& context, const offline_store::Clock& clock);

}  // namespace tendral::shell::app
