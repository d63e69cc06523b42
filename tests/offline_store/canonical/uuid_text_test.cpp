/*
 * Defines which spellings of a UUID count as valid text: 32 plain hex digits, the hyphenated
 * 8-4-4-4-12 form, that form in braces, or that form after urn:uuid:. Two parameterized suites
 * share one case type and feed the same predicate, one expecting true and the other false. A
 * change to the accepted forms has to be reflected in both tables.
 */
#include "offline_store/canonical/uuid_text.hpp"

#include <string>

#include <gtest/gtest.h>

namespace tendral::offline_store {
namespace {

struct UuidCase {
  std::string name;
  std::string text;
};

// Neither suite names its tests, so the case name printed here tells which spelling failed.
void PrintTo(const UuidCase& c, std::ostream* os) { *os << c.name; }

class AcceptedUuidText : public testing::TestWithParam<UuidCase> {};

TEST_P(AcceptedUuidText, IsValid) { EXPECT_TRUE(is_uuid_text(GetParam().text)); }

// Letter case of the digits does not matter, and version and variant are not checked: the version
// 1 case has 3 as its variant digit, outside the usual 8 to b, and nil is all zeros.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedUuidText,
    testing::Values(UuidCase{"plain_32", "0f8fad5bd9cb469fa16570867728950e"},
                    UuidCase{"hyphenated", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                    UuidCase{"upper_and_mixed_case", "0F8FAD5B-d9cb-469F-A165-70867728950E"},
                    UuidCase{"braced", "{0f8fad5b-d9cb-469f-a165-70867728950e}"},
                    UuidCase{"urn", "urn:uuid:0f8fad5b-d9cb-469f-a165-70867728950e"},
                    UuidCase{"version_1_and_any_variant", "c232ab00-9414-11ec-3c01-0242ac130003"},
                    UuidCase{"nil", "00000000-0000-0000-0000-000000000000"}));

class RefusedUuidText : public testing::TestWithParam<UuidCase> {};

TEST_P(RefusedUuidText, IsInvalid) { EXPECT_FALSE(is_uuid_text(GetParam().text)); }

// Length alone is not enough: the misplaced hyphen case still has 36 characters and four hyphens,
// but groups them 9-3-4-4-12. Braces and the urn prefix require the hyphenated form and cannot be
// combined, and the prefix must be lower case. The leading plus sign guards against number parsing
// that would accept a sign in place of a digit.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusedUuidText,
    testing::Values(UuidCase{"word", "abc"}, UuidCase{"empty", ""},
                    UuidCase{"plain_31", "0f8fad5bd9cb469fa16570867728950"},
                    UuidCase{"plain_33", "0f8fad5bd9cb469fa16570867728950e0"},
                    UuidCase{"non_hex_digit", "0f8fad5b-d9cb-469f-a165-70867728950g"},
                    UuidCase{"hyphen_misplaced", "0f8fad5bd-9cb-469f-a165-70867728950e"},
                    UuidCase{"hyphens_in_plain_length", "0f8fad5b-d9cb469fa16570867728950e"},
                    UuidCase{"surrounding_space", " 0f8fad5b-d9cb-469f-a165-70867728950e"},
                    UuidCase{"open_brace_only", "{0f8fad5b-d9cb-469f-a165-70867728950e"},
                    UuidCase{"braced_plain", "{0f8fad5bd9cb469fa16570867728950e}"},
                    UuidCase{"urn_upper_case_prefix", "URN:UUID:0f8fad5b-d9cb-469f-a165-70867728950e"},
                    UuidCase{"urn_plain", "urn:uuid:0f8fad5bd9cb469fa16570867728950e"},
                    UuidCase{"urn_braced", "urn:uuid:{0f8fad5b-d9cb-469f-a165-70867728950e}"},
                    UuidCase{"sign_as_digit", "+f8fad5b-d9cb-469f-a165-70867728950e"}));

}  // namespace
}  // namespace tendral::offline_store
