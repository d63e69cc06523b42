// The road of one invoke: names, the command authority, argument errors and
// replies, against a real store.

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "bridge_fixture.hpp"
#include "shell/bridge/invoke_handler.hpp"

namespace tendral::shell::testing {
namespace {

// One invoke that has to fail, and the exact text it fails with.
struct RefusedCase {
  // Becomes the last part of the generated test's name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  const char* command;
  // Must be valid JSON, since json_of throws on anything else before the invoke is made; the
  // faults tried here are in the values and keys, not in the syntax.
  const char* args;
  // Plain text; failure_of turns it into a JSON string, which escapes the quotes in rows such as
  // claim_limit_text.
  const char* failure;
};
// Without this, googletest would print a failing row as the raw bytes of its four pointers.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Names are matched whole and by case, and a "plugin:" prefix gets the ACL text even before one of
// the application's own names. The limit 4294967296 is one above the largest u32, and 1e2 is
// refused although it is a whole number, because an exponent makes it floating point, shown as
// 100.0. In projection_bad_kind_read_first aggregateKey is missing too, yet the error is about
// kind, which fixes the order in which arguments are read. The last three rows pass the argument
// check and are refused for the key itself, with no trimming or case folding.
const RefusedCase refused_cases[] = {
    {"letter_case_differs", "Desktop_offline_status", "{}", "Command Desktop_offline_status not found"},
    {"trailing_blank", "desktop_offline_status ", "{}", "Command desktop_offline_status  not found"},
    {"prefix_of_a_name", "desktop_offline", "{}", "Command desktop_offline not found"},
    {"empty_name", "", "{}", "Command  not found"},
    {"window_set_title", "plugin:window|set_title", R"({"title":"x"})",
     "Command plugin:window|set_title not allowed by ACL"},
    {"updater_check", "plugin:updater|check", "{}", "Command plugin:updater|check not allowed by ACL"},
    {"event_listen", "plugin:event|listen", "{}", "Command plugin:event|listen not allowed by ACL"},
    {"plugin_prefix_before_own_name", "plugin:desktop_offline_status", "{}",
     "Command plugin:desktop_offline_status not allowed by ACL"},
    {"claim_without_limit", "desktop_offline_claim", "{}",
     "invalid args `limit` for command `desktop_offline_claim`: command desktop_offline_claim missing required key limit"},
    {"claim_limit_above_u32", "desktop_offline_claim", R"({"limit":4294967296})",
     "invalid args `limit` for command `desktop_offline_claim`: invalid value: integer `4294967296`, expected u32"},
    {"claim_limit_negative", "desktop_offline_claim", R"({"limit":-1})",
     "invalid args `limit` for command `desktop_offline_claim`: invalid value: integer `-1`, expected u32"},
    {"claim_limit_fraction", "desktop_offline_claim", R"({"limit":5.5})",
     "invalid args `limit` for command `desktop_offline_claim`: invalid type: floating point `5.5`, expected u32"},
    {"claim_limit_exponent", "desktop_offline_claim", R"({"limit":1e2})",
     "invalid args `limit` for command `desktop_offline_claim`: invalid type: floating point `100.0`, expected u32"},
    {"claim_limit_text", "desktop_offline_claim", R"({"limit":"5"})",
     "invalid args `limit` for command `desktop_offline_claim`: invalid type: string \"5\", expected u32"},
    {"logout_without_revoke_grant", "desktop_offline_logout", "{}",
     "invalid args `revokeGrant` for command `desktop_offline_logout`: command desktop_offline_logout missing required key revokeGrant"},
    {"logout_revoke_grant_number", "desktop_offline_logout", R"({"revokeGrant":1})",
     "invalid args `revokeGrant` for command `desktop_offline_logout`: invalid type: integer `1`, expected a boolean"},
    {"logout_revoke_grant_text", "desktop_offline_logout", R"({"revokeGrant":"true"})",
     "invalid args `revokeGrant` for command `desktop_offline_logout`: invalid type: string \"true\", expected a boolean"},
    {"logout_expected_scope_number", "desktop_offline_logout", R"({"revokeGrant":false,"expectedScope":5})",
     "invalid args `expectedScope` for command `desktop_offline_logout`: invalid type: integer `5`, expected struct ExpectedScope"},
    {"projection_bad_kind_read_first", "desktop_offline_projection", R"({"kind":"sale"})",
     "invalid args `kind` for command `desktop_offline_projection`: unknown variant `sale`, expected one of "
     "`sale.create`, `cash.open`, `cash.close`, `portfolio.payment`, `inventory.movement`"},
    {"projection_without_aggregate_key", "desktop_offline_projection", R"({"kind":"cash.open"})",
     "invalid args `aggregateKey` for command `desktop_offline_projection`: command desktop_offline_projection missing required key aggregateKey"},
    {"grant_without_input", "desktop_offline_grant", "{}",
     "invalid args `input` for command `desktop_offline_grant`: command desktop_offline_grant missing required key input"},
    {"resume_input_text", "desktop_offline_resume", R"({"input":"x"})",
     "invalid args `input` for command `desktop_offline_resume`: invalid type: string \"x\", expected struct ResumeSession"},
    {"enqueue_without_input", "desktop_offline_enqueue", R"({"operation":{}})",
     "invalid args `input` for command `desktop_offline_enqueue`: command desktop_offline_enqueue missing required key input"},
    {"accept_without_input", "desktop_offline_accept", "{}",
     "invalid args `input` for command `desktop_offline_accept`: command desktop_offline_accept missing required key input"},
    {"retry_without_input", "desktop_offline_retry", "{}",
     "invalid args `input` for command `desktop_offline_retry`: command desktop_offline_retry missing required key input"},
    {"conflict_without_input", "desktop_offline_conflict", "{}",
     "invalid args `input` for command `desktop_offline_conflict`: command desktop_offline_conflict missing required key input"},
    {"apply_pull_without_batch", "desktop_offline_apply_pull", R"({"input":{}})",
     "invalid args `batch` for command `desktop_offline_apply_pull`: command desktop_offline_apply_pull missing required key batch"},
    {"cache_put_without_input", "desktop_offline_cache_put", "{}",
     "invalid args `input` for command `desktop_offline_cache_put`: command desktop_offline_cache_put missing required key input"},
    {"cache_get_key_number", "desktop_offline_cache_get", R"({"key":7})",
     "invalid args `key` for command `desktop_offline_cache_get`: invalid type: integer `7`, expected a string"},
    {"cache_get_scope_text", "desktop_offline_cache_get", R"({"key":"k","expectedScope":"tenant-1"})",
     "invalid args `expectedScope` for command `desktop_offline_cache_get`: invalid type: string \"tenant-1\", expected struct ExpectedScope"},
    {"link_without_key", "desktop_open_official_link", "{}",
     "invalid args `linkKey` for command `desktop_open_official_link`: command desktop_open_official_link missing required key linkKey"},
    {"link_key_number", "desktop_open_official_link", R"({"linkKey":5})",
     "invalid args `linkKey` for command `desktop_open_official_link`: invalid type: integer `5`, expected a string"},
    {"link_key_capitals", "desktop_open_official_link", R"({"linkKey":"DIAN-PORTAL"})",
     "El enlace solicitado no está autorizado."},
    {"link_key_trailing_blank", "desktop_open_official_link", R"({"linkKey":"dian-portal "})",
     "El enlace solicitado no está autorizado."},
    {"link_key_empty", "desktop_open_official_link", R"({"linkKey":""})",
     "El enlace solicitado no está autorizado."},
};

// Each row gets its own fixture, and so a fresh store and platform, which is why the counts below
// can be compared with zero.
class RefusedInvoke : public BridgeFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInvoke, FailsWithItsTextAndNeverTakesTheLock) {
  const auto& c = GetParam();
  // invoke waits for the reply, so the two checks that follow look at the state after the command
  // has been answered.
  EXPECT_EQ(invoke(c.command, c.args), failure_of(c.failure));
  EXPECT_EQ(state_->operations_entered(), 0);
  // Matters for the link rows: a refused key must not reach the platform.
  EXPECT_TRUE(platform_.opened.empty());
}

// Names each test after its row instead of its index, so a failure points to the row.
INSTANTIATE_TEST_SUITE_P(Bridge, RefusedInvoke, ::testing::ValuesIn(refused_cases),
                         [](const auto& info) { return std::string(info.param.name); });

using Dispatch = BridgeFixture;

// Calls the handler directly, since handle_page_invoke would answer the unknown name itself. The
// name lacks only its last letter, so a match by prefix would show here.
TEST_F(Dispatch, HandlerLeavesAnUnknownNameToTheShell) {
  bridge::Invocation invocation{"desktop_offline_statu", json::JsonValue::object(),
                                [](bridge::Reply) { FAIL() << "replied"; }};
  EXPECT_FALSE(invoke_handler(app_, invocation));
  // The handler takes the invocation by reference, and on false it must have moved nothing out:
  // the caller still needs the name for its failure text and the callback to send it.
  EXPECT_EQ(invocation.command, "desktop_offline_statu");
  EXPECT_TRUE(static_cast<bool>(invocation.reply));
}

TEST_F(Dispatch, DeviceIdIsAQuotedUuidAndStaysTheSame) {
  auto first = invoke("desktop_offline_device_id");
  ASSERT_TRUE(first.ok) << first.json_text;
  // The quotes belong to the pattern because the reply is JSON text. The fixed 4 is the version of
  // a random UUID, and 8, 9, a or b its variant.
  EXPECT_TRUE(std::regex_match(first.json_text, std::regex(R"("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")")))
      << first.json_text;
  // Compares the whole reply, so it shows both that the id is kept and that an unknown key is
  // ignored.
  EXPECT_EQ(invoke("desktop_offline_device_id", R"({"unrelated":true})"), first);
}

TEST_F(Dispatch, OfficialLinkOpensTheUrlOfItsKeyAndNothingElse) {
  EXPECT_EQ(invoke("desktop_open_official_link", R"({"linkKey":"dian-guide"})"), (bridge::Reply{true, "null"}));
  // The same key again has to open the page again, not be swallowed as a repeat.
  EXPECT_EQ(invoke("desktop_open_official_link", R"({"linkKey":"dian-guide"})"), (bridge::Reply{true, "null"}));
  // Stops the test here if the count is wrong, since the lines below index both entries.
  ASSERT_EQ(platform_.opened.size(), 2u);
  EXPECT_EQ(platform_.opened[0], platform_.opened[1]);
  EXPECT_TRUE(platform_.opened[0].starts_with("https://"));
  EXPECT_TRUE(platform_.opened[0].ends_with(
      "/sistema-de-facturacion-electronica/instructivo-de-registro-y-habilitacion-en-factura-electronica-dian/"));
}

TEST_F(Dispatch, GrantArgumentErrorIsRepliedByItsTaskWithoutAJob) {
  std::thread::id replied_on;
  std::promise<bridge::Reply> answered;
  bridge::Invocation invocation{"desktop_offline_grant", json_of(R"({"input":[]})"), [&](bridge::Reply reply) {
                                  // Set before set_value, so the get below, which waits for that
                                  // call, also makes this write visible to the test's thread.
                                  replied_on = std::this_thread::get_id();
                                  answered.set_value(std::move(reply));
                                }};
  // True only means that the handler took the invoke; the outcome, here a failure, comes through
  // the callback. That callback refers to locals of this test, so the test has to wait for it
  // before it ends.
  ASSERT_TRUE(invoke_handler(app_, invocation));
  // An array is accepted in place of a struct and read by position, so [] fails for having 0 of 6
  // elements, not for its type as the text "x" does in resume_input_text.
  EXPECT_EQ(answered.get_future().get(),
            failure_of("invalid args `input` for command `desktop_offline_grant`: invalid length 0, expected struct "
                       "OnlineSessionGrant with 6 elements"));
  // The error came from a task on another thread, and the zero below shows that it entered no
  // store operation on the way.
  EXPECT_NE(replied_on, std::this_thread::get_id());
  EXPECT_EQ(state_->operations_entered(), 0);
}

// These need the store's session, outbox and cache operations.
TEST_F(Dispatch, GrantThenStatusIgnoresKeysItDoesNotName) {
  // Asked before the grant, so that the session can be checked against an id that already existed.
  auto device = invoke("desktop_offline_device_id");
  auto session = invoke("desktop_offline_grant", grant_args());
  ASSERT_TRUE(session.ok) << session.json_text;
  auto written = json_of(session.json_text);
  EXPECT_EQ(written["tenantId"], "tenant-1");
  EXPECT_EQ(written["userId"], "user-1");
  // The parsed id has lost its quotes while the device reply is raw JSON text, so they are put
  // back before comparing.
  EXPECT_EQ(std::string("\"").append(written["deviceId"].get<std::string>()).append("\""), device.json_text);
  // Compared as parsed values, so spacing does not count.
  EXPECT_EQ(written["permissionSnapshot"], json_of(R"({"role":"cashier"})"));

  // Compared as text, unlike the session above: the order of the keys and the lack of blanks are
  // part of what is expected.
  const bridge::Reply empty_status{
      true, R"({"cursor":0,"pending":0,"inFlight":0,"retryWait":0,"conflicts":0,"failed":0,"dianPendingCloud":0})"};
  EXPECT_EQ(invoke("desktop_offline_status"), empty_status);
  // limit and input are arguments of other commands; status must not read them, not even to object
  // to the null.
  EXPECT_EQ(invoke("desktop_offline_status", R"({"limit":5,"input":null})"), empty_status);
}

TEST_F(Dispatch, NullExpectedScopeIsTheSameAsNone) {
  // Makes tenant-1 and user-1 the active scope, against which the expected scopes below are
  // checked.
  ASSERT_TRUE(invoke("desktop_offline_grant", grant_args()).ok);
  // A command that succeeds with nothing to return replies with the JSON text null, not with an
  // empty string.
  const bridge::Reply null_reply{true, "null"};
  EXPECT_EQ(invoke("desktop_offline_cache_put", R"({"input":{"key":"catalog","value":{"items":[1,2]}},"expectedScope":null})"),
            null_reply);
  EXPECT_EQ(invoke("desktop_offline_cache_get", R"({"key":"catalog"})"), (bridge::Reply{true, R"({"items":[1,2]})"}));
  // The same entry is read with the scope left out, null and matching, and all three replies must
  // be equal.
  EXPECT_EQ(invoke("desktop_offline_cache_get", R"({"key":"catalog","expectedScope":null})"),
            (bridge::Reply{true, R"({"items":[1,2]})"}));
  EXPECT_EQ(invoke("desktop_offline_cache_get",
                   R"({"key":"catalog","expectedScope":{"tenantId":"tenant-1","userId":"user-1"}})"),
            (bridge::Reply{true, R"({"items":[1,2]})"}));

  // A scope that is present is handed to the store, which refuses a different one.
  auto mismatch = invoke("desktop_offline_cache_get",
                         R"({"key":"catalog","expectedScope":{"tenantId":"tenant-2","userId":"user-1"}})");
  // One differing part is enough: the user is the same and only the tenant is not.
  EXPECT_EQ(mismatch, failure_of("offline_scope_mismatch: request scope does not match active tenant/user"));

  // Logout comes after the cache calls, which need the session. The second one finds it already
  // closed and must still succeed, this time with the scope left out.
  EXPECT_EQ(invoke("desktop_offline_logout", R"({"revokeGrant":false,"expectedScope":null})"), null_reply);
  EXPECT_EQ(invoke("desktop_offline_logout", R"({"revokeGrant":false})"), null_reply);
}

}  // namespace
}  // namespace tendral::shell::testing
