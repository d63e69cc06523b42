#pragma once
// The store half of the setup step: find the roaming data folder, open
// offline-core.sqlite3 there and wrap it in a new `OfflineState`, ready to be
// registered. The desktop shell and the command-line driver both start so.

#include <memory>

#include "common/result.hpp"
#include "offline_store/clock.hpp"
#include "shell/bridge/offline_state.hpp"

namespace tendral::shell {

inline constexpr const char* offline_database_file_name = "offline-core.sqlite3";

// Fails with "cannot resolve desktop data directory: {}" or
// "cannot initialize offline store: {}". The clock must outlive the state.
Result<std::unique_ptr<OfflineState>> open_offline_state(const offline_store::Clock& clock);

}  // namespace tendral::shell
