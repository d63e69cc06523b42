#pragma once
// The six pages the program may open in the default browser, by key or, when
// the page asks for a new window, by their exact address. The hosts are build
// settings, the paths fixed; no other address the page supplies is opened.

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

// Whether `address` is the address of one of the rows, byte for byte: a page's
// request for a new window goes to the default browser only for these. Any
// other spelling (letter case, port, query, fragment, trailing slash) is refused
// rather than judged to be the same page.
bool is_official_link_url(std::string_view address);

}  // namespace tendral::shell::links
