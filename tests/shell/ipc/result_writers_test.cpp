/*
 * Pins the exact JSON text that the result writers produce, so a change in member order, escaping
 * or number format fails a comparison. The expected strings are written out in full, because
 * parsing the output back would hide order and spacing. One sample operation feeds both the
 * single-object and the list test.
 */
#include "shell/ipc/result_writers.hpp"

#include <gtest/gtest.h>

namespace tendral::shell::ipc {
namespace {

// The base version is 2^64 - 1, which a double cannot hold: a writer that went through one would
// print 18446744073709551616.
store::OutboxOperation sample_operation() {
  return store::OutboxOperation{
      .id = "0f8fad5b-d9cb-469f-a165-70867728950e",
      .sequence = 7,
      .device_id = "d",
      .kind = store::OperationKind::PortfolioPayment,
      .aggregate_key = "portfolio:c1",
      .base_version = 18446744073709551615ull,
      .occurred_at = "2026-12-15T10:00:00.123+00:00",
      .payload = *json::parse_json(R"({"b":1,"a":"x/y\n"})"),
      .payload_hash = "ab",
  };
}

TEST(ResultWriters, OutboxOperationInFixedOrderWithSortedPayload) {
  // In these raw literals \n is a backslash and an n, so the parsed newline must be escaped again,
  // while the slash stays bare. Payload key b comes first in the input but second here.
  EXPECT_EQ(*serialize_outbox_operation(sample_operation()),
            R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","sequence":7,"deviceId":"d","kind":"portfolio.payment",)"
            R"("aggregateKey":"portfolio:c1","baseVersion":18446744073709551615,"occurredAt":"2026-12-15T10:00:00.123+00:00",)"
            R"("payload":{"a":"x/y\n","b":1},"payloadHash":"ab"})");
}

TEST(ResultWriters, ClaimListIsAnArray) {
  EXPECT_EQ(*serialize_claim_result({}), "[]");
  auto two = *serialize_claim_result({sample_operation(), sample_operation()});
  EXPECT_EQ(two.front(), '[');
  EXPECT_EQ(two, "[" + *serialize_outbox_operation(sample_operation()) + "," +
                     *serialize_outbox_operation(sample_operation()) + "]");
}

TEST(ResultWriters, OfflineSessionAndStatus) {
  store::OfflineSession session{"t\x01", "u\"", "d\\", *json::parse_json(R"({"z":true,"m":[1.5]})"),
                                "2026-12-16T00:00:00+00:00"};
  EXPECT_EQ(*serialize_offline_session(session),
            R"({"tenantId":"t\u0001","userId":"u\"","deviceId":"d\\","permissionSnapshot":{"m":[1.5],"z":true},)"
            R"("expiresAt":"2026-12-16T00:00:00+00:00"})");
  EXPECT_EQ(*serialize_outbox_status({}),
            R"({"cursor":0,"pending":0,"inFlight":0,"retryWait":0,"conflicts":0,"failed":0,"dianPendingCloud":0})");
  // Filled by position, so the distinct values 1 to 5 expose two swapped counters.
  store::OutboxStatus full{18446744073709551615ull, 4294967295u, 1, 2, 3, 4, 5};
  EXPECT_EQ(*serialize_outbox_status(full),
            R"({"cursor":18446744073709551615,"pending":4294967295,"inFlight":1,"retryWait":2,"conflicts":3,"failed":4,"dianPendingCloud":5})");
}

TEST(ResultWriters, ProjectionCacheAndDeviceId) {
  EXPECT_EQ(*serialize_local_projection(std::nullopt), "null");
  // An absent cloud status stays in the object as null; the member is not dropped.
  store::LocalProjection projection{store::OperationKind::SaleCreate, "sale:1", *json::parse_json("{}"), 3, "pending",
                                    std::nullopt};
  EXPECT_EQ(*serialize_local_projection(projection),
            R"({"kind":"sale.create","aggregateKey":"sale:1","value":{},"aggregateVersion":3,"syncStatus":"pending","cloudStatus":null})");
  projection.cloud_status = "pending_cloud";
  EXPECT_NE(serialize_local_projection(projection)->find(R"("cloudStatus":"pending_cloud")"), std::string::npos);
  EXPECT_EQ(*serialize_cache_value(std::nullopt), "null");
  EXPECT_EQ(*serialize_cache_value(*json::parse_json(R"({"é":"ü"})")), "{\"\xc3\xa9\":\"\xc3\xbc\"}");
  EXPECT_EQ(*serialize_device_id("abc"), "\"abc\"");
}

}  // namespace
}  // namespace tendral::shell::ipc
