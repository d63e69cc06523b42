#pragma once
// A real store in a fresh folder behind the real bridge, with a recording
// platform and a state whose lock the test can reach into.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/command_authority.hpp"
#include "offline_store/clock.hpp"
#include "shell/bridge/app_handle.hpp"
#include "shell/bridge/page_invoke.hpp"
#include "shell/runtime/async_runtime.hpp"
#include "tests/support/rfc3339_text.hpp"
#include "tests/support/temp_folder.hpp"
#include "fault_injecting_offline_state.hpp"
#include "recording_platform.hpp"

namespace tendral::bridge {

// Found by argument lookup from the assertions.
inline bool operator==(const Reply& a, const Reply& b) { return a.ok == b.ok && a.json_text == b.json_text; }
inline void PrintTo(const Reply& reply, std::ostream* os) { *os << (reply.ok ? "ok " : "err ") << reply.json_text; }

}  // namespace tendral::bridge

namespace tendral::shell::testing {

using test_support::TempFolder;

inline json::JsonValue json_of(std::string_view text) {
  auto value = json::parse_json(text);
  if (!value) throw std::invalid_argument("bad test JSON: " + value.error());
  return std::move(*value);
}

// The failure reply that carries this text.
inline bridge::Reply failure_of(std::string_view text) { return bridge::Reply{false, *json::write_json_string(text)}; }

class BridgeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = offline_store::OfflineStore::open(folder_.path() / "offline-core.sqlite3", clock_);
    ASSERT_TRUE(store.ok()) << store.error();
    auto state = std::make_unique<FaultInjectingOfflineState>(std::move(*store));
    state_ = state.get();
    ASSERT_TRUE(app_.manage(std::move(state)));
  }

  // One page invoke through the shell's road, waiting for its reply.
  bridge::Reply invoke(std::string command, std::string_view args_text = "{}") {
    return invoke_async(std::move(command), args_text).get();
  }

  // The same, handing back the reply to come; the invoke itself has returned.
  std::future<bridge::Reply> invoke_async(std::string command, std::string_view args_text = "{}") {
    auto answered = std::make_shared<std::promise<bridge::Reply>>();
    auto answer = answered->get_future();
    handle_page_invoke(authority_, app_,
                       bridge::Invocation{std::move(command), json_of(args_text),
                                          [answered](bridge::Reply reply) { answered->set_value(std::move(reply)); }});
    return answer;
  }

  std::string grant_args(std::string_view tenant = "tenant-1", std::string_view user = "user-1") {
    return R"({"input":{"tenantId":")" + std::string(tenant) + R"(","userId":")" + std::string(user) +
           R"(","loginIdentifier":"Cajera@Tienda.co","offlineUnlockSecret":"secreto-123",)"
           R"("permissionSnapshot":{"role":"cashier"},"expiresAt":")" +
           test_support::rfc3339_utc(clock_.now() + std::chrono::hours(24)) + R"("}})";
  }

  TempFolder folder_{"tendral-bridge"};
  offline_store::AdjustableClock clock_;
  RecordingPlatform platform_;
  runtime::AsyncRuntime runtime_;
  AppHandle app_{runtime_, platform_};
  config::CommandAuthority authority_;
  FaultInjectingOfflineState* state_ = nullptr;
};

}  // namespace tendral::shell::testing
