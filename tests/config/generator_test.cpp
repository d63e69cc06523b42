// The pieces of the build step that the fixture table cannot show on its own.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/embedded_assets.hpp"
#include "config/generator/table_source.hpp"
#include "config/generator/web_files.hpp"

namespace tendral::config::generator {
namespace {

// A page and the bodies of its inline scripts, in document order.
struct InlineCase {
  std::string name;
  std::string html;
  std::vector<std::string> scripts;
};
void PrintTo(const InlineCase& c, std::ostream* os) { *os << c.name; }

class InlineScripts : public testing::TestWithParam<InlineCase> {};

TEST_P(InlineScripts, AreTheElementsWithoutSrc) { EXPECT_EQ(inline_scripts(GetParam().html), GetParam().scripts); }

// A script with src contributes nothing, whether the value is quoted or not, but data-src must not
// be mistaken for it. A ">" inside a quoted attribute does not end the tag: in <script
// nonce="a>b">c()</script> the body is c(), not b">c(). Bodies keep their line breaks and blanks,
// because a policy hash covers the exact bytes. An empty element counts as one empty script.
INSTANTIATE_TEST_SUITE_P(
    Pages, InlineScripts,
    testing::Values(InlineCase{"none", "<p>x</p>", {}},
                    InlineCase{"external_only", "<script type=\"module\" src=\"/a.js\"></script>", {}},
                    InlineCase{"inline_kept_verbatim", "<script>\n  go();\n</script>", {"\n  go();\n"}},
                    InlineCase{"upper_case_tag", "<SCRIPT type=module>a()</SCRIPT>", {"a()"}},
                    InlineCase{"data_src_is_not_src", "<script data-src=\"x\">b()</script>", {"b()"}},
                    InlineCase{"quoted_angle_in_attribute", "<script nonce=\"a>b\">c()</script>", {"c()"}},
                    InlineCase{"unquoted_src", "<script src=/a.js></script><script>d()</script>", {"d()"}},
                    InlineCase{"not_a_script_tag", "<scripts>e()</scripts>", {}},
                    InlineCase{"empty_inline", "<script></script>", {""}}),
    [](const testing::TestParamInfo<InlineCase>& info) { return info.param.name; });

TEST(PolicyHashText, IsQuotedSha256InStandardBase64) {
  // SHA-256 of the empty input, and of "abc" (FIPS 180-2 test vector).
  EXPECT_EQ(sha256_source_expression(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(sha256_source_expression("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  // The digest's 32 bytes take 44 base64 characters; with 'sha256- in front (8) and the closing
  // quote (1) that makes 53.
  EXPECT_EQ(sha256_source_expression("abc").size(), 53u);
}

// A 32x32 32-bit icon whose top-left pixel is opaque red and bottom-left pixel
// half-transparent blue, stored as ICO bitmaps are: bottom row first, BGRA.
std::string tiny_ico() {
  // Appends the lowest width bytes of value, least significant first, as ICO files store numbers:
  // put(ico, 22, 4) writes 16 00 00 00 in hex.
  auto put = [](std::string& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  std::string ico;
  // The file header: a reserved zero, type 1 for an icon, and one image.
  put(ico, 0, 2);
  put(ico, 1, 2);
  put(ico, 1, 2);
  // Bitmap header 40, pixels 4096 and the one-bit mask 128 (32 rows of 4 bytes), 4264 in all.
  const std::uint32_t image_size = 40 + 32 * 32 * 4 + 32 * 4;
  // Width, height, colour count and a reserved byte. The braces build the string from a list of
  // characters, so the zeros are kept.
  ico += std::string{32, 32, 0, 0};
  put(ico, 1, 2);
  put(ico, 32, 2);
  put(ico, image_size, 4);
  // The image's offset: 6 bytes of file header plus 16 of directory entry.
  put(ico, 22, 4);
  // The bitmap header starts here with its own size. Its height is 64 for a 32-row icon because it
  // counts the colour rows and the mask rows together.
  put(ico, 40, 4);
  put(ico, 32, 4);
  put(ico, 64, 4);
  put(ico, 1, 2);
  put(ico, 32, 2);
  // The fields above fill 16 of the header's 40 bytes; these zeros are the rest.
  ico += std::string(24, '\0');
  std::string pixels(32 * 32 * 4, '\0');
  auto pixel = [&](int bottom_up_row, int column, std::string bgra) {
    pixels.replace(static_cast<std::size_t>((bottom_up_row * 32 + column) * 4), 4, bgra);
  };
  // Stored row 31 is the top row, since rows run from the bottom up. This is the red pixel, with
  // red in the third byte.
  pixel(31, 0, std::string{0, 0, '\xff', '\xff'});
  pixel(0, 0, std::string{'\xff', 0, 0, '\x80'});
  return ico + pixels + std::string(32 * 4, '\0');
}

// Checks both conversions at once: the rows are flipped and blue and red trade places. Stored row
// 31 with bytes 0, 0, 255, 255 is read back at row 0 as 255, 0, 0, 255, and the alpha 0x80 arrives
// as 128. The untouched pixel in the middle stays fully transparent.
TEST(WindowIcon, FirstIcoImageBecomesTopDownRgba) {
  auto rgba = first_icon_image_rgba(tiny_ico());
  ASSERT_TRUE(rgba.ok()) << rgba.error();
  auto at = [&](int row, int column) {
    std::size_t i = static_cast<std::size_t>((row * 32 + column) * 4);
    return std::vector<int>{(*rgba)[i], (*rgba)[i + 1], (*rgba)[i + 2], (*rgba)[i + 3]};
  };
  EXPECT_EQ(at(0, 0), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(at(31, 0), (std::vector<int>{0, 0, 255, 128}));
  EXPECT_EQ(at(15, 15), (std::vector<int>{0, 0, 0, 0}));
}

TEST(WindowIcon, RefusesWhatIsNotA32PixelBitmap) {
  EXPECT_FALSE(first_icon_image_rgba("not an icon").ok());
  std::string png_entry = tiny_ico();
  // Offset 22 is where the image begins, so this overwrites the bitmap header's size with a PNG
  // signature and leaves the directory intact.
  png_entry.replace(22, 4, "\x89PNG");
  EXPECT_FALSE(first_icon_image_rgba(png_entry).ok());
  // The pixels begin at byte 62, so a cut at 200 keeps 138 of their 4096 bytes.
  EXPECT_FALSE(first_icon_image_rgba(tiny_ico().substr(0, 200)).ok());
}

TEST(Compression, UsesALargeWindowStreamThatDecodesBack) {
  std::string text;
  // The remainders start over at i = 10007, after 48932 characters, so the second half of the text
  // largely repeats the first from that far back.
  for (int i = 0; i < 20000; ++i) text += std::to_string(i * 7919 % 10007) + ",";
  auto compressed = brotli_compress(text);
  ASSERT_TRUE(compressed.ok());
  EXPECT_LT(compressed->size(), text.size() / 2);
  const AssetEntry files[] = {{"/data.txt", *compressed}};
  EXPECT_EQ(lookup_asset(EmbeddedAssetTable{files, {}, {}}, "/data.txt"), text);
}

}  // namespace
}  // namespace tendral::config::generator
