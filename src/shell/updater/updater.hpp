#pragma once
// The application updater: reads the settings, asks the manifest whether a
// newer version is published and installs it after its signature verifies.

#include <optional>
#include <string_view>

#include "common/result.hpp"
#include "json/json_text.hpp"
#include "shell/updater/executable_handover.hpp"
#include "shell/updater/https_client.hpp"
#include "shell/updater/update_manifest.hpp"
#include "shell/updater/updater_settings.hpp"

namespace tendral::updater {

inline constexpr std::size_t max_manifest_bytes = std::size_t{1} << 20;
inline constexpr std::size_t max_package_bytes = std::size_t{512} << 20;

class Updater {
 public:
  [[nodiscard]] static Result<Updater> from_settings(const json::JsonValue& settings,
                                                     std::string_view running_version,
                                                     HttpsOptions https);

  // The manifest when it announces a version strictly newer than the running one.
  [[nodiscard]] Result<std::optional<UpdateManifest>> check() const;

  // Downloads the package, verifies it against the settings' public key and
  // hands over to it; on success the process has been asked to end.
  [[nodiscard]] Status download_and_install(const UpdateManifest& update,
                                            const ExecutableHandover& handover) const;

 private:
  Updater(UpdaterSettings settings, SemanticVersion running, HttpsOptions https);

  UpdaterSettings settings_;
  SemanticVersion running_;
  HttpsOptions https_;
};

}  // namespace tendral::updater
