#pragma once
// The command bridge's own failure texts (the lock's text lives with `OfflineState`).

#include <string>
#include <string_view>

namespace tendral::shell::messages {

inline std::string offline_grant_worker_failed(std::string_view join_failure) {
  return "offline grant worker failed: " + std::string(join_failure);
}

inline std::string offline_resume_worker_failed(std::string_view join_failure) {
  return "offline resume worker failed: " + std::string(join_failure);
}

}  // namespace tendral::shell::messages
