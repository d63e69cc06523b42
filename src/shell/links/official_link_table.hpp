#pragma once
// The six pages the program may open in the default browser, by key. The
// hosts are build settings, the paths fixed; the page never supplies an
// address of its own.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tendral::shell::links {

struct OfficialLink {
  std::string_view key;
  std::string_view host;
  std::string_view path;

  std::string url() const;
};

extern const std::array<OfficialLink, 6> official_link_table;

// The address of the key, matched byte for byte; none for any other text.
std::optional<std::string> official_link_url(std::string_view key);

}  // namespace tendral::shell::links
