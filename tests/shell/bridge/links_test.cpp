// The official links and printing, over a recording platform.

#include <gtest/gtest.h>

#include "shell/links/link_and_print_commands.hpp"
#include "shell/links/official_link_table.hpp"
#include "bridge_fixture.hpp"

namespace tendral::shell::links {
namespace {

using shell::testing::RecordingPlatform;
using shell::testing::json_of;

struct LinkCase {
  const char* key;
  std::size_t url_length;
};
// GoogleTest finds this by argument-dependent lookup and prints the key in failure messages, in
// place of the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.key; }

// The full lengths of this build's addresses, with the default hosts.
const LinkCase link_cases[] = {
    {"dian-guide", 134},        {"dian-portal", 48},
    {"dian-requirements", 111}, {"andes-certificate", 44},
    {"dian-production-portal", 44}, {"dian-current-requirements", 106},
};

class OfficialLinkUrl : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OfficialLinkUrl, IsAnHttpsAddressOfItsFullLength) {
  auto url = official_link_url(GetParam().key);
  ASSERT_TRUE(url.has_value());
  EXPECT_TRUE(url->starts_with("https://")) << *url;
  // The length catches a cut or altered address without repeating it here. For `dian-portal`, 8
  // for the scheme, 29 for the host and 11 for `/User/Login` make 48.
  EXPECT_EQ(url->size(), GetParam().url_length) << *url;
}

INSTANTIATE_TEST_SUITE_P(Links, OfficialLinkUrl, ::testing::ValuesIn(link_cases),
                         [](const auto& info) {
                           std::string name = info.param.key;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so `dian-guide` runs as `dian_guide`.
                           for (auto& c : name) if (c == '-') c = '_';
                           return name;
                         });

TEST(OfficialLinks, TableHoldsExactlyTheSixKeys) {
  // The parameterised test finds every listed key, so equal sizes mean that the table has no entry
  // without a length check.
  EXPECT_EQ(official_link_table.size(), std::size(link_cases));
  EXPECT_EQ(official_link_url("dian-portal"), "https://catalogo-vpfe-hab.dian.gov.co/User/Login");
  // The lookup takes keys only: even an address that the table itself holds is refused when passed
  // as the key.
  EXPECT_FALSE(official_link_url("https://catalogo-vpfe-hab.dian.gov.co/User/Login").has_value());
}

TEST(OfficialLinks, BrowserThatCannotStartGivesItsTextWithoutTheDetail) {
  RecordingPlatform platform;
  platform.open_failure = "gio: no handler for https";
  auto opened = desktop_open_official_link(platform, json_of(R"({"linkKey":"andes-certificate"})"));
  ASSERT_FALSE(opened.ok());
  // The text in `open_failure` must not reach the caller. The print command differs: it appends
  // the platform's text to its own.
  EXPECT_EQ(opened.error(), "No pudimos abrir el navegador predeterminado.");
}

TEST(PrintInventoryTicket, PrintsTheMainWindow) {
  RecordingPlatform platform;
  auto printed = desktop_print_inventory_ticket(platform);
  ASSERT_TRUE(printed.ok()) << printed.error();
  // Success carries no data, so the command answers the JSON text `null`.
  EXPECT_EQ(*printed, "null");
  EXPECT_EQ(platform.printed, std::vector<std::string>{"main"});
}

TEST(PrintInventoryTicket, MissingWindowAndFailedRequestGiveTheirTexts) {
  RecordingPlatform without_window;
  without_window.main_window = false;
  auto missing = desktop_print_inventory_ticket(without_window);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "No encontramos la ventana principal para imprimir.");
  // The platform records a label even when printing fails, so an empty list means that the window
  // check stopped the command before any print request.
  EXPECT_TRUE(without_window.printed.empty());

  RecordingPlatform failing;
  failing.print_failure = "the web view is gone";
  auto failed = desktop_print_inventory_ticket(failing);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "No pudimos abrir la impresión: the web view is gone");
}

}  // namespace
}  // namespace tendral::shell::links
