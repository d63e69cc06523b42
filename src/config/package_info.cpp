/*
 * Pairs the product name with its parsed version, turning a parse error into an exception that
 * carries the parser's message.
 */
#include "config/package_info.hpp"

#include <stdexcept>

#include "config/app_identity.hpp"

namespace tendral::config {

PackageInfo build_package_info() {
  auto version = parse_semantic_version(product_version);
  if (!version) throw std::invalid_argument(version.error());
  return PackageInfo{std::string(product_name), std::move(version).value()};
}

}  // namespace tendral::config
