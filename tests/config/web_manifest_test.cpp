// The colour the window starts in, as the web application's manifest names it.

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "config/web_manifest.hpp"

namespace tendral::config {
namespace {

// A colour of std::nullopt means the manifest must yield no colour at all, which is kept apart
// from black, whose three components are zero.
struct ManifestCase {
  std::string name;
  std::string manifest;
  std::optional<RgbColour> colour;
};
void PrintTo(const ManifestCase& c, std::ostream* os) { *os << c.name; }

class ManifestBackground : public testing::TestWithParam<ManifestCase> {};

TEST_P(ManifestBackground, IsReadOnlyFromSixHexDigits) {
  const ManifestCase& c = GetParam();
  // Comparing the optionals themselves catches both a missing colour and one returned where none
  // may be.
  EXPECT_EQ(manifest_background_colour(c.manifest), c.colour);
}

// Refused values are close to accepted ones. The digits of #f5f7fa fail with an alpha pair added,
// with g as the last digit, as a bare array element, or as the number 16119802, which is 0xf5f7fa
// in decimal. Case names become test names, so they must be unique and use letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Manifests, ManifestBackground,
    testing::Values(
        ManifestCase{"lower_case", R"({"name":"Tendral POS","background_color":"#f5f7fa"})", RgbColour{0xf5, 0xf7, 0xfa}},
        ManifestCase{"upper_case", R"({"background_color":"#0A7DB8"})", RgbColour{0x0a, 0x7d, 0xb8}},
        ManifestCase{"black_is_a_colour", R"({"background_color":"#000000"})", RgbColour{0, 0, 0}},
        ManifestCase{"absent", R"({"theme_color":"#111827"})", std::nullopt},
        ManifestCase{"three_digits", R"({"background_color":"#fff"})", std::nullopt},
        ManifestCase{"with_alpha", R"({"background_color":"#f5f7fa80"})", std::nullopt},
        ManifestCase{"named", R"({"background_color":"white"})", std::nullopt},
        ManifestCase{"not_hexadecimal", R"({"background_color":"#f5f7fg"})", std::nullopt},
        ManifestCase{"not_a_string", R"({"background_color":16119802})", std::nullopt},
        ManifestCase{"not_an_object", R"(["#f5f7fa"])", std::nullopt},
        ManifestCase{"not_json", "background_color: #f5f7fa", std::nullopt}),
    [](const testing::TestParamInfo<ManifestCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tendral::config
