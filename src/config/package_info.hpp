#pragma once
// The package information the shell reports about the program: to WebKit's
// automation, in the test flavour.

#include <string>

#include "common/semantic_version.hpp"

namespace tendral::config {

struct PackageInfo {
  std::string name;
  SemanticVersion version;
};

// Throws when the product's version text is not a semantic version, since
// that text is a constant of the build.
PackageInfo build_package_info();

}  // namespace tendral::config
