#include "config/package_info.hpp"

#include <charconv>
#include <stdexcept>

#include "config/app_identity.hpp"

namespace tendral::config {
namespace {

std::uint64_t version_number(std::string_view part) {
  std::uint64_t value = 0;
  auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), value);
  bool leading_zero = part.size() > 1 && part.front() == '0';
  if (part.empty() || failure != std::errc() || end != part.data() + part.size() || leading_zero) {
    throw std::invalid_argument("not a semantic version number: " + std::string(part));
  }
  return value;
}

}  // namespace

SemanticVersion parse_semantic_version(std::string_view text) {
  std::size_t first = text.find('.');
  std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
  if (second == std::string_view::npos) throw std::invalid_argument("not a semantic version: " + std::string(text));
  return SemanticVersion{version_number(text.substr(0, first)),
                         version_number(text.substr(first + 1, second - first - 1)),
                         version_number(text.substr(second + 1))};
}

PackageInfo build_package_info() {
  return PackageInfo{std::string(product_name), parse_semantic_version(product_version), "TendralIA",
                     "Tendral POS desktop application with a bundled local frontend", "tendral-pos-desktop"};
}

}  // namespace tendral::config
