// The field rules at their byte limits: multi-byte characters, C1 controls,
// and white space that is trimmed for the test only.

#include <gtest/gtest.h>

#include "offline_store/field_rules.hpp"

namespace tendral::offline_store {
namespace {

// Appends rather than `+`: GCC 12 at -O3 warns falsely (-Wrestrict) on a
// literal added before a string.
std::string concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

// The count is of parts, not bytes: 42 times the euro sign gives 126 bytes.
std::string repeat(const std::string& part, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

const std::string three_byte = "\xe2\x82\xac";  // U+20AC, the euro sign
const std::string next_line = "\xc2\x85";       // U+0085, a C1 control and white space
const std::string c1_control = "\xc2\x9f";      // U+009F
const std::string no_break_space = "\xc2\xa0";  // U+00A0, white space but not control
// U+3000, white space that takes three bytes.
const std::string ideographic_space = "\xe3\x80\x80";

// Shared by the scope, aggregate key and cache key suites. The name becomes the test's suffix, so
// it must be unique within its suite and hold only letters, digits and underscores.
struct RuleCase {
  std::string name;
  std::string value;
  std::string failure;  // "" when the rule passes
};

// googletest calls this when it describes a parameter; the name stays readable where a value may
// be 180 repeated letters.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Maps success to the empty string, so that one comparison covers the cases that pass and those
// that fail.
std::string failure_text(const Status& status) { return status ? "" : status.error(); }

class ScopeFieldRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ScopeFieldRule, TestsTheTrimmedBytes) {
  EXPECT_EQ(failure_text(validate_scope_field(GetParam().value, "tenantId")), GetParam().failure);
}

// The field name in the message is the one that the test passes to validate_scope_field; the two
// must stay the same.
const std::string scope_length = "tenantId must contain between 1 and 128 characters";
const std::string scope_control = "tenantId cannot contain control characters";

// The limit counts bytes: 43 euro signs are 129 bytes and fail, though they are 43 characters.
// White space at the ends goes first, so a blank value fails on length and a final U+0085 is
// accepted, while U+009F, which is not white space, stays and is refused. The literal after \x7f
// is split because "\x7f1" would read the 1 as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScopeFieldRule,
    ::testing::Values(RuleCase{"ascii_128", repeat("a", 128), ""}, RuleCase{"ascii_129", repeat("a", 129), scope_length},
                      RuleCase{"three_byte_42_is_126_bytes", repeat(three_byte, 42), ""},
                      RuleCase{"three_byte_43_is_129_bytes", repeat(three_byte, 43), scope_length},
                      RuleCase{"empty", "", scope_length}, RuleCase{"only_spaces", "   ", scope_length},
                      RuleCase{"only_unicode_white_space", no_break_space + ideographic_space + next_line, scope_length},
                      RuleCase{"spaces_around_not_counted", concat({" ", repeat("a", 128), "\t"}), ""},
                      RuleCase{"tab_inside", "t\t1", scope_control}, RuleCase{"tab_at_end", "t1\t", ""},
                      RuleCase{"next_line_at_end", concat({"t1", next_line}), ""},
                      RuleCase{"next_line_inside", concat({"t", next_line, "1"}), scope_control},
                      RuleCase{"c1_control_at_end", concat({"t1", c1_control}), scope_control},
                      RuleCase{"delete_character", "t\x7f" "1", scope_control},
                      RuleCase{"no_break_space_inside", concat({"t", no_break_space, "1"}), ""}),
    [](const auto& info) { return info.param.name; });

struct LoginCase {
  std::string name;
  std::string value;
  std::string result;  // the kept login, or the failure text
};

void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

class LoginRule : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginRule, KeepsTheTrimmedLowerCaseLogin) {
  auto login = validate_login_identifier(GetParam().value);
  // The rule returns the login it keeps, so the same comparison checks the rewritten text or the
  // failure.
  EXPECT_EQ(login ? *login : login.error(), GetParam().result);
}

const std::string login_length = "loginIdentifier must contain between 2 and 254 characters";

// Trimming and lowering both come before the length test. " A " is left with one byte and fails
// the minimum of 2; 127 times U+0130 is 254 bytes as typed but 381 once lowered, and fails the
// maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRule,
    ::testing::Values(
        LoginCase{"trimmed_and_lowered", " Ana.Perez ", "ana.perez"},
        LoginCase{"full_unicode_mapping", "\xc3\x89LODIE@EXAMPLE.CO", "\xc3\xa9lodie@example.co"},
        // U+0130 lowers to "i" + U+0307 under the default (not Turkish) mapping: 2 bytes become 3.
        LoginCase{"dotted_capital_i_grows", "\xc4\xb0x", "i\xcc\x87x"},
        LoginCase{"one_letter", " A ", login_length}, LoginCase{"max_254", repeat("a", 254), repeat("a", 254)},
        LoginCase{"over_254", repeat("a", 255), login_length},
        LoginCase{"length_counted_after_lowering", repeat("\xc4\xb0", 127), login_length},
        LoginCase{"control_inside", "ana\x01perez", "loginIdentifier cannot contain control characters"}),
    [](const auto& info) { return info.param.name; });

class AggregateKeyRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AggregateKeyRule, TestsTheTrimmedBytes) {
  EXPECT_EQ(failure_text(validate_aggregate_key(GetParam().value)), GetParam().failure);
}

const std::string key_length = "aggregateKey must contain between 3 and 180 characters";

// Here too the bytes are counted after trimming: "  s1  " is left with two and fails, 60 euro
// signs make exactly 180 and pass, and 61 make 183 and fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, AggregateKeyRule,
    ::testing::Values(RuleCase{"three_bytes", "s:1", ""}, RuleCase{"two_bytes_padded", "  s1  ", key_length},
                      RuleCase{"max_180", repeat("k", 180), ""}, RuleCase{"over_180", repeat("k", 181), key_length},
                      RuleCase{"sixty_three_byte_chars", repeat(three_byte, 60), ""},
                      RuleCase{"sixty_one_three_byte_chars", repeat(three_byte, 61), key_length},
                      RuleCase{"c1_inside", concat({"sale", c1_control, "1"}),
                               "aggregateKey cannot contain control characters"}),
    [](const auto& info) { return info.param.name; });

class CacheKeyRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CacheKeyRule, TestsTheUntrimmedBytes) {
  EXPECT_EQ(failure_text(validate_cache_key(GetParam().value)), GetParam().failure);
}

// Nothing is trimmed for this rule, so a newline or U+0085 at the end is refused, where the scope
// rule would drop U+0085 and accept the rest. Length and control characters share one message.
INSTANTIATE_TEST_SUITE_P(Cases, CacheKeyRule,
                         ::testing::Values(RuleCase{"space_and_two_letters", " ab", ""},
                                           RuleCase{"one_byte", "a", "invalid cache key"},
                                           RuleCase{"max_180", repeat("c", 180), ""},
                                           RuleCase{"over_180", repeat("c", 181), "invalid cache key"},
                                           RuleCase{"next_line_at_end", concat({"ab", next_line}), "invalid cache key"},
                                           RuleCase{"newline_at_end", "ab\n", "invalid cache key"}),
                         [](const auto& info) { return info.param.name; });

TEST(PayloadObjectRule, SizeIsTestedOnTheCompactTextBeforeTheType) {
  // {"a":"..."} is 8 bytes around the string.
  const json::JsonValue exactly_limit = {{"a", std::string(max_payload_bytes - 8, 'x')}};
  // On success the rule returns the compact text itself, so its size can be compared with the
  // limit, which is inclusive.
  auto written = validate_payload_object(exactly_limit);
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(written->size(), max_payload_bytes);

  // One character more than above, so the compact text is a single byte over the limit.
  const json::JsonValue over_limit = {{"a", std::string(max_payload_bytes - 7, 'x')}};
  EXPECT_EQ(validate_payload_object(over_limit).error(), "JSON payload exceeds the 1 MiB local limit");
  // This value breaks both rules, being too large and not an object. The size message shows which
  // test runs first; the small array and the plain string below get as far as the type test.
  const json::JsonValue big_array = json::JsonValue::array({std::string(max_payload_bytes, 'x')});
  EXPECT_EQ(validate_payload_object(big_array).error(), "JSON payload exceeds the 1 MiB local limit");
  EXPECT_EQ(validate_payload_object(json::JsonValue::array({1, 2})).error(), "JSON payload must be an object");
  EXPECT_EQ(validate_payload_object(json::JsonValue("text")).error(), "JSON payload must be an object");
}

TEST(PayloadObjectRule, WhiteSpaceOfTheReceivedTextDoesNotCount) {
  auto parsed = json::parse_json("{ \"b\" : 1 ,\n  \"a\" : [ 1 , 2 ] }");
  ASSERT_TRUE(parsed);
  // The limit applies to this rewritten text, with its keys in sorted order and no white space
  // between tokens, and not to the text as it was received.
  EXPECT_EQ(validate_payload_object(*parsed).value(), "{\"a\":[1,2],\"b\":1}");
}

// 700 euro signs are 2100 bytes, over the limit of 2000 although only 700 characters. Text of
// white space alone is refused, but white space around other text is allowed.
TEST(ReportTextRule, CountsBytesOfTheUntrimmedText) {
  EXPECT_TRUE(is_valid_report_text(repeat("e", 2000)));
  EXPECT_FALSE(is_valid_report_text(repeat("e", 2001)));
  EXPECT_FALSE(is_valid_report_text(repeat(three_byte, 700)));
  EXPECT_FALSE(is_valid_report_text("  \t "));
  EXPECT_TRUE(is_valid_report_text("  timeout  "));
}

TEST(UnlockSecretRule, NeedsSixBytes) {
  EXPECT_EQ(validate_unlock_secret("12345").error(), "offline unlock secret must contain at least 6 characters");
  EXPECT_TRUE(validate_unlock_secret("123456"));
  // Two euro signs make six bytes and pass, so the minimum counts bytes although the message
  // speaks of characters.
  EXPECT_TRUE(validate_unlock_secret(three_byte + three_byte));
}

}  // namespace
}  // namespace tendral::offline_store
