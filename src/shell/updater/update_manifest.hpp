#pragma once
// The update manifest "latest.json":
//
//   {"version": "0.28.0", "notes": "...", "pub_date": "2025-01-31T12:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "https://...", "signature": "..."}}}
//
// or, for a single platform, "url" and "signature" at the top level in place
// of "platforms". "version" is required; "notes" and "pub_date" are optional
// texts kept as received. "signature" is the package's minisign signature.

#include <string>
#include <string_view>

#include "common/result.hpp"
#include "common/semantic_version.hpp"

namespace tendral::updater {

// The key under which the manifest lists this build's package.
#if defined(__x86_64__)
inline constexpr std::string_view this_platform_key = "linux-x86_64";
#elif defined(__aarch64__)
inline constexpr std::string_view this_platform_key = "linux-aarch64";
#else
#error "no update platform key for this architecture"
#endif

struct UpdateManifest {
  SemanticVersion version;
  std::string notes;
  std::string pub_date;
  std::string url;
  std::string signature;
};

[[nodiscard]] Result<UpdateManifest> parse_update_manifest(std::string_view text,
                                                           std::string_view platform_key);

}  // namespace tendral::updater
