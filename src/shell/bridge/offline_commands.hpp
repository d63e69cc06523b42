#pragma once
// The twelve offline commands that run on the main thread: each reads its
// arguments in table order, runs one store operation under the lock of
// `OfflineState`, and writes its result as JSON once the lock is released.

#include <string>

#include "common/result.hpp"
#include "json/json_text.hpp"
#include "shell/bridge/offline_state.hpp"

namespace tendral::shell {

Result<std::string> desktop_offline_logout(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_enqueue(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_claim(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_accept(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_retry(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_conflict(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_apply_pull(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_projection(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_device_id(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_status(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_cache_put(OfflineState& state, const json::JsonValue& args);
Result<std::string> desktop_offline_cache_get(OfflineState& state, const json::JsonValue& args);

}  // namespace tendral::shell
