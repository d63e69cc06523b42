/*
 * Finds the application's data folder by trying XDG_DATA_HOME first and HOME second, and returns
 * an error when neither gives an absolute path.
 */
#include "platform/data_folders.hpp"

#include <cstdlib>
#include <optional>

#include "config/app_identity.hpp"

namespace tendral::platform {
namespace {

std::optional<std::filesystem::path> absolute_folder_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path folder(value);
  // A relative value would depend on the current directory, so it counts as unset and the caller
  // tries its next choice.
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

}  // namespace

Result<std::filesystem::path> roaming_data_folder() {
  if (auto data_home = absolute_folder_variable("XDG_DATA_HOME")) return *data_home / config::app_identifier;
  if (auto home = absolute_folder_variable("HOME")) return *home / ".local" / "share" / config::app_identifier;
  return error("neither XDG_DATA_HOME nor HOME names an absolute folder");
}

}  // namespace tendral::platform
