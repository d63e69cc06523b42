// Scripts piped through the real tendral-ipc, against a real store in a
// fresh data folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "driver_process.hpp"
#include "json/json_text.hpp"
#include "tests/support/rfc3339_text.hpp"
#include "tests/support/temp_folder.hpp"

namespace tendral::shell::testing {
namespace {

using json::JsonValue;

// Throws on text that is not JSON, so the running test fails with the offending line in its
// message.
JsonValue parsed(const std::string& line) {
  auto value = json::parse_json(line);
  if (!value) throw std::runtime_error("driver wrote a line that is not JSON: " + line);
  return std::move(*value);
}

// Each test has a folder of its own, and runs within one test share it; that is how a second start
// can find the store of the first.
class TendralIpc : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(work() / "home"); }

  DriverRun run(const std::vector<std::string>& lines) {
    // The driver sees these two variables and no others. XDG_DATA_HOME takes precedence, so the
    // store lands under `data` and not under `home`.
    return run_driver(work().string(), lines, {"HOME=" + (work() / "home").string(), "XDG_DATA_HOME=" + data_home()});
  }
  std::string data_home() const { return (work() / "data").string(); }

  const std::filesystem::path& work() const { return folder_.path(); }

  test_support::TempFolder folder_{"tendral-ipc"};
};

// One script mixes good lines, malformed lines, driver directives and refused commands, to show
// that no bad line stops the ones after it or goes unanswered.
TEST_F(TendralIpc, AnswersEveryLineInOrderAndEndsCleanly) {
  auto run_one = run({
      R"({"cmd":"desktop_offline_device_id"})",
      R"(not json)",
      R"([1,2])",
      R"({"args":{}})",
      R"({"cmd":"@clock.advance","args":{"seconds":60}})",
      R"({"cmd":"@clock.advance","args":{"seconds":-1}})",
      R"({"cmd":"@clock.stop"})",
      R"({"cmd":"plugin:window|set_title","args":{"title":"x"}})",
      R"({"cmd":"desktop_offline_Status"})",
      R"({"cmd":"desktop_print_inventory_ticket"})",
      R"({"cmd":"desktop_open_official_link","args":{"linkKey":"dian-production-portal"}})",
      R"({"cmd":"desktop_open_official_link","args":{"linkKey":"https://example.com/"}})",
      R"({"cmd":"desktop_offline_claim","args":{"limit":4294967296}})",
      R"({"cmd":"desktop_offline_device_id","args":{}})",
      "{\"cmd\":\"desktop_offline_status\",\"args\":{\"key\":\"\xff\"}}",
  });
  ASSERT_EQ(run_one.exit_code, 0) << run_one.diagnostics;
  // ASSERT, because the checks below index the answers by the position of their line in the
  // script.
  ASSERT_EQ(run_one.answers.size(), 15u);
  const auto& a = run_one.answers;
  // Thirty-six characters are the 32 hexadecimal digits and 4 hyphens of a UUID.
  EXPECT_TRUE(std::regex_match(a[0], std::regex(R"(\{"ok":"[0-9a-f-]{36}"\})"))) << a[0];
  // Only the start is compared, since the rest is the JSON parser's own message.
  EXPECT_TRUE(a[1].starts_with(R"({"err":"malformed input line: )")) << a[1];
  EXPECT_EQ(a[2], R"({"err":"malformed input line: expected a JSON object"})");
  EXPECT_EQ(a[3], R"({"err":"malformed input line: `cmd` must be a JSON text"})");
  EXPECT_EQ(a[4], R"({"ok":null})");
  EXPECT_TRUE(a[5].starts_with(R"({"err":"@clock.advance needs `seconds`)")) << a[5];
  EXPECT_EQ(a[6], R"({"err":"unknown driver directive @clock.stop"})");
  EXPECT_EQ(a[7], R"({"err":"Command plugin:window|set_title not allowed by ACL"})");
  // The name differs from a real command only in its capital S, so command names match by exact
  // case.
  EXPECT_EQ(a[8], R"({"err":"Command desktop_offline_Status not found"})");
  // The driver has no main window, so printing stops at the window check.
  EXPECT_EQ(a[9], R"({"err":"No encontramos la ventana principal para imprimir."})");
  EXPECT_EQ(a[10], R"({"ok":null})");
  EXPECT_EQ(a[11], R"({"err":"El enlace solicitado no está autorizado."})");
  // 4294967296 is one above the largest u32. It has to be refused, since cutting it to 32 bits
  // would turn it into a limit of 0.
  EXPECT_EQ(a[12],
            R"({"err":"invalid args `limit` for command `desktop_offline_claim`: invalid value: integer `4294967296`, expected u32"})");
  // The first line left `args` out and this one sent an empty object; both get the same device
  // identity.
  EXPECT_EQ(a[13], a[0]);
  // The byte 0xFF cannot occur in UTF-8, so the parser refuses the whole line before any command
  // is looked up.
  EXPECT_TRUE(a[14].starts_with(R"({"err":"malformed input line: parse error)")) << a[14];
  EXPECT_TRUE(json::parse_json(a[14]).ok()) << "the answer to a line that is not UTF-8 is still JSON";
  // Opened addresses go to standard error, which keeps standard output to one answer a line. Two
  // links were requested and only the accepted one appears.
  EXPECT_EQ(run_one.diagnostics, "open: https://catalogo-vpfe.dian.gov.co/User/Login\n");

  // The same data folder keeps the device identity from one start to the next.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data_home()) / "com.tendral.pos" / "offline-core.sqlite3"));
  auto run_two = run({R"({"cmd":"desktop_offline_device_id"})"});
  ASSERT_EQ(run_two.answers.size(), 1u);
  EXPECT_EQ(run_two.answers[0], a[0]);
}

TEST_F(TendralIpc, WithoutXdgDataHomeUsesTheHomeFolder) {
  auto home = work() / "home";
  // Calls run_driver directly, because the fixture's `run` would add XDG_DATA_HOME.
  auto result = run_driver(work().string(), {R"({"cmd":"desktop_offline_device_id"})"}, {"HOME=" + home.string()});
  ASSERT_EQ(result.exit_code, 0) << result.diagnostics;
  ASSERT_EQ(result.answers.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(home / ".local/share/com.tendral.pos/offline-core.sqlite3"));
}

TEST_F(TendralIpc, UnresolvableDataFolderEndsTheStartWithTheSetupText) {
  // With no variables at all, the start fails before the script's one line is answered.
  auto result = run_driver(work().string(), {R"({"cmd":"desktop_offline_device_id"})"}, {});
  EXPECT_NE(result.exit_code, 0);
  EXPECT_TRUE(result.answers.empty());
  EXPECT_EQ(result.diagnostics,
            "cannot resolve desktop data directory: neither XDG_DATA_HOME nor HOME names an absolute folder\n");
}

// The road of an offline sale: grant, lock-out and resume, enqueue, claim, accept, status.
TEST_F(TendralIpc, GrantResumeEnqueueClaimAcceptStatus) {
  // The expiry is computed from the present time, so the test does not age. A day leaves ample
  // room for the 301 seconds by which the script moves the clock.
  const std::string grant = R"({"cmd":"desktop_offline_grant","args":{"input":{"tenantId":"tenant-1","userId":"user-1",)"
                            R"("loginIdentifier":"Cajera@Tienda.co","offlineUnlockSecret":"secreto-123",)"
                            R"("permissionSnapshot":{"modules":["facturacion"]},"expiresAt":")" +
                            test_support::rfc3339_utc(std::chrono::system_clock::now() + std::chrono::hours(24)) + R"("}}})";
  // The login has spaces around it and another letter case than the grant's, yet it finds the
  // grant: the refusals below are about the secret, not about the login.
  const std::string wrong = R"({"cmd":"desktop_offline_resume","args":{"input":{"loginIdentifier":" cajera@tienda.co ","offlineUnlockSecret":"otra-clave"}}})";
  // The input is an array here, read by position as login and secret, and the login is in upper
  // case.
  const std::string right = R"({"cmd":"desktop_offline_resume","args":{"input":["CAJERA@tienda.co","secreto-123"]}})";
  const std::string operation_id = "0b6f6a52-5f0e-4a53-9d0c-2f7b1a9c3e11";
  auto result = run({
      R"({"cmd":"desktop_offline_device_id"})",                                       // 0
      grant,                                                                          // 1
      wrong, wrong, wrong, wrong, wrong,                                              // 2-6
      right,                                                                          // 7 blocked
      R"({"cmd":"@clock.advance","args":{"seconds":301}})",                           // 8
      right,                                                                          // 9
      R"({"cmd":"desktop_offline_enqueue","args":{"input":{"operationId":")" + operation_id +
          R"(","kind":"sale.create","aggregateKey":"venta-1","baseVersion":0,"payload":{"totalCop":12000,"lines":[]}}}})",  // 10
      R"({"cmd":"desktop_offline_status"})",                                          // 11
      R"({"cmd":"desktop_offline_claim","args":{"limit":100}})",                      // 12
      R"({"cmd":"desktop_offline_accept","args":{"input":{"operationId":")" + operation_id +
          R"(","status":"applied","cursor":7,"serverResult":{"saleId":"s-1"}}}})",    // 13
      R"({"cmd":"desktop_offline_status","args":{}})",                                // 14
      R"({"cmd":"desktop_offline_logout","args":{"revokeGrant":true,"expectedScope":null}})",  // 15
      right,                                                                          // 16
  });
  ASSERT_EQ(result.exit_code, 0) << result.diagnostics;
  // Seventeen answers for the seventeen script lines; the numbers beside the lines above are the
  // indexes used below.
  ASSERT_EQ(result.answers.size(), 17u);
  const auto& a = result.answers;

  auto device = parsed(a[0]).at("ok").get<std::string>();
  auto session = parsed(a[1]);
  ASSERT_TRUE(session.contains("ok")) << a[1];
  EXPECT_EQ(session["ok"]["tenantId"], "tenant-1");
  EXPECT_EQ(session["ok"]["deviceId"], device);
  // The expiry comes back with whole seconds and the offset written as `+00:00`.
  EXPECT_TRUE(std::regex_match(session["ok"]["expiresAt"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+00:00)")));
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(a[i], R"({"err":"offline unlock secret is invalid"})") << i;
  // Five wrong secrets block the login, so even the right secret is refused at once. Moving the
  // clock 301 seconds lifts the block for the next try.
  EXPECT_EQ(a[7], R"({"err":"offline unlock is temporarily blocked after repeated failed attempts"})");
  EXPECT_EQ(a[8], R"({"ok":null})");
  // The resumed session equals the granted one as a whole, with the same device and expiry.
  EXPECT_EQ(parsed(a[9]), session) << a[9];

  auto operation = parsed(a[10]);
  ASSERT_TRUE(operation.contains("ok")) << a[10];
  EXPECT_EQ(operation["ok"]["id"], operation_id);
  EXPECT_EQ(operation["ok"]["sequence"], 1);
  EXPECT_EQ(operation["ok"]["deviceId"], device);
  EXPECT_EQ(operation["ok"]["kind"], "sale.create");
  EXPECT_EQ(a[11], R"({"ok":{"cursor":0,"pending":1,"inFlight":0,"retryWait":0,"conflicts":0,"failed":0,"dianPendingCloud":0}})");
  // `{"ok":` takes 6 characters and the closing brace 1, so size minus 7 is the length of the bare
  // value: `{"ok":{}}` has 9 characters and yields the 2 of `{}`. The claim must return the
  // enqueued operation character for character, inside an array.
  EXPECT_EQ(a[12], "{\"ok\":[" + a[10].substr(6, a[10].size() - 7) + "]}");
  EXPECT_EQ(a[13], R"({"ok":null})");
  // Accepting takes the operation out of both the pending and the in-flight counts, and moves the
  // cursor from 0 to the 7 sent with it.
  EXPECT_EQ(a[14], R"({"ok":{"cursor":7,"pending":0,"inFlight":0,"retryWait":0,"conflicts":0,"failed":0,"dianPendingCloud":0}})");
  EXPECT_EQ(a[15], R"({"ok":null})");
  // The secret is still right, but the logout revoked the grant, so there is nothing left to
  // resume.
  EXPECT_EQ(a[16], R"({"err":"no active offline grant for this login"})");
}

}  // namespace
}  // namespace tendral::shell::testing
