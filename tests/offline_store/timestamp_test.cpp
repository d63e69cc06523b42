// The store's timestamp form and its RFC 3339 reader.

#include <gtest/gtest.h>

#include "offline_store/timestamp.hpp"

namespace tendral::offline_store {
namespace {

// Checks the path between RFC 3339 text and the store's own timestamp text. A parameterised case
// goes through parse_rfc3339, and an accepted one continues through format_rfc3339, so the
// expected instant can be written as text; an empty expected text marks a case that must be
// refused. The StoreTimeForm tests leave the reader out and build instants by hand from whole
// seconds and nanoseconds.
struct ParseCase {
  std::string text;
  std::string stored;  // the instant in the store's form, or "" when refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; a failure then names the input text.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class Rfc3339Reader : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Rfc3339Reader, ReadsTheInstantOrRefuses) {
  auto parsed = parse_rfc3339(GetParam().text);
  if (GetParam().stored.empty()) {
    EXPECT_EQ(parsed ? "<accepted>" : parsed.error(), "timestamp must use RFC 3339 format");
  } else {
    // Must stop the test on a refusal, because the next line dereferences the result.
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(format_rfc3339(*parsed), GetParam().stored);
  }
}

// Offsets are folded into UTC, across a year end too: 23:30:00.5 at -01:00 on 31 December becomes
// 00:30:00.500 on 1 January. A tenth fraction digit is accepted but does not reach the result, and
// second 60 rolls over into the next minute.
INSTANTIATE_TEST_SUITE_P(
    Accepted, Rfc3339Reader,
    ::testing::Values(ParseCase{"2024-05-01T10:00:00-05:00", "2024-05-01T15:00:00+00:00"},
                      ParseCase{"2024-05-01T10:00:00Z", "2024-05-01T10:00:00+00:00"},
                      ParseCase{"2024-05-01t10:00:00z", "2024-05-01T10:00:00+00:00"},
                      ParseCase{"2024-05-01 10:00:00+00:00", "2024-05-01T10:00:00+00:00"},
                      ParseCase{"2024-12-31T23:30:00.5-01:00", "2025-01-01T00:30:00.500+00:00"},
                      ParseCase{"2024-02-29T00:00:00.000001+05:30", "2024-02-28T18:30:00.000001+00:00"},
                      ParseCase{"2024-05-01T10:00:00.123456789Z", "2024-05-01T10:00:00.123456789+00:00"},
                      ParseCase{"2024-05-01T10:00:00.1234567891Z", "2024-05-01T10:00:00.123456789+00:00"},
                      ParseCase{"2024-05-01T10:00:00.000Z", "2024-05-01T10:00:00+00:00"},
                      ParseCase{"1969-12-31T23:59:59.250Z", "1969-12-31T23:59:59.250+00:00"},
                      ParseCase{"2016-12-31T23:59:60Z", "2017-01-01T00:00:00+00:00"}));

INSTANTIATE_TEST_SUITE_P(Refused, Rfc3339Reader,
                         ::testing::Values(ParseCase{"2024-05-01", ""}, ParseCase{"2024-05-01T10:00:00", ""},
                                           ParseCase{"2024-05-01T10:00Z", ""}, ParseCase{"2024-5-01T10:00:00Z", ""},
                                           ParseCase{"2024-02-30T10:00:00Z", ""},
                                           ParseCase{"2023-02-29T10:00:00Z", ""}, ParseCase{"2024-13-01T10:00:00Z", ""},
                                           ParseCase{"2024-05-01T24:00:00Z", ""},
                                           ParseCase{"2024-05-01T10:00:00.Z", ""},
                                           ParseCase{"2024-05-01T10:00:00+0500", ""},
                                           ParseCase{"2024-05-01T10:00:00+05:00 ", ""},
                                           ParseCase{" 2024-05-01T10:00:00Z", ""},
                                           ParseCase{"2024-05-01X10:00:00Z", ""}, ParseCase{"", ""}));

// The shortest group of three digits that holds the value is used: 250'000 ns is .000250, while
// 500 ns needs all nine digits. The last two instants are the ends of the four-digit year range.
TEST(StoreTimeForm, FractionHasThreeSixOrNineDigitsOnlyWhenNotZero) {
  const std::int64_t second = 1714557600;  // 2024-05-01T10:00:00Z
  EXPECT_EQ(format_rfc3339({second, 0}), "2024-05-01T10:00:00+00:00");
  EXPECT_EQ(format_rfc3339({second, 250'000'000}), "2024-05-01T10:00:00.250+00:00");
  EXPECT_EQ(format_rfc3339({second, 250'000}), "2024-05-01T10:00:00.000250+00:00");
  EXPECT_EQ(format_rfc3339({second, 500}), "2024-05-01T10:00:00.000000500+00:00");
  EXPECT_EQ(format_rfc3339({253402300799, 0}), "9999-12-31T23:59:59+00:00");
  EXPECT_EQ(format_rfc3339({-62167219200, 0}), "0000-01-01T00:00:00+00:00");
}

// Holds although the fraction varies in length: after equal seconds, "+" of the offset sorts
// before "." of a fraction, so 10:00:00+00:00 comes before 10:00:00.000000500+00:00.
TEST(StoreTimeForm, TextOrderIsTimeOrder) {
  const std::int64_t second = 1714557600;
  const std::vector<Instant> ascending = {{second, 0},           {second, 500},         {second, 250'000},
                                          {second, 250'000'001}, {second, 250'100'000}, {second + 1, 0}};
  for (std::size_t i = 1; i < ascending.size(); ++i) {
    EXPECT_LT(format_rfc3339(ascending[i - 1]), format_rfc3339(ascending[i])) << i;
  }
}

}  // namespace
}  // namespace tendral::offline_store
