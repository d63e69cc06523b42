// The generated table of the fixture folder, read back as the program reads it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "config/embedded_asset_table.hpp"

namespace tendral::config {
namespace {

// Binary mode keeps the bytes as they are on disk, without line-end conversion, since they are
// compared byte for byte.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Walks the folder and looks each file up, which finds files missing from the table. The count at
// the end covers the other direction, entries that have no file.
TEST(EmbeddedAssetTable, EveryFileDecompressesToItsBytes) {
  const std::filesystem::path root = TENDRAL_FIXTURE_WEB;
  std::size_t on_disk = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    ++on_disk;
    // The path below root, with forward slashes and one put in front: root/assets/app.js becomes
    // "/assets/app.js".
    const std::string key = std::string("/").append(entry.path().lexically_relative(root).generic_string());
    auto bytes = lookup_asset(embedded_asset_table, key);
    ASSERT_TRUE(bytes.has_value()) << key;
    EXPECT_EQ(*bytes, read_file(entry.path())) << key;
  }
  EXPECT_EQ(list_assets(embedded_asset_table).size(), on_disk);
}

// The lookup itself does no normalising: a missing first slash, other letter case, a trailing
// slash or a "." component each miss. Such repairs belong to the path handling ahead of it.
TEST(EmbeddedAssetTable, KeysMatchOnlyByTheirExactBytes) {
  EXPECT_FALSE(lookup_asset(embedded_asset_table, "index.html"));
  EXPECT_FALSE(lookup_asset(embedded_asset_table, "/ASSETS/app.js"));
  EXPECT_FALSE(lookup_asset(embedded_asset_table, "/assets/app.js/"));
  EXPECT_FALSE(lookup_asset(embedded_asset_table, "/assets/./app.js"));
  EXPECT_TRUE(lookup_asset(embedded_asset_table, "/a b.txt"));
  // An empty file must be found and hold no bytes. An empty optional would not compare equal to
  // the string, so a missing entry fails here.
  EXPECT_EQ(lookup_asset(embedded_asset_table, "/sub/empty.txt"), std::string());
}

TEST(EmbeddedAssetTable, ScriptHashesAreTheSha256OfEachScriptThenThePageInlineScripts) {
  // Computed with: openssl dgst -sha256 -binary FILE | base64
  const std::vector<std::string> files{"'sha256-ogmL2SsQv4uBbSS3VWsc6MSah50TBIkGXvEFHBfgQvY='",
                                       "'sha256-unEbPsuZCd+zJquYBusIGdl6OochlZgBiR9k60RMZV0='"};
  // Reduces the hashes to their texts and checks on the way that each is for scripts, so the lists
  // below can be compared as plain strings.
  auto texts = [](const std::vector<PolicyHash>& hashes) {
    std::vector<std::string> out;
    for (const PolicyHash& hash : hashes) {
      EXPECT_EQ(hash.kind, PolicyHashKind::script);
      out.emplace_back(hash.text);
    }
    return out;
  };
  // Both lists begin with the script files' hashes in the same order and end with the page's own
  // inline script, so order is part of the comparison.
  std::vector<std::string> index = files;
  index.push_back("'sha256-DwqCCwuGrUEakwAxEO45bEUUaZXG2JK2oBSHshmRaPk='");
  std::vector<std::string> about = files;
  about.push_back("'sha256-3IQEffKG8W5UeIxmPZufnaU9aUlHg0cubr6CYfSyI1E='");
  EXPECT_EQ(texts(asset_policy_hashes(embedded_asset_table, "/index.html")), index);
  EXPECT_EQ(texts(asset_policy_hashes(embedded_asset_table, "/about.html")), about);
  EXPECT_EQ(texts(asset_policy_hashes(embedded_asset_table, "/docs/index.html")), files);
  // A key that names no page still receives the hashes of the script files, just as a page without
  // inline scripts does.
  EXPECT_EQ(texts(asset_policy_hashes(embedded_asset_table, "/not-a-page.html")), files);
}

}  // namespace
}  // namespace tendral::config
