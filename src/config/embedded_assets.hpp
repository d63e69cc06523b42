#pragma once
// The web application as the executable carries it.
//
// A build step (the generator in config/generator/) walks the web build
// output and emits one table into constant data:
// - files: every file as one brotli stream, keyed by "/" plus its path relative
//   to the output folder, sorted by the bytes of the key so that a lookup is a
//   binary search over data built at compile time;
// - script_hashes: the CSP source expression 'sha256-<base64>' of every .js and
//   .mjs file, in the order the generator walked the folder;
// - pages: for every HTML file, the hashes of the scripts written inline in it,
//   sorted by key like the files.
// Nothing is decompressed, built or sorted at start; every lookup decompresses
// into a buffer of its own.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tendral::config {

struct AssetEntry {
  std::string_view key;
  std::string_view brotli_data;
};

enum class PolicyHashKind { script, style };

struct PolicyHash {
  PolicyHashKind kind;
  std::string_view text;  // 'sha256-...=' with the single quotes
};

struct PageHashes {
  std::string_view key;
  std::span<const PolicyHash> hashes;
};

struct EmbeddedAssetTable {
  std::span<const AssetEntry> files;
  std::span<const PolicyHash> script_hashes;
  std::span<const PageHashes> pages;
};

// The file's bytes; nothing for a key that is not stored (compared byte for
// byte, no normalisation) or whose stream does not decode.
std::optional<std::string> lookup_asset(const EmbeddedAssetTable& table, std::string_view key);

// Every stored key with its brotli bytes, in index order.
std::span<const AssetEntry> list_assets(const EmbeddedAssetTable& table);

// The script hashes followed by the inline-script hashes of `page_key` when
// the table holds that page.
std::vector<PolicyHash> asset_policy_hashes(const EmbeddedAssetTable& table, std::string_view page_key);

}  // namespace tendral::config
