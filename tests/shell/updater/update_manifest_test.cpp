/*
 * Checks parse_update_manifest, which turns manifest text and a platform name into a version,
 * notes, date, address and signature, or into an error text. Two tests cover the accepted shapes,
 * a platform table and a single top-level package. A table of broken manifests then feeds one
 * parameterized test, which compares the whole error text.
 */
#include "shell/updater/update_manifest.hpp"

#include <gtest/gtest.h>

namespace tendral::updater {
namespace {

// The two entries differ in both address and signature, so a mix-up between platforms shows in
// either field. The minor version is compared as a number, which shows that the version text was
// parsed.
TEST(UpdateManifest, TakesThisPlatformsEntry) {
  auto manifest = parse_update_manifest(R"({
    "version": "0.28.0", "notes": "Mejoras", "pub_date": "2025-01-31T12:00:00Z",
    "platforms": {
      "windows-x86_64": {"url": "https://example.test/setup.exe", "signature": "win"},
      "linux-x86_64": {"url": "https://example.test/tendral-pos", "signature": "linux"}}})",
                                        "linux-x86_64");
  ASSERT_TRUE(manifest) << manifest.error();
  EXPECT_EQ(manifest->version.minor, 28u);
  EXPECT_EQ(manifest->notes, "Mejoras");
  EXPECT_EQ(manifest->pub_date, "2025-01-31T12:00:00Z");
  EXPECT_EQ(manifest->url, "https://example.test/tendral-pos");
  EXPECT_EQ(manifest->signature, "linux");
}

// Without a platforms field the top-level address and signature are used, and missing notes become
// an empty text instead of an error.
TEST(UpdateManifest, TakesTopLevelPackageWithoutPlatforms) {
  auto manifest = parse_update_manifest(
      R"({"version": "0.28.0", "url": "https://example.test/tendral-pos", "signature": "sig"})", "linux-x86_64");
  ASSERT_TRUE(manifest) << manifest.error();
  EXPECT_EQ(manifest->url, "https://example.test/tendral-pos");
  EXPECT_EQ(manifest->signature, "sig");
  EXPECT_EQ(manifest->notes, "");
}

struct BadManifestCase {
  std::string name;
  std::string text;
  std::string error;
};
// GoogleTest finds this by the argument's type and prints the case's name in failures instead of
// the raw bytes of the struct.
void PrintTo(const BadManifestCase& c, std::ostream* os) { *os << c.name; }

class BadManifest : public ::testing::TestWithParam<BadManifestCase> {};

TEST_P(BadManifest, IsRefusedWithItsReason) {
  auto manifest = parse_update_manifest(GetParam().text, "linux-x86_64");
  ASSERT_FALSE(manifest);
  EXPECT_EQ(manifest.error(), GetParam().error);
}

// The last argument makes each case's name part of the test's name, so names must be unique and
// use only letters, digits and underscores. In the cases with a missing field the other required
// ones are present, so the error can only be about that field.
INSTANTIATE_TEST_SUITE_P(
    Manifests, BadManifest,
    ::testing::Values(
        BadManifestCase{"not_an_object", R"(["0.28.0"])", "update manifest is not a JSON object"},
        BadManifestCase{"no_version", R"({"url": "https://a.test/p", "signature": "s"})",
                        "update manifest has no text field \"version\""},
        BadManifestCase{"version_not_text", R"({"version": 28, "url": "https://a.test/p", "signature": "s"})",
                        "update manifest field \"version\" is not text"},
        BadManifestCase{"loose_version", R"({"version": "v0.28.0", "url": "https://a.test/p", "signature": "s"})",
                        "not a semantic version: \"v0.28.0\""},
        BadManifestCase{"notes_not_text",
                        R"({"version": "0.28.0", "notes": 1, "url": "https://a.test/p", "signature": "s"})",
                        "update manifest field \"notes\" is not text"},
        BadManifestCase{"other_platforms_only",
                        R"({"version": "0.28.0", "platforms": {"windows-x86_64": {"url": "u", "signature": "s"}}})",
                        "update manifest has no entry for linux-x86_64"},
        // A listed platform table is authoritative: top-level fields beside it are not a fallback.
        BadManifestCase{"platforms_shadow_top_level",
                        R"({"version": "0.28.0", "url": "https://a.test/p", "signature": "s", "platforms": {}})",
                        "update manifest has no entry for linux-x86_64"},
        BadManifestCase{"entry_without_signature",
                        R"({"version": "0.28.0", "platforms": {"linux-x86_64": {"url": "https://a.test/p"}}})",
                        "update manifest has no text field \"signature\""},
        BadManifestCase{"no_url", R"({"version": "0.28.0", "signature": "s"})",
                        "update manifest has no text field \"url\""}),
    [](const auto& info) { return info.param.name; });

TEST(UpdateManifest, RefusesTextThatIsNotJson) {
  // A failing host may send such a page in place of a manifest; only the refusal is checked, not
  // its wording.
  EXPECT_FALSE(parse_update_manifest("<html>503</html>", "linux-x86_64"));
}

}  // namespace
}  // namespace tendral::updater
