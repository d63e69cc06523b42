/*
 * Pins how single command arguments are read from the JSON args, down to the exact refusal texts.
 * The readers take the command name, the key and the args, and the refusals repeat both names so
 * that the caller can tell which argument was wrong. Integer bounds run as a table through
 * u32_command_arg; records, the optional scope, booleans and texts have tests of their own.
 */
#include "shell/ipc/command_args.hpp"

#include <gtest/gtest.h>

namespace tendral::shell::ipc {
namespace {

// The parse result is dereferenced unchecked, so the text must be valid JSON.
JsonValue args(const char* text) { return *json::parse_json(text); }

struct LimitCase {
  std::string name;
  std::string args;
  std::string refusal;  // empty: accepted
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LimitArgument : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitArgument, ReadsOnlyUnsigned32BitIntegers) {
  auto limit = u32_command_arg("desktop_offline_claim", "limit", args(GetParam().args.c_str()));
  if (GetParam().refusal.empty()) {
    EXPECT_TRUE(limit.ok()) << limit.error();
  } else {
    ASSERT_FALSE(limit.ok());
    // The whole text is compared, so a change of wording in the reader has to be made here too.
    EXPECT_EQ(limit.error(), GetParam().refusal);
  }
}

// What follows the prefix tells the cases apart: an integer out of range is an `invalid value`,
// anything that is not an integer is an `invalid type`.
const std::string prefix = "invalid args `limit` for command `desktop_offline_claim`: ";

// The bounds are 0 and 4294967295, both accepted; one more or one less is refused. Args that are
// an array, `[5]`, count as lacking the key and are not read by position.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LimitArgument,
    testing::Values(LimitCase{"zero", R"({"limit":0})", ""}, LimitCase{"max", R"({"limit":4294967295})", ""},
                    LimitCase{"above", R"({"limit":4294967296})", prefix + "invalid value: integer `4294967296`, expected u32"},
                    LimitCase{"negative", R"({"limit":-1})", prefix + "invalid value: integer `-1`, expected u32"},
                    LimitCase{"fraction", R"({"limit":5.5})", prefix + "invalid type: floating point `5.5`, expected u32"},
                    LimitCase{"text", R"({"limit":"5"})", prefix + "invalid type: string \"5\", expected u32"},
                    LimitCase{"missing", "{}", prefix + "command desktop_offline_claim missing required key limit"},
                    LimitCase{"args_not_object", "[5]", prefix + "command desktop_offline_claim missing required key limit"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandArgs, RecordArgumentErrorsNameKeyAndCommand) {
  auto missing = online_session_grant_command_arg("desktop_offline_grant", "input", args("{}"));
  EXPECT_EQ(missing.error(),
            "invalid args `input` for command `desktop_offline_grant`: command desktop_offline_grant missing required key input");
  // A null is a value that is present, so a required record reports the wrong type and not a
  // missing key.
  auto null_input = online_session_grant_command_arg("desktop_offline_grant", "input", args(R"({"input":null})"));
  EXPECT_EQ(null_input.error(),
            "invalid args `input` for command `desktop_offline_grant`: invalid type: null, expected struct OnlineSessionGrant");
}

TEST(CommandArgs, ExpectedScopeAbsentNullOrRecord) {
  auto absent = expected_scope_command_arg("desktop_offline_cache_get", "expectedScope", args("{}"));
  ASSERT_TRUE(absent.ok());
  // There are two layers here: `ok()` tells whether the argument could be read, `has_value()`
  // whether a scope was given.
  EXPECT_FALSE(absent->has_value());
  auto null_scope = expected_scope_command_arg("desktop_offline_cache_get", "expectedScope", args(R"({"expectedScope":null})"));
  ASSERT_TRUE(null_scope.ok());
  // For this optional argument null means the same as leaving the key out, unlike the required
  // record above.
  EXPECT_FALSE(null_scope->has_value());
  auto scope = expected_scope_command_arg("desktop_offline_cache_get", "expectedScope",
                                          args(R"({"expectedScope":{"tenantId":"t","userId":"u"}})"));
  ASSERT_TRUE(scope.ok());
  EXPECT_EQ((*scope)->user_id, "u");
  // A value of the wrong type is refused and not treated as absent; otherwise a malformed scope
  // would pass as no scope.
  auto text = expected_scope_command_arg("desktop_offline_cache_get", "expectedScope", args(R"({"expectedScope":"t"})"));
  EXPECT_EQ(text.error(),
            "invalid args `expectedScope` for command `desktop_offline_cache_get`: invalid type: string \"t\", expected struct ExpectedScope");
}

TEST(CommandArgs, RevokeGrantIsBooleanOnly) {
  EXPECT_TRUE(*bool_command_arg("desktop_offline_logout", "revokeGrant", args(R"({"revokeGrant":true})")));
  // Neither the number 1 nor the text `true` is converted to a boolean.
  EXPECT_EQ(bool_command_arg("desktop_offline_logout", "revokeGrant", args(R"({"revokeGrant":1})")).error(),
            "invalid args `revokeGrant` for command `desktop_offline_logout`: invalid type: integer `1`, expected a boolean");
  EXPECT_FALSE(bool_command_arg("desktop_offline_logout", "revokeGrant", args(R"({"revokeGrant":"true"})")).ok());
}

TEST(CommandArgs, TextArgumentsRefuseOtherTypes) {
  // An empty text is still a text: the reader checks the type and leaves the content to the
  // command.
  EXPECT_EQ(*string_command_arg("desktop_offline_cache_get", "key", args(R"({"key":""})")), "");
  EXPECT_EQ(string_command_arg("desktop_open_official_link", "linkKey", args(R"({"linkKey":null})")).error(),
            "invalid args `linkKey` for command `desktop_open_official_link`: invalid type: null, expected a string");
}

}  // namespace
}  // namespace tendral::shell::ipc
