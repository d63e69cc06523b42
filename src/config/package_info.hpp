#pragma once
// The package information the shell reports about the program.

#include <cstdint>
#include <string>
#include <string_view>

namespace tendral::config {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string code_package_name;
};

// "MAJOR.MINOR.PATCH" without pre-release or build parts; throws on anything
// else, since the only input is a constant of the build.
SemanticVersion parse_semantic_version(std::string_view text);

PackageInfo build_package_info();

}  // namespace tendral::config
