/*
 * Gathers the configuration, package information and default icon around an asset table that is
 * held by pointer, so the table must outlive the returned context.
 */
#include "config/app_context.hpp"

#include "config/default_window_icon.hpp"

namespace tendral::config {

AppContext build_app_context(const EmbeddedAssetTable& table) {
  AppConfig config = build_app_config();
  AssetProvider assets(table);
  PackageInfo package_info = build_package_info();
  CommandAuthority authority;
  return AppContext{std::move(config), assets, std::move(package_info), authority, default_window_icon_rgba};
}

AppContext app_context_thread_main(const EmbeddedAssetTable& table) { return build_app_context(table); }

}  // namespace tendral::config
