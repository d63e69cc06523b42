/*
 * Checks read_updater_settings, which takes JSON settings and gives either usable values, such as
 * the manifest address, or an error text. settings_with builds the usual shape, so a case can vary
 * just the endpoints or the key.
 */
#include "shell/updater/updater_settings.hpp"

#include <gtest/gtest.h>

#include "config/build_settings.hpp"
#include "support/minisign_tool.hpp"

namespace tendral::updater {
namespace {

json::JsonValue settings_with(json::JsonValue endpoints, json::JsonValue pubkey) {
  return json::JsonValue{{"endpoints", std::move(endpoints)},
                         {"pubkey", std::move(pubkey)},
                         {"windows", {{"installMode", "passive"}}}};
}

TEST(UpdaterSettings, TheBuildsDefaultsMakeAWorkingUpdater) {
  // The host setting must be a bare host name, since the scheme and the path are added here.
  const std::string endpoint = "https://" + std::string(config::build_settings::download_host) + "/latest.json";
  auto settings = read_updater_settings(
      settings_with(json::JsonValue::array({endpoint}), std::string(config::build_settings::update_public_key)));
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->manifest_url, endpoint);
}

TEST(UpdaterSettings, RefusesSettingsThatCannotDriveAnUpdate) {
  // Has the form of a minisign public key file: a comment line, then base64 of 42 bytes, the 2
  // letters "Ed" plus 40 for the key number (8) and the key (32). The filler is no real key, so
  // only the form is tested.
  const std::string key = testing::base64(
      "untrusted comment: minisign public key 0\n" + testing::base64("Ed" + std::string(40, 'k')) + "\n");
  const std::string endpoint = "https://updates.example.test/latest.json";
  struct Case {
    json::JsonValue settings;
    std::string error;
  };
  // The endpoint must be an array of exactly one: none, two, or the bare text outside an array
  // give the same error.
  const Case cases[] = {
      {json::JsonValue::array(), "updater settings are not a JSON object"},
      {settings_with(json::JsonValue::array(), key), "updater settings need exactly one endpoint"},
      {settings_with(json::JsonValue::array({endpoint, endpoint}), key), "updater settings need exactly one endpoint"},
      {settings_with(endpoint, key), "updater settings need exactly one endpoint"},
      {settings_with(json::JsonValue::array({"http://updates.example.test/latest.json"}), key),
       "refusing a non-https address"},
      {json::JsonValue{{"endpoints", json::JsonValue::array({endpoint})}}, "updater settings have no public key"},
      {settings_with(json::JsonValue::array({endpoint}), "RWQ5PGKI9ahHQq"), "update public key cannot be read"},
  };
  for (const auto& c : cases) {
    auto settings = read_updater_settings(c.settings);
    ASSERT_FALSE(settings) << c.settings.dump();
    EXPECT_EQ(settings.error(), c.error) << c.settings.dump();
  }
  // The same endpoint and key are accepted together here, so the refusals above come from what
  // each case changed.
  EXPECT_TRUE(read_updater_settings(settings_with(json::JsonValue::array({endpoint}), key)));
}

}  // namespace
}  // namespace tendral::updater
