#pragma once
// Gathering the web build output for embedding: every regular file under the
// folder, its key, its script hashes and its compressed form.

#include <filesystem>
#include <string>
#include <vector>

#include "common/result.hpp"

namespace tendral::config::generator {

struct WebFile {
  std::string key;    // "/" + path relative to the folder, "/" between names
  std::string bytes;  // as on disk
};

// Depth first, the names of each folder in case-insensitive order.
Result<std::vector<WebFile>> collect_web_files(const std::filesystem::path& folder);

// The text of every <script> element without a src attribute, as written.
std::vector<std::string> inline_scripts(const std::string& html);

// 'sha256-<standard base64>' of the bytes, quotes included.
std::string sha256_source_expression(const std::string& bytes);

// One brotli stream at quality 9 with a 2^22-byte window.
Result<std::string> brotli_compress(const std::string& bytes);

bool is_script_key(const std::string& key);
bool is_html_key(const std::string& key);

}  // namespace tendral::config::generator
