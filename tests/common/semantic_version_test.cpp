/*
 * Tests parse_semantic_version and is_newer, the pair that decides whether the updater offers a
 * version. One table of version pairs fixes the order, and two further tests fix how a text is
 * split into parts and which texts are refused.
 */
#include "common/semantic_version.hpp"

#include <gtest/gtest.h>

namespace tendral {
namespace {

struct OrderCase {
  std::string name;
  std::string candidate;
  std::string running;
  bool newer;
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class NewerThan : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NewerThan, FollowsSemverPrecedence) {
  const auto& c = GetParam();
  auto candidate = parse_semantic_version(c.candidate);
  auto running = parse_semantic_version(c.running);
  // Both results are dereferenced below, so a failed parse has to end the test here.
  ASSERT_TRUE(candidate) << candidate.error();
  ASSERT_TRUE(running) << running.error();
  EXPECT_EQ(is_newer(*candidate, *running), c.newer);
}

// Each row asks whether the second text (candidate) is newer than the third (running). In
// numbers_not_text, 100 beats 27 as a number, though as text "100" would sort before "27".
// Likewise rc.10 beats rc.9. A pre-release ranks below its own release but above an earlier one,
// and build metadata changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Versions, NewerThan,
    ::testing::Values(OrderCase{"next_patch", "0.27.94", "0.27.93", true},
                      OrderCase{"same", "0.27.93", "0.27.93", false},
                      OrderCase{"older_patch", "0.27.92", "0.27.93", false},
                      OrderCase{"minor_beats_patch", "0.28.0", "0.27.93", true},
                      OrderCase{"numbers_not_text", "0.100.0", "0.27.93", true},
                      OrderCase{"older_minor_higher_patch", "0.9.999", "0.27.93", false},
                      OrderCase{"major", "1.0.0", "0.27.93", true},
                      OrderCase{"pre_release_below_its_release", "0.27.93-rc.1", "0.27.93", false},
                      OrderCase{"release_above_its_pre_release", "0.27.93", "0.27.93-rc.1", true},
                      OrderCase{"next_pre_release", "0.28.0-beta.1", "0.27.93", true},
                      OrderCase{"numeric_identifiers_as_numbers", "1.0.0-rc.10", "1.0.0-rc.9", true},
                      OrderCase{"numeric_below_alphanumeric", "1.0.0-alpha.beta", "1.0.0-alpha.1", true},
                      OrderCase{"longer_pre_release_higher", "1.0.0-alpha.1", "1.0.0-alpha", true},
                      OrderCase{"build_metadata_ignored", "0.27.93+build.7", "0.27.93", false}),
    [](const auto& info) { return info.param.name; });

// Only the first hyphen opens the pre-release part; the one in "1-x" belongs to its identifier.
// Dots split the pre-release into a list, while the build text stays whole.
TEST(SemanticVersionParse, ReadsEveryPart) {
  auto version = parse_semantic_version("1.22.333-rc.1-x+exp.sha.5114f85");
  ASSERT_TRUE(version) << version.error();
  EXPECT_EQ(version->major, 1u);
  EXPECT_EQ(version->minor, 22u);
  EXPECT_EQ(version->patch, 333u);
  EXPECT_EQ(version->pre_release, (std::vector<std::string>{"rc", "1-x"}));
  EXPECT_EQ(version->build, "exp.sha.5114f85");
}

// 18446744073709551616 is 2^64, one more than an unsigned 64-bit number holds, so it must be
// refused and not wrap to 0. The error has to quote the refused text unchanged, including the
// leading blank in " 0.27.93".
TEST(SemanticVersionParse, RefusesWhatSemverRefuses) {
  for (const char* text : {"", "0.27", "0.27.93.1", "v0.27.93", "00.27.93", "0.027.93", "0.27.93-",
                           "0.27.93-01", "0.27.93-rc..1", "0.27.93+", "0.27.93-rc_1", " 0.27.93",
                           "18446744073709551616.0.0", "0.27.x", "0..93", "+1.2.3"}) {
    auto version = parse_semantic_version(text);
    ASSERT_FALSE(version) << text;
    EXPECT_EQ(version.error(), "not a semantic version: \"" + std::string(text) + "\"");
  }
}

}  // namespace
}  // namespace tendral
