/*
 * Checks the updater's JSON settings and reduces them to one manifest address and one parsed
 * public key. The checks run in a fixed order, endpoint before key, and the first failure is the
 * one reported.
 */
#include "shell/updater/updater_settings.hpp"

#include "shell/updater/updater_messages.hpp"

namespace tendral::updater {

Result<UpdaterSettings> read_updater_settings(const json::JsonValue& settings) {
  if (!settings.is_object()) return error(std::string(messages::settings_not_object));
  const auto endpoints = settings.find("endpoints");
  if (endpoints == settings.end() || !endpoints->is_array() || endpoints->size() != 1 ||
      !endpoints->front().is_string()) {
    return error(std::string(messages::settings_need_one_endpoint));
  }
  const std::string endpoint = endpoints->front().get<std::string>();
  if (!endpoint.starts_with("https://")) return error(std::string(messages::address_not_https));

  const auto pubkey = settings.find("pubkey");
  if (pubkey == settings.end() || !pubkey->is_string()) {
    return error(std::string(messages::settings_need_pubkey));
  }
  // get_ref lends the text held in settings without copying it.
  auto key = parse_minisign_public_key_setting(pubkey->get_ref<const std::string&>());
  if (!key) return std::move(key).take_error();
  return UpdaterSettings{endpoint, key.value()};
}

}  // namespace tendral::updater
