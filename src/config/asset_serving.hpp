#pragma once
// How the window's requests to the application's own origin are answered
// from the embedded files.
//
// A path is decoded and turned into a key without ever resolving "." or ".."
// (the table holds only the files of the build, so nothing outside can be
// named); a path that names no file gets the entry page, so the web
// application's own routes ("/setup") load it. HTML pages carry the policy
// with the script hashes of the table; other files carry none.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/app_config.hpp"
#include "config/embedded_assets.hpp"

namespace tendral::config {

struct AssetResponse {
  int status = 200;
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string key;  // the key that answered; empty when none did
};

// The key a request path (with its query and fragment, as the address holds it) looks up first.
std::string asset_key_for_path(std::string_view request_path);

// The policy header text with the hashes added to script-src and style-src.
std::string policy_with_hashes(const ContentSecurityPolicy& policy, const std::vector<PolicyHash>& hashes);

AssetResponse serve_asset(const EmbeddedAssetTable& table, const ContentSecurityPolicy& policy,
                          std::string_view window_origin, std::string_view request_path);

}  // namespace tendral::config
