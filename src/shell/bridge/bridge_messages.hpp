#pragma once
// The command bridge's own texts (the lock's text lives with `OfflineState`).

#include <string>
#include <string_view>

namespace tendral::shell::messages {

inline std::string offline_grant_worker_failed(std::string_view join_failure) {
  return "offline grant worker failed: " + std::string(join_failure);
}

inline std::string offline_resume_worker_failed(std::string_view join_failure) {
  return "offline resume worker failed: " + std::string(join_failure);
}

// Setting up the offline state at start.
inline std::string data_folder_unresolved(std::string_view reason) {
  return "cannot resolve desktop data directory: " + std::string(reason);
}

inline std::string store_not_opened(std::string_view reason) {
  return "cannot initialize offline store: " + std::string(reason);
}

// The fault of a command delivered before setup (the shell's order rules it out).
inline constexpr std::string_view offline_state_before_setup =
    "a command reached the offline state before the setup step registered it";

}  // namespace tendral::shell::messages
