/*
 * Carries an update from the settings to the new program. from_settings makes the object out of
 * validated settings and the running version, check fetches the manifest and compares versions,
 * and download_and_install takes a manifest that check returned. The calls are const and share
 * just the settings, running version and HTTPS options fixed at construction, so nothing from a
 * check is remembered for the install.
 */
#include "shell/updater/updater.hpp"

#include "shell/updater/minisign_verify.hpp"

namespace tendral::updater {

Updater::Updater(UpdaterSettings settings, SemanticVersion running, HttpsOptions https)
    : settings_(std::move(settings)), running_(std::move(running)), https_(std::move(https)) {}

Result<Updater> Updater::from_settings(const json::JsonValue& settings, std::string_view running_version,
                                       HttpsOptions https) {
  auto read = read_updater_settings(settings);
  if (!read) return std::move(read).take_error();
  auto running = parse_semantic_version(running_version);
  if (!running) return std::move(running).take_error();
  return Updater(std::move(read).value(), std::move(running).value(), std::move(https));
}

Result<std::optional<UpdateManifest>> Updater::check() const {
  auto text = https_get(settings_.manifest_url, max_manifest_bytes, https_);
  if (!text) return std::move(text).take_error();
  auto manifest = parse_update_manifest(text.value(), this_platform_key);
  if (!manifest) return std::move(manifest).take_error();
  // An equal or older version is a success with an empty optional, not an error: 0.27.93 offered
  // to 0.27.93 ends here.
  if (!is_newer(manifest->version, running_)) return std::optional<UpdateManifest>();
  return std::optional<UpdateManifest>(std::move(manifest).value());
}

Status Updater::download_and_install(const UpdateManifest& update, const ExecutableHandover& handover) const {
  // A signature that cannot be read fails before anything is downloaded.
  auto signature = parse_minisign_signature(update.signature);
  if (!signature) return std::move(signature).take_error();
  // Both callables capture locals and parameters by reference, so they may be called only until
  // this method returns.
  return install_and_hand_over(
      [&] { return https_get(update.url, max_package_bytes, https_); },
      [&](std::span<const std::uint8_t> bytes) {
        return verify_minisign(settings_.public_key, signature.value(), bytes);
      },
      handover);
}

}  // namespace tendral::updater
