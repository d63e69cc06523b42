/*
 * Chains three steps, each needing the result of the one before: folder, store, state. A failure
 * ends the chain there with its text wrapped, so no state is built without an open store.
 */
#include "shell/bridge/offline_state_setup.hpp"

#include "platform/data_folders.hpp"
#include "shell/bridge/bridge_messages.hpp"

namespace tendral::shell {

Result<std::unique_ptr<OfflineState>> open_offline_state(const offline_store::Clock& clock) {
  auto folder = platform::roaming_data_folder();
  if (!folder) return error(messages::data_folder_unresolved(folder.error()));
  auto store = offline_store::OfflineStore::open(*folder / offline_database_file_name, clock);
  if (!store) return error(messages::store_not_opened(store.error()));
  return std::make_unique<OfflineState>(std::move(*store));
}

}  // namespace tendral::shell
