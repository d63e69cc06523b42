/*
 * Fixes the exact bytes of the canonical JSON text and the hash computed for a payload, so that
 * equal content gives equal hashes. Inputs are mostly parsed from text, but some are built
 * directly as values where the parser would get in the way or cannot produce them. One worked
 * payload is followed through text and hash, and tables then cover structure, strings, integers
 * and doubles through a shared exact comparison. Numbers that are not finite must be refused by
 * both functions with the same message.
 */
#include "offline_store/canonical/canonical_json.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "offline_store/canonical/payload_hash.hpp"

namespace tendral::offline_store {
namespace {

using json::JsonValue;

// Also runs while the case tables are being built, where ASSERT macros cannot be used in a
// function returning a value. A failed parse is therefore recorded and a null value returned,
// rather than dereferencing an error.
JsonValue parsed(const std::string& text) {
  auto value = json::parse_json(text);
  EXPECT_TRUE(value.ok()) << value.error();
  return value.ok() ? *value : JsonValue();
}

TEST(PayloadHash, WorkedSalePayload) {
  const JsonValue payload = parsed(
      R"({ "total": 125, "lines": [ { "sku": "A-1", "qty": 2 } ], "note": "caja \"principal\"\n", )"
      R"("rate": 0.19, "ratio": 2.50, "big": 1e21, "zero": -0.0, "Zeta": true, "alpha": null })");

  // The text is checked before the hash, so a failure shows whether the layout or the hashing
  // changed. Here 2.50 becomes 2.5, -0.0 becomes 0 and Zeta sorts before alpha.
  auto text = canonical_json(payload);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text,
            R"({"Zeta":true,"alpha":null,"big":1e+21,"lines":[{"qty":2,"sku":"A-1"}],)"
            R"("note":"caja \"principal\"\n","rate":0.19,"ratio":2.5,"total":125,"zero":0})");

  auto hash = payload_hash_hex(payload);
  ASSERT_TRUE(hash.ok()) << hash.error();
  // Any change to a single byte of the canonical text changes this digest, so hashes already
  // computed for the same payload would no longer match.
  EXPECT_EQ(*hash, "7f8f2446d0584c110f30fe78bcd203100f99371020ccd60ac863aa585149f916");
}

TEST(PayloadHash, IsTheSameForEquivalentTexts) {
  // Key order, white space and 1.0 against 1 do not change the content.
  auto first = payload_hash_hex(parsed(R"({"a":1,"b":[1.0,{"y":2,"x":0.5}]})"));
  // Same content as the first text: 5e-1 is 0.5, and 2.0 and 1.0 stand for the integers 2 and 1.
  auto second = payload_hash_hex(parsed(" { \"b\" : [ 1 , { \"x\" : 5e-1 , \"y\" : 2.0 } ] , \"a\" : 1.0 } "));
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(*first, *second);
  // The counterpart: changing only x from 0.5 to 0.25 must change the hash.
  EXPECT_NE(*first, *payload_hash_hex(parsed(R"({"a":1,"b":[1.0,{"y":2,"x":0.25}]})")));
}

// Holds a value rather than JSON text, so a case can carry doubles and control characters without
// depending on how the parser reads them.
struct TextCase {
  std::string name;
  JsonValue value;
  std::string canonical;
};

// The suites using this type give no name generator, so their tests are numbered and this output
// is what identifies a failing case.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class CanonicalText : public testing::TestWithParam<TextCase> {};

TEST_P(CanonicalText, IsWrittenExactly) {
  auto text = canonical_json(GetParam().value);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, GetParam().canonical);
}

// Objects are sorted at every level while arrays keep their order. In the UTF-8 key case, U+FF41
// (ef bd 81) precedes U+1F600 (f0 9f 98 80). Sorting by UTF-16 units would reverse them, since the
// latter starts with the surrogate d83d.
INSTANTIATE_TEST_SUITE_P(
    Structure, CanonicalText,
    testing::Values(
        TextCase{"members_sorted_arrays_kept", parsed(R"({"b":[3,1,2],"a":"x"})"), R"({"a":"x","b":[3,1,2]})"},
        TextCase{"nested_objects_sorted", parsed(R"({"a":{"d":1,"c":[{}]}})"), R"({"a":{"c":[{}],"d":1}})"},
        TextCase{"empty_containers", parsed(R"([[],{}])"), "[[],{}]"},
        TextCase{"prefix_key_first_capitals_before_lower", parsed(R"({"ab":1,"a":2,"B":3,"":4})"),
                 R"({"":4,"B":3,"a":2,"ab":1})"},
        TextCase{"keys_in_utf8_byte_order", parsed("{\"\xef\xbd\x81\":1,\"\xf0\x9f\x98\x80\":2,\"z\":3}"),
                 "{\"z\":3,\"\xef\xbd\x81\":1,\"\xf0\x9f\x98\x80\":2}"},
        TextCase{"literals", parsed("[null,true,false]"), "[null,true,false]"}));

// Only quotes, backslashes and control characters below 0x20 are escaped, using the short form
// where one exists. The explicit length 3 keeps the leading NUL byte, which would otherwise end
// the string at once.
INSTANTIATE_TEST_SUITE_P(
    Strings, CanonicalText,
    testing::Values(
        TextCase{"short_escapes", JsonValue("\"\\\b\t\n\f\r"), R"("\"\\\b\t\n\f\r")"},
        TextCase{"other_controls_lower_hex", JsonValue(std::string("\x00\x0b\x1f", 3)), R"("\u0000\u000b\u001f")"},
        TextCase{"solidus_del_and_non_ascii_raw", JsonValue("/\x7f\xc3\xa9\xe2\x80\xa8\xf0\x9f\x98\x80"),
                 "\"/\x7f\xc3\xa9\xe2\x80\xa8\xf0\x9f\x98\x80\""},
        TextCase{"keys_escaped_too", parsed(R"({"tab\tkey":"a\"b"})"), R"({"tab\tkey":"a\"b"})"}));

// Integers up to 64 bits keep all their digits: 9007199254740993 is 2^53 + 1, which a double
// cannot hold. 18446744073709551617 is 2^64 + 1, so it is read as a double and written with the
// shortest digits that identify it, padded with zeros.
INSTANTIATE_TEST_SUITE_P(
    Integers, CanonicalText,
    testing::Values(
        TextCase{"beyond_2_53_keeps_every_digit", parsed("[9007199254740993,-9007199254740993]"),
                 "[9007199254740993,-9007199254740993]"},
        TextCase{"u64_max", parsed("18446744073709551615"), "18446744073709551615"},
        TextCase{"i64_min", parsed("-9223372036854775808"), "-9223372036854775808"},
        TextCase{"negative_zero_integer", parsed("-0"), "0"},
        TextCase{"beyond_u64_is_a_double", parsed("18446744073709551617"), "18446744073709552000"}));

// The ECMAScript layout on each side of its boundaries.
INSTANTIATE_TEST_SUITE_P(
    Doubles, CanonicalText,
    testing::Values(
        TextCase{"zero_of_either_sign", JsonValue::array({0.0, -0.0}), "[0,0]"},
        TextCase{"integral_double_as_integer", JsonValue::array({2.0, 100.0, -7.0}), "[2,100,-7]"},
        TextCase{"fraction", JsonValue::array({2.50, 0.19, -1.5, 0.1 + 0.2}), "[2.5,0.19,-1.5,0.30000000000000004]"},
        TextCase{"largest_plain", JsonValue::array({1e20, 123456789012345680000.0}),
                 "[100000000000000000000,123456789012345680000]"},
        TextCase{"exponent_from_1e21", JsonValue::array({1e21, 1.5e21, -1e21}), "[1e+21,1.5e+21,-1e+21]"},
        TextCase{"smallest_plain", JsonValue::array({0.000001, 0.0000012345}), "[0.000001,0.0000012345]"},
        TextCase{"exponent_below_1e_minus_6", JsonValue::array({1e-7, 1.5e-7, -1.234e-7}), "[1e-7,1.5e-7,-1.234e-7]"},
        TextCase{"extremes", JsonValue::array({5e-324, 1.7976931348623157e308}), "[5e-324,1.7976931348623157e+308]"},
        TextCase{"beyond_2_53_from_the_double", JsonValue(9007199254740993.0), "9007199254740992"}));

TEST(CanonicalJson, RefusesANonFiniteNumberAtAnyDepth) {
  const std::string refusal = "payload cannot contain a non-finite number";
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    // JSON text has no spelling for infinity or NaN, so a valid payload is parsed first and the
    // bad number is then put inside an object within an array.
    JsonValue payload = parsed(R"({"a":1,"lines":[{"qty":2},{"qty":0}]})");
    payload["lines"][1]["qty"] = bad;
    auto text = canonical_json(payload);
    ASSERT_FALSE(text.ok()) << *text;
    EXPECT_EQ(text.error(), refusal);
    // The hash must pass on the refusal rather than hash a partial text.
    auto hash = payload_hash_hex(payload);
    ASSERT_FALSE(hash.ok());
    EXPECT_EQ(hash.error(), refusal);
  }
}

}  // namespace
}  // namespace tendral::offline_store
