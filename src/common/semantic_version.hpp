#pragma once
// Semantic versions as semver 2.0.0 writes them: MAJOR.MINOR.PATCH, an
// optional pre-release after "-" and optional build metadata after "+".
// Parsing is strict: no leading "v", no leading zeros in numbers, no empty
// identifiers. Build metadata takes no part in the order.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"

namespace tendral {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers; empty: a release
  std::string build;
  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// Fails with invalid_version_text(text).
[[nodiscard]] Result<SemanticVersion> parse_semantic_version(std::string_view text);

inline std::string invalid_version_text(std::string_view text) {
  return "not a semantic version: \"" + std::string(text) + "\"";
}

// Precedence as semver 2.0.0 defines it: a pre-release is lower than its
// release; numeric identifiers compare as numbers and below alphanumeric ones.
std::strong_ordering compare_precedence(const SemanticVersion& a, const SemanticVersion& b);

inline bool is_newer(const SemanticVersion& candidate, const SemanticVersion& running) {
  return compare_precedence(candidate, running) == std::strong_ordering::greater;
}

}  // namespace tendral
