/*
 * Pins down how JSON text is read into values and written back, including which texts are refused
 * and with what kind of message. Results are checked for ok before their value or error is used.
 * Several tests parse a text and write the value again, so they cover the reader and the writer
 * together, while the refusal cases share one parameterized test. Unlike a canonical form, the
 * writer here keeps -0.0 and 1.0 as they are.
 */
#include "json/json_text.hpp"

#include <gtest/gtest.h>

namespace tendral::json {
namespace {

TEST(ParseJson, KeepsTheThreeNumberKinds) {
  auto value = parse_json(R"({"u":18446744073709551615,"i":-9223372036854775808,"f":1.5,"big":18446744073709551616})");
  ASSERT_TRUE(value.ok()) << value.error();
  EXPECT_TRUE((*value)["u"].is_number_unsigned());
  // is_number_integer also holds for unsigned values, so the second check is needed to prove the
  // signed kind.
  EXPECT_TRUE((*value)["i"].is_number_integer() && !(*value)["i"].is_number_unsigned());
  EXPECT_TRUE((*value)["f"].is_number_float());
  EXPECT_TRUE((*value)["big"].is_number_float()) << "beyond u64 is a float";
}

TEST(ParseJson, OrdersMembersByKeyBytes) {
  auto value = parse_json(R"({"b":1,"a":2,"\u00e9":3,"Z":4})");
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(*write_json(*value), "{\"Z\":4,\"a\":2,\"b\":1,\"\xc3\xa9\":3}");
}

struct RefusedText {
  std::string name;
  std::string text;
};

void PrintTo(const RefusedText& c, std::ostream* os) { *os << c.name; }

class ParseJsonRefuses : public testing::TestWithParam<RefusedText> {};

TEST_P(ParseJsonRefuses, WithAText) {
  auto value = parse_json(GetParam().text);
  ASSERT_FALSE(value.ok());
  EXPECT_FALSE(value.error().empty());
  // Callers get a message without the JSON library's exception prefix.
  EXPECT_EQ(value.error().find("[json.exception"), std::string::npos);
  // A message that quoted the invalid input bytes could not itself be written as JSON.
  EXPECT_TRUE(write_json_string(value.error()).ok()) << "the message itself must be writable as JSON";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseJsonRefuses,
    testing::Values(RefusedText{"invalid_utf8", "\"\xff\""}, RefusedText{"overlong_utf8", "\"\xc0\xaf\""},
                    RefusedText{"lone_high_surrogate", R"("\ud800")"},
                    RefusedText{"lone_low_surrogate", R"("\udc00x")"}, RefusedText{"trailing", "{} x"},
                    RefusedText{"empty", ""}, RefusedText{"truncated", "{\"a\":"}),
    [](const auto& info) { return info.param.name; });

TEST(ParseJson, RefusesDeepNestingWithoutCrashing) {
  // These are 1,048,576 open brackets with no closing ones. The exact message shows that depth is
  // reported, not the missing ends.
  const std::string megabyte(1 << 20, '[');
  auto value = parse_json(megabyte);
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.error(), "JSON nesting is deeper than 128 levels");
}

TEST(ParseJson, AcceptsNestingAtTheLimitAndIgnoresBracketsInStrings) {
  std::string at_limit = std::string(128, '[') + std::string(128, ']');
  EXPECT_TRUE(parse_json(at_limit).ok());
  EXPECT_FALSE(parse_json(std::string(129, '[') + std::string(129, ']')).ok());
  // The 500 brackets and the escaped quote after them are string content, so the real depth is 1.
  std::string in_string = "[\"" + std::string(500, '[') + "\\\"\"]";
  EXPECT_TRUE(parse_json(in_string).ok());
}

TEST(WriteJson, EscapesExactlyAsStated) {
  // The literal is split after \x01 because the d would otherwise be read as another hex digit.
  auto written = write_json_string("l\nt\tq\"b\\c\x01" "d\x7f/\xc3\xa9\x1f\b\f\r");
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(*written, "\"l\\nt\\tq\\\"b\\\\c\\u0001d\x7f/\xc3\xa9\\u001f\\b\\f\\r\"");
}

TEST(WriteJson, WritesNumbersCompactly) {
  auto value = parse_json(R"([0,-1,18446744073709551615,0.1,1e21,-0.0, 1.0])");
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(*write_json(*value), "[0,-1,18446744073709551615,0.1,1e+21,-0.0,1.0]");
}

}  // namespace
}  // namespace tendral::json
