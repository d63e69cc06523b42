// Which addresses of a page's new-window requests go to the default browser:
// the exact addresses of the link table, and no other spelling of them.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/links/official_link_table.hpp"

namespace tendral::shell::links {
namespace {

const OfficialLink& row(std::string_view key) {
  for (const auto& link : official_link_table) {
    if (link.key == key) return link;
  }
  throw std::invalid_argument("no row " + std::string(key));
}

TEST(OfficialLinkAddress, EveryRowOfTheTableOpens) {
  for (const auto& link : official_link_table) EXPECT_TRUE(is_official_link_url(link.url())) << link.key;
}

struct AddressCase {
  const char* what;
  std::string address;
};
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.what << ": " << c.address; }

// Another spelling of a table address may well show the same page, but the window opens only the
// table's own: anything else the page supplies is refused.
std::vector<AddressCase> refused_cases() {
  const OfficialLink& portal = row("dian-portal");  // no trailing slash
  const OfficialLink& guide = row("dian-guide");    // ends with a slash
  const std::string host(portal.host);
  const std::string path(portal.path);
  const std::string url = portal.url();
  std::string upper_host = host;
  for (auto& c : upper_host) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string guide_url = guide.url();
  return {
      {"a query", url + "?next=/"},
      {"an empty query", url + "?"},
      {"a fragment", url + "#top"},
      {"an empty fragment", url + "#"},
      {"the host in capitals", "https://" + upper_host + path},
      {"the scheme in capitals", "HTTPS://" + host + path},
      {"the path in lower case", "https://" + host + "/user/login"},
      {"a trailing slash added", url + "/"},
      {"the trailing slash dropped", guide_url.substr(0, guide_url.size() - 1)},
      {"user information", "https://operador@" + host + path},
      {"the table host as user information", "https://" + host + "@evil.example" + path},
      {"the default port written out", "https://" + host + ":443" + path},
      {"another port", "https://" + host + ":8443" + path},
      {"plain http", "http://" + host + path},
      {"a longer path", url + "X"},
      {"the table host as a prefix of another", "https://" + host + ".evil.example" + path},
      {"an escaped slash", "https://" + host + "/User%2FLogin"},
      {"surrounding blanks", " " + url + " "},
      {"no scheme", "//" + host + path},
      {"the key instead of the address", "dian-portal"},
      {"an address outside the table", "https://www.andesscd.com.co/"},
      {"nothing", ""},
  };
}

class RefusedAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(RefusedAddress, DoesNotOpen) { EXPECT_FALSE(is_official_link_url(GetParam().address)); }

INSTANTIATE_TEST_SUITE_P(OfficialLinkAddress, RefusedAddress, ::testing::ValuesIn(refused_cases()),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (auto& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace tendral::shell::links
