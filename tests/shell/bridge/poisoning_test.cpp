// A fault inside a store operation poisons the lock for the rest of the
// process: every offline command then answers the poisoned text, and the two
// commands without a store keep working.

#include <gtest/gtest.h>

#include "bridge_fixture.hpp"

namespace tendral::shell::testing {
namespace {

struct Command {
  const char* name;
  const char* args;  // valid, so that only the lock decides the answer
};

// The tests below pick entries by position: index 0 must stay the grant and index 1 the resume,
// the two that run as jobs. A new offline command belongs in this table, or the poisoning test
// will not cover it.
const Command offline_commands[] = {
    {"desktop_offline_grant",
     R"({"input":{"tenantId":"t","userId":"u","loginIdentifier":"l","offlineUnlockSecret":"secreto","permissionSnapshot":{},"expiresAt":"2099-01-01T00:00:00Z"}})"},
    {"desktop_offline_resume", R"({"input":{"loginIdentifier":"l","offlineUnlockSecret":"secreto"}})"},
    {"desktop_offline_logout", R"({"revokeGrant":true})"},
    {"desktop_offline_enqueue",
     R"({"input":{"kind":"cash.open","aggregateKey":"caja-1","baseVersion":0,"payload":{"amountCop":1000}}})"},
    {"desktop_offline_claim", R"({"limit":10})"},
    {"desktop_offline_accept",
     R"({"input":{"operationId":"6f1c2b9e-4a47-4f0e-9a43-3d3c5d8f2a10","status":"applied"}})"},
    {"desktop_offline_retry", R"({"input":{"operationId":"6f1c2b9e-4a47-4f0e-9a43-3d3c5d8f2a10","error":"503"}})"},
    {"desktop_offline_conflict",
     R"({"input":{"operationId":"6f1c2b9e-4a47-4f0e-9a43-3d3c5d8f2a10","reason":"stock"}})"},
    {"desktop_offline_apply_pull", R"({"batch":{"nextCursor":3,"events":[]}})"},
    {"desktop_offline_projection", R"({"kind":"sale.create","aggregateKey":"venta-1"})"},
    {"desktop_offline_device_id", "{}"},
    {"desktop_offline_status", "{}"},
    {"desktop_offline_cache_put", R"({"input":{"key":"k","value":1}})"},
    {"desktop_offline_cache_get", R"({"key":"k"})"},
};

using Poisoning = BridgeFixture;

TEST_F(Poisoning, FaultInAMainThreadOperationPoisonsEveryOfflineCommand) {
  // Shows that the store answers before the fault, so the failures that follow come from the fault
  // and not from the setup.
  ASSERT_TRUE(invoke("desktop_offline_device_id").ok);
  // The hook clears the flag as it throws, so exactly one operation faults; every later refusal
  // comes from the lock itself.
  state_->fault_next_operation();
  // The call that faulted is answered too; the page never waits forever.
  EXPECT_EQ(invoke("desktop_offline_status"), failure_of("offline store lock is poisoned"));
  // Taken after the faulted call, which is included because the hook counts before it throws.
  int entered_after_fault = state_->operations_entered();

  for (const auto& command : offline_commands) {
    EXPECT_EQ(invoke(command.name, command.args), failure_of("offline store lock is poisoned")) << command.name;
  }
  // An unchanged count means that the loop's commands were turned away before the hook, not that
  // they ran and failed.
  EXPECT_EQ(state_->operations_entered(), entered_after_fault) << "a poisoned lock must not reach the store";

  EXPECT_EQ(invoke("desktop_print_inventory_ticket"), (bridge::Reply{true, "null"}));
  EXPECT_EQ(invoke("desktop_open_official_link", R"({"linkKey":"dian-portal"})"), (bridge::Reply{true, "null"}));
  // One record each shows that the two commands reached the platform and did not merely answer
  // `null`.
  EXPECT_EQ(platform_.printed.size(), 1u);
  EXPECT_EQ(platform_.opened.size(), 1u);
}

TEST_F(Poisoning, FaultInsideTheGrantJobIsAFailedJoinAndPoisonsTheLock) {
  state_->fault_next_operation();
  // A fault in a job answers with the worker's prefix and the exception's own text, where the
  // status call in the test above answered with the poisoned text.
  EXPECT_EQ(invoke(offline_commands[0].name, offline_commands[0].args),
            failure_of("offline grant worker failed: the job faulted: injected store fault"));
  // The fault happened in the job, yet commands outside it are refused as well: the poison belongs
  // to the lock and not to the thread that faulted.
  EXPECT_EQ(invoke("desktop_offline_device_id"), failure_of("offline store lock is poisoned"));
  EXPECT_EQ(invoke(offline_commands[1].name, offline_commands[1].args),
            failure_of("offline store lock is poisoned"));
}

TEST_F(Poisoning, FaultInsideTheResumeJobNamesTheResumeWorker) {
  state_->fault_next_operation();
  // The prefix names the worker of the command that faulted, so resume must not report the grant
  // worker.
  EXPECT_EQ(invoke(offline_commands[1].name, offline_commands[1].args),
            failure_of("offline resume worker failed: the job faulted: injected store fault"));
}

TEST_F(Poisoning, AnErrorResultIsNotAFault) {
  // A store error leaves the lock usable.
  EXPECT_FALSE(invoke("desktop_offline_resume", R"({"input":{"loginIdentifier":"l","offlineUnlockSecret":"corto"}})").ok);
  // The same command answers the poisoned text after a fault, so success here shows that a refusal
  // returned as a result leaves the lock alone.
  EXPECT_TRUE(invoke("desktop_offline_device_id").ok);
}

}  // namespace
}  // namespace tendral::shell::testing
