#pragma once
// Everything fixed at build time that the program hands the desktop shell at
// start: the configuration and package information, the embedded web files,
// the default window icon and the command authority. Built once, on a thread
// of its own, and read-only afterwards. The page's invokes go straight to the
// shell (no isolation frame) and no script of a built-in service is brought
// into the page.

#include <span>
#include <string>
#include <vector>

#include "config/app_config.hpp"
#include "config/command_authority.hpp"
#include "config/embedded_assets.hpp"
#include "config/package_info.hpp"

namespace tendral::config {

// The embedded files as the shell reads them. The table is constant data
// shared by everyone; every lookup hands back a buffer of its own.
class AssetProvider {
 public:
  explicit AssetProvider(const EmbeddedAssetTable& table) : table_(&table) {}

  std::optional<std::string> lookup(std::string_view key) const { return lookup_asset(*table_, key); }
  std::span<const AssetEntry> list() const { return list_assets(*table_); }
  std::vector<PolicyHash> policy_hashes(std::string_view page_key) const {
    return asset_policy_hashes(*table_, page_key);
  }
  const EmbeddedAssetTable& table() const { return *table_; }

 private:
  const EmbeddedAssetTable* table_;
};

struct AppContext {
  AppConfig config;
  AssetProvider assets;
  PackageInfo package_info;
  CommandAuthority command_authority;
  // 32x32 RGBA in the executable's constant data, referenced in place.
  std::span<const unsigned char> default_window_icon;
};

// Faults (a constant that does not parse) are thrown: they end the program.
AppContext build_app_context(const EmbeddedAssetTable& table);

// The whole body of the context thread.
AppContext app_context_thread_main(const EmbeddedAssetTable& table);

}  // namespace tendral::config
