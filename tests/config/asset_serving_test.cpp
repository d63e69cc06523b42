// Which file answers a request path, and which headers go with it.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "config/asset_serving.hpp"
#include "config/embedded_asset_table.hpp"

namespace tendral::config {
namespace {

constexpr std::string_view origin = "tendral://localhost";

const ContentSecurityPolicy policy{{"default-src", "'self'"}, {"script-src", "'self'"}};

// Gives the first header whose name matches exactly, letter case included. The text "(absent)"
// stands for a missing header, so a missing one stays distinct from one with an empty value.
std::string header(const AssetResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return "(absent)";
}

// A request path with the table key and content type expected for it. served_key differs from path
// wherever decoding or a fallback took part.
struct PathCase {
  std::string name;
  std::string path;
  std::string served_key;
  std::string content_type;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ServedPath : public testing::TestWithParam<PathCase> {};

// The status is 200 in each case, even where no file matches, because the entry page then answers.
// That is why the key is checked and not just the status.
TEST_P(ServedPath, IsAnsweredByTheExpectedFile) {
  const PathCase& c = GetParam();
  AssetResponse response = serve_asset(embedded_asset_table, policy, origin, c.path);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.key, c.served_key);
  EXPECT_EQ(response.content_type, c.content_type);
  EXPECT_EQ(header(response, "Access-Control-Allow-Origin"), origin);
  // The policy header must be there for pages and missing for other files; comparing the two
  // booleans checks both directions.
  bool html = c.served_key.ends_with(".html");
  EXPECT_EQ(header(response, "Content-Security-Policy") != "(absent)", html);
}

const std::string html = "text/html; charset=utf-8";
const std::string script = "text/javascript; charset=utf-8";

// A path that names no file is tried with ".html" and with "/index.html", so /about gives
// /about.html and /docs gives /docs/index.html; if nothing fits, /index.html answers. Escapes are
// decoded before the lookup: %61 is "a", and %2f becomes a separator like any other. Dots are kept
// as they are, so /docs/../assets/app.js matches no key and ends at the entry page instead of
// reaching the script.
INSTANTIATE_TEST_SUITE_P(
    Paths, ServedPath,
    testing::Values(
        PathCase{"root", "/", "/index.html", html}, PathCase{"empty", "", "/index.html", html},
        PathCase{"route_without_file", "/setup", "/index.html", html},
        PathCase{"trailing_slash_folder_without_index", "/assets/", "/index.html", html},
        PathCase{"script", "/assets/app.js", "/assets/app.js", script},
        PathCase{"module_script", "/assets/Worker.mjs", "/assets/Worker.mjs", script},
        PathCase{"query_and_fragment_ignored", "/assets/app.js?v=1#top", "/assets/app.js", script},
        PathCase{"percent_escape_decoded", "/assets/%61pp.js", "/assets/app.js", script},
        PathCase{"escaped_blank", "/a%20b.txt", "/a b.txt", "text/plain; charset=utf-8"},
        PathCase{"folder_letter_case_differs", "/ASSETS/app.js", "/index.html", html},
        PathCase{"backslash_separates", "/assets\\app.js", "/assets/app.js", script},
        PathCase{"html_appended", "/about", "/about.html", html},
        PathCase{"folder_index_appended", "/docs", "/docs/index.html", html},
        PathCase{"folder_index_with_slash", "/docs/", "/docs/index.html", html},
        PathCase{"dot_dot_not_resolved", "/docs/../assets/app.js", "/index.html", html},
        PathCase{"escaped_dot_dot_not_resolved", "/docs/%2e%2e/assets/app.js", "/index.html", html},
        PathCase{"dot_not_resolved", "/./assets/app.js", "/index.html", html},
        PathCase{"escaped_slash_joins_components", "/assets%2fapp.js", "/assets/app.js", script},
        PathCase{"font", "/fonts/face.woff2", "/fonts/face.woff2", "font/woff2"},
        PathCase{"invalid_escape_kept", "/assets/%zzapp.js", "/index.html", html}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// These keys are formed from the path alone, without a table. Dots survive both plain and as %2E,
// which leaves the exact lookup to miss them.
TEST(AssetKey, IsFormedWithoutResolvingDotsAndWithBadUtf8Replaced) {
  EXPECT_EQ(asset_key_for_path("/a/../b"), "/a/../b");
  EXPECT_EQ(asset_key_for_path("/%2E%2E/etc/passwd"), "/../etc/passwd");
  EXPECT_EQ(asset_key_for_path("/caf%C3%A9"), "/caf\xC3\xA9");
  // The byte FF cannot occur in UTF-8 and becomes U+FFFD, encoded as EF BF BD. The literal is
  // split because the "b" of "byte" would otherwise be read as another digit of the \xBD escape.
  EXPECT_EQ(asset_key_for_path("/bad%FFbyte"), "/bad\xEF\xBF\xBD" "byte");
  // E2 82 is the start of a three-byte character that was cut off; both bytes together give one
  // replacement, not two.
  EXPECT_EQ(asset_key_for_path("/cut%E2%82"), "/cut\xEF\xBF\xBD");
  EXPECT_EQ(asset_key_for_path("//"), "/");
}

// The first two hashes are those of the script files, the third that of the inline script in
// /index.html. Changing one of these fixture scripts changes its hash here and in the table test.
// The search is for substrings, so the order of the directives is left open.
TEST(PagePolicy, CarriesTheTableHashesInScriptSrcAfterSelf) {
  AssetResponse response = serve_asset(embedded_asset_table, policy, origin, "/");
  std::string text = header(response, "Content-Security-Policy");
  EXPECT_NE(text.find("default-src 'self'"), std::string::npos) << text;
  EXPECT_NE(text.find("script-src 'self' 'sha256-ogmL2SsQv4uBbSS3VWsc6MSah50TBIkGXvEFHBfgQvY=' "
                      "'sha256-unEbPsuZCd+zJquYBusIGdl6OochlZgBiR9k60RMZV0=' "
                      "'sha256-DwqCCwuGrUEakwAxEO45bEUUaZXG2JK2oBSHshmRaPk='"),
            std::string::npos)
      << text;
}

// Three cases: a directive without 'self' gets it ahead of the hash, a directive that is missing
// is created with 'self' and the hash, and without hashes the policy comes out unchanged.
TEST(PagePolicy, AddsSelfBeforeHashesWhereTheDirectiveLacksIt) {
  const std::vector<PolicyHash> hashes{{PolicyHashKind::script, "'sha256-a='"}, {PolicyHashKind::style, "'sha256-b='"}};
  std::string text = policy_with_hashes({{"script-src", "https://cdn.example"}}, hashes);
  EXPECT_NE(text.find("script-src https://cdn.example 'self' 'sha256-a='"), std::string::npos) << text;
  EXPECT_NE(text.find("style-src 'self' 'sha256-b='"), std::string::npos) << text;
  EXPECT_EQ(policy_with_hashes({{"img-src", "'self'"}}, {}), "img-src 'self'");
}

// A stand-in table for what the fixture cannot hold: a damaged stream, a missing entry page.
constexpr AssetEntry damaged_files[] = {{"/index.html", "\x1b\x03\x00\x00not brotli"}, {"/x.js", "garbage"}};

// /x.js cannot be decompressed and counts as missing, so the entry page is tried; that is damaged
// too, and 500 is left. The body names the file that was asked for, without its leading slash or
// query: "/x.js?q" gives x.js, and "/" gives index.html.
TEST(BrokenTable, ADamagedStreamIsTreatedAsAbsentAndNoEntryPageGives500) {
  EmbeddedAssetTable table{damaged_files, {}, {}};
  EXPECT_FALSE(lookup_asset(table, "/x.js"));
  AssetResponse response = serve_asset(table, policy, origin, "/x.js?q");
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, "asset not found: x.js");
  EXPECT_EQ(serve_asset(table, policy, origin, "/").body, "asset not found: index.html");
}

}  // namespace
}  // namespace tendral::config
