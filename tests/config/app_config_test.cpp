// The configuration compiled into the program, composed from the build settings.

#include <openssl/evp.h>

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "config/app_context.hpp"
#include "config/app_identity.hpp"
#include "config/build_settings.hpp"
#include "config/embedded_asset_table.hpp"

namespace tendral::config {
namespace {

namespace settings = build_settings;

// Makes a std::string of a build setting so that it can be joined with + and stored in JSON.
std::string text(std::string_view view) { return std::string(view); }

// The services of one build and the two directives that depend on them; the test holds the other
// directives constant.
struct PolicyCase {
  std::string name;
  RemoteServices services;
  std::string connect_src;
  std::string img_src;
};
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

class PolicyForServices : public testing::TestWithParam<PolicyCase> {};

// The whole policy is compared, so an additional directive or an additional source in one fails as
// surely as a missing one.
TEST_P(PolicyForServices, AllowsExactlyTheServiceOriginsAndTheProjectsSocket) {
  ContentSecurityPolicy expected{
      {"connect-src", GetParam().connect_src},
      {"default-src", "'self'"},
      {"font-src", "'self' data:"},
      {"img-src", GetParam().img_src},
      {"media-src", "'self' blob:"},
      {"script-src", "'self' 'wasm-unsafe-eval'"},
      {"style-src", "'self' 'unsafe-inline'"},
      {"worker-src", "'self'"},
  };
  EXPECT_EQ(build_content_security_policy(GetParam().services), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Services, PolicyForServices,
    testing::Values(
        PolicyCase{"production",
                   {"https://api.tendral.com.co", "https://soporte.tendral.com.co", "wss://api.elevenlabs.io",
                    "https://abcdefgh.supabase.co"},
                   "'self' https://api.tendral.com.co https://soporte.tendral.com.co wss://api.elevenlabs.io "
                   "https://abcdefgh.supabase.co wss://abcdefgh.supabase.co",
                   "'self' asset: data: blob: https://abcdefgh.supabase.co"},
        PolicyCase{"local_stand_in",
                   {"http://127.0.0.1:8787", "http://127.0.0.1:3100", "ws://127.0.0.1:3100", "http://127.0.0.1:8787"},
                   "'self' http://127.0.0.1:8787 http://127.0.0.1:3100 ws://127.0.0.1:3100 "
                   "http://127.0.0.1:8787 ws://127.0.0.1:8787",
                   "'self' asset: data: blob: http://127.0.0.1:8787"}),
    [](const testing::TestParamInfo<PolicyCase>& info) { return info.param.name; });

// The expected policy is built from the same build settings, so this test shows that the
// configuration uses them; the policy's contents are pinned by the cases above.
TEST(AppConfig, SecuritySettingsUseThePolicyOfTheBuildsServices) {
  AppConfig config = build_app_config();
  EXPECT_EQ(config.security.content_security_policy,
            build_content_security_policy({.api_origin = settings::api_origin,
                                           .support_origin = settings::support_origin,
                                           .voice_origin = settings::voice_origin,
                                           .hosted_project_origin = settings::hosted_project_origin}));
  const std::string connect_src = config.security.content_security_policy.at("connect-src");
  // The blanks on both sides make this match a whole source and not the start of a longer one.
  // They can be relied on because 'self' comes before the API origin and other sources follow it.
  EXPECT_NE(connect_src.find(" " + text(settings::api_origin) + " "), std::string::npos) << connect_src;
  EXPECT_TRUE(config.security.freeze_prototype);
}

TEST(AppConfig, HasOneMainWindowOfTheGivenGeometry) {
  AppConfig config = build_app_config();
  // front() on an empty list is undefined, so the count has to stop the test first.
  ASSERT_EQ(config.windows.size(), 1u);
  const WindowConfig& window = config.windows.front();
  EXPECT_EQ(window.label, "main");
  EXPECT_EQ(window.page, "index.html");
  EXPECT_EQ(window.title, "Tendral POS");
  // Compared as one list, so a failure prints all four sizes together: width, height, then the two
  // minimums.
  EXPECT_EQ((std::vector<int>{window.width, window.height, window.min_width, window.min_height}),
            (std::vector<int>{1440, 900, 1024, 700}));
  EXPECT_TRUE(window.centered && window.resizable && window.closable);
  EXPECT_TRUE(window.visible && window.focused && window.decorations && window.drag_drop_enabled);
  EXPECT_FALSE(window.fullscreen || window.maximized || window.private_browsing);
  EXPECT_EQ(config.identifier, "com.tendral.pos");
}

// read_updater_settings depends on this shape: it refuses a list that does not hold exactly one
// endpoint, and a "pubkey" that is not text.
TEST(AppConfig, UpdaterSettingsHoldOneEndpointTheKeyAndPassiveMode) {
  AppConfig config = build_app_config();
  ASSERT_EQ(config.plugins.size(), 1u);
  const json::JsonValue& updater = config.plugins.at("updater");
  json::JsonValue expected = {
      {"endpoints", {"https://" + text(settings::download_host) + "/latest.json"}},
      {"pubkey", text(settings::update_public_key)},
      {"windows", {{"installMode", "passive"}}},
  };
  EXPECT_EQ(updater, expected);
}

TEST(AppConfig, UpdateKeyIsTheBase64OfAMinisignPublicKeyFile) {
  std::string encoded = text(settings::update_public_key);
  // 152 characters are 38 groups of four, which decode to 38 * 3 = 114 bytes with padding counted
  // in.
  ASSERT_EQ(encoded.size(), 152u);
  // Decoding yields three bytes for each four characters, so a buffer as long as the encoded text
  // has room to spare.
  std::string decoded(encoded.size(), '\0');
  int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                               reinterpret_cast<const unsigned char*>(encoded.data()), static_cast<int>(encoded.size()));
  ASSERT_GT(length, 0);
  // The returned length still counts padding as data. Here it is 114, one byte more than the 113
  // of the file.
  decoded.resize(static_cast<std::size_t>(length));
  decoded.erase(decoded.find_last_not_of('\0') + 1);  // base64 padding decodes to zero bytes
  std::size_t line_end = decoded.find('\n');
  // The expected prefix is 39 characters long, which leaves 16 for the key id written after it.
  ASSERT_EQ(line_end, 55u) << decoded;
  EXPECT_TRUE(decoded.starts_with("untrusted comment: minisign public key "));
  // 55 for the comment line and 56 for the key line, each followed by a newline: 113 bytes. The
  // key line has 56 characters because 2 + 8 + 32 = 42 bytes make 14 groups of three, without
  // padding.
  EXPECT_EQ(decoded.size(), 55u + 1 + 56 + 1);
  // The key line is base64 of "Ed" + 8-byte key id + 32-byte key: 'E','d' encode as "RW".
  EXPECT_TRUE(decoded.substr(56).starts_with("RW")) << "an Ed25519 minisign key begins with 'Ed'";
}

TEST(AppContext, CarriesPackageInformationTheAssetsAndTheWindowIcon) {
  AppContext context = app_context_thread_main(embedded_asset_table);
  EXPECT_EQ(context.package_info.name, "Tendral POS");
  EXPECT_EQ(context.config.version, text(product_version));
  // The project's version (CMakeLists.txt), parsed.
  EXPECT_EQ(context.package_info.version, (SemanticVersion{TENDRAL_PROJECT_VERSION_MAJOR, TENDRAL_PROJECT_VERSION_MINOR,
                                                           TENDRAL_PROJECT_VERSION_PATCH, {}, {}}));
  // Compares addresses: the context must refer to the table it was given and not hold a copy.
  EXPECT_EQ(&context.assets.table(), &embedded_asset_table);
  EXPECT_TRUE(context.assets.lookup("/index.html").has_value());
  // 32 * 32 pixels of four bytes each. A shorter icon must end the test here, before the indexing
  // below.
  ASSERT_EQ(context.default_window_icon.size(), 4096u);
  // The icon is a rounded square: transparent in its corner, opaque in its middle.
  EXPECT_EQ(context.default_window_icon[3], 0);
  // Row 16, column 16 is pixel 528, so its alpha is byte 528 * 4 + 3 = 2115.
  EXPECT_EQ(context.default_window_icon[(16 * 32 + 16) * 4 + 3], 255);
  // One command is allowed and one refused, so an authority that grants everything, or nothing,
  // fails.
  EXPECT_TRUE(context.command_authority.check("desktop_offline_status").ok());
  EXPECT_FALSE(context.command_authority.check("plugin:window|set_title").ok());
}

}  // namespace
}  // namespace tendral::config
