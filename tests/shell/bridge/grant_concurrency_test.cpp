// The offline logins leave the calling thread at once, and their store work
// holds the same lock as every other command.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include "bridge_fixture.hpp"

namespace tendral::shell::testing {
namespace {

using GrantConcurrency = BridgeFixture;

// Proves mutual exclusion by holding a grant inside the lock while a second thread asks for the
// status.
TEST_F(GrantConcurrency, StatusWaitsForTheGrantThatHoldsTheLock) {
  std::latch grant_entered(1);
  std::latch release_grant(1);
  // Armed before the grant is invoked, since the hold falls on whichever store operation comes
  // next.
  state_->hold_next_operation(grant_entered, release_grant);

  auto grant = invoke_async("desktop_offline_grant", grant_args());
  // The invoke has returned, and its reply cannot have come: the job is held inside the lock.
  EXPECT_EQ(grant.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  // From here the grant job is known to be inside the lock, so status cannot get there first.
  grant_entered.wait();

  std::atomic<bool> grant_released{false};
  std::atomic<bool> status_saw_grant_released{false};
  std::latch status_invoking(1);
  std::promise<bridge::Reply> status_reply;
  std::thread main_thread([&] {
    status_invoking.count_down();
    auto reply = invoke("desktop_offline_status");
    status_saw_grant_released = grant_released.load();
    status_reply.set_value(std::move(reply));
  });
  status_invoking.wait();
  // The 1 is the grant's own operation, counted before it paused; status adds the second only once
  // it holds the lock.
  EXPECT_EQ(state_->operations_entered(), 1) << "status reached the store while the grant held the lock";
  // Set before the latch opens, so a status that waited for the lock is bound to read true.
  grant_released = true;
  release_grant.count_down();

  auto session = grant.get();
  // EXPECT and not ASSERT: an early return here would destroy a joinable thread, which terminates
  // the process.
  EXPECT_TRUE(session.ok) << session.json_text;
  auto status = status_reply.get_future().get();
  main_thread.join();
  EXPECT_TRUE(status_saw_grant_released);
  EXPECT_EQ(state_->operations_entered(), 2);
  EXPECT_TRUE(status.ok) << status.json_text;
}

TEST_F(GrantConcurrency, ManyLoginsAtOnceEachGetTheirOwnReply) {
  ASSERT_TRUE(invoke("desktop_offline_grant", grant_args()).ok);
  std::vector<std::future<bridge::Reply>> replies;
  for (int i = 0; i < 6; ++i) {
    replies.push_back(invoke_async("desktop_offline_resume",
                                   i % 2 == 0 ? R"({"input":{"loginIdentifier":"cajera@tienda.co","offlineUnlockSecret":"secreto-123"}})"
                                              : R"({"input":{"loginIdentifier":"nadie@tienda.co","offlineUnlockSecret":"secreto-123"}})"));
  }
  for (int i = 0; i < 6; ++i) {
    auto reply = replies[i].get();
    // Even indexes ask for the granted login and odd ones for a login without a grant, so a reply
    // delivered to a neighbour's future fails here.
    if (i % 2 == 0) {
      EXPECT_TRUE(reply.ok) << reply.json_text;
    } else {
      EXPECT_EQ(reply, failure_of("no active offline grant for this login"));
    }
  }
}

}  // namespace
}  // namespace tendral::shell::testing
