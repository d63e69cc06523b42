#include "shell/bridge/offline_state_setup.hpp"

#include <string>

#include "platform/data_folders.hpp"

namespace tendral::shell {

Result<std::unique_ptr<OfflineState>> open_offline_state(const offline_store::Clock& clock) {
  auto folder = platform::roaming_data_folder();
  if (!folder) return error("cannot resolve desktop data directory: " + folder.error());
  auto store = offline_store::OfflineStore::open(*folder / offline_database_file_name, clock);
  if (!store) return error("cannot initialize offline store: " + store.error());
  return std::make_unique<OfflineState>(std::move(*store));
}

}  // namespace tendral::shell
