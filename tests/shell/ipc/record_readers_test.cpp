/*
 * Pins how JSON becomes the records that the commands take, and the exact text when it cannot.
 * Most cases run through one table: refusal_of gives every reader the same function type, which
 * returns nothing on success and the error text otherwise, so records of different types share one
 * test body. The tests at the end look at the records themselves, for null and left-out members
 * and for the order of events.
 */
#include "shell/ipc/record_readers.hpp"

#include <functional>

#include <gtest/gtest.h>

namespace tendral::shell::ipc {
namespace {

using Reader = std::function<std::optional<std::string>(const JsonValue&)>;

// Record is deduced from the reader passed in and then disappears behind Reader, which is what
// lets one table hold readers of unrelated record types. The record itself is dropped; only its
// error survives.
template <class Record>
Reader refusal_of(Result<Record> (*read)(const JsonValue&)) {
  return [read](const JsonValue& value) -> std::optional<std::string> {
    auto record = read(value);
    // Success is an empty optional and not an empty text, so a refusal with an empty message would
    // still count as a refusal.
    if (record) return std::nullopt;
    return record.error();
  };
}

struct ReadCase {
  std::string name;
  Reader read;
  std::string input;
  std::string refusal;  // empty: the record is read
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RecordReading : public testing::TestWithParam<ReadCase> {};

TEST_P(RecordReading, ReadsTheRecordOrRefusesWithTheExactReason) {
  const auto& c = GetParam();
  // The input must be valid JSON, because the parse result is dereferenced unchecked; the cases
  // test the reader and not the parser.
  auto refusal = c.read(*json::parse_json(c.input));
  if (c.refusal.empty()) {
    EXPECT_FALSE(refusal.has_value()) << *refusal;
  } else {
    // Has to stop the test here, as the next check dereferences the optional.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, c.refusal);
  }
}

// With both members wrong, `tenantId` is the one reported, even where `userId` is written first in
// the input.
const Reader scope = refusal_of(read_expected_scope);
// An object may leave out the optional members, but an array must have all 6 elements: the case
// with 5 is refused for its length, though its first and fifth elements are only null.
const Reader enqueue = refusal_of(read_enqueue_operation);
// In an array the elements are checked before the length: `[1]` is refused for its integer, while
// `["a"]` is refused for having 1 element of 2.
const Reader resume = refusal_of(read_resume_session);
// Only `applied` and `duplicate` are accepted statuses; a conflict is reported through a record of
// its own.
const Reader accept = refusal_of(read_accept_operation);
// One bad event refuses the whole batch, with that event's own text and no position: after a good
// first event, a second that is the number 4 gives the refusal for 4.
const Reader pull = refusal_of(read_pull_batch);
const Reader grant = refusal_of(read_online_session_grant);
const Reader conflict = refusal_of(read_conflict_operation);
// A kind may be a text or an object with a single key whose value is null, so `"sale.create"` and
// `{"sale.create":null}` both read. An empty object, two keys or a value other than null is
// refused.
const Reader kind = refusal_of(read_operation_kind_value);

// The refusal lists the kinds in this order, so adding or moving a kind in the reader changes the
// text expected here.
const std::string kinds =
    "expected one of `sale.create`, `cash.open`, `cash.close`, `portfolio.payment`, `inventory.movement`";

// The baseVersion cases walk the edges of u64. 18446744073709551615 is the largest and reads; one
// more no longer fits an integer, so the parser delivers a floating point number and the refusal
// names that type, not a range. -1 is still an integer and is refused as a value. 1.0 and 1e3 are
// whole numbers but written as floating point, so both are refused, the second printed as
// `1000.0`.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordReading,
    testing::Values(
        ReadCase{"scope_object", scope, R"({"tenantId":"t","userId":"u"})", ""},
        ReadCase{"scope_empty_object", scope, "{}", "missing field `tenantId`"},
        ReadCase{"scope_key_case_matters", scope, R"({"tenantid":"t","userId":"u"})", "missing field `tenantId`"},
        ReadCase{"scope_text", scope, R"("t")", "invalid type: string \"t\", expected struct ExpectedScope"},
        ReadCase{"scope_null", scope, "null", "invalid type: null, expected struct ExpectedScope"},
        ReadCase{"scope_wrong_member_type_reported_in_key_order", scope, R"({"userId":1,"tenantId":true})",
                 "invalid type: boolean `true`, expected a string"},
        ReadCase{"enqueue_without_optionals", enqueue,
                 R"({"kind":"sale.create","aggregateKey":"a","baseVersion":0,"payload":{}})", ""},
        ReadCase{"enqueue_null_operation_id", enqueue,
                 R"({"operationId":null,"kind":"sale.create","aggregateKey":"a","baseVersion":0,"payload":null})", ""},
        ReadCase{"enqueue_operation_id_number", enqueue,
                 R"({"operationId":7,"kind":"sale.create","aggregateKey":"a","baseVersion":0,"payload":{}})",
                 "invalid type: integer `7`, expected a string"},
        ReadCase{"base_version_max", enqueue,
                 R"({"kind":"cash.open","aggregateKey":"a","baseVersion":18446744073709551615,"payload":{}})", ""},
        ReadCase{"base_version_negative", enqueue,
                 R"({"kind":"cash.open","aggregateKey":"a","baseVersion":-1,"payload":{}})",
                 "invalid value: integer `-1`, expected u64"},
        ReadCase{"base_version_fraction", enqueue,
                 R"({"kind":"cash.open","aggregateKey":"a","baseVersion":1.0,"payload":{}})",
                 "invalid type: floating point `1.0`, expected u64"},
        ReadCase{"base_version_exponent", enqueue,
                 R"({"kind":"cash.open","aggregateKey":"a","baseVersion":1e3,"payload":{}})",
                 "invalid type: floating point `1000.0`, expected u64"},
        ReadCase{"base_version_beyond_u64", enqueue,
                 R"({"kind":"cash.open","aggregateKey":"a","baseVersion":18446744073709551616,"payload":{}})",
                 "invalid type: floating point `18446744073709551616.0`, expected u64"},
        ReadCase{"base_version_text", enqueue,
                 R"({"kind":"cash.open","aggregateKey":"a","baseVersion":"5","payload":{}})",
                 "invalid type: string \"5\", expected u64"},
        ReadCase{"enqueue_array_needs_six", enqueue, R"([null,"sale.create","a",0,null])",
                 "invalid length 5, expected struct EnqueueOperation with 6 elements"},
        ReadCase{"enqueue_array_six", enqueue, R"([null,"sale.create","a",0,null,{}])", ""},
        ReadCase{"kind_text", kind, R"("sale.create")", ""},
        ReadCase{"kind_single_key_null", kind, R"({"sale.create":null})", ""},
        ReadCase{"kind_single_key_object", kind, R"({"sale.create":{}})", "invalid type: map, expected unit"},
        ReadCase{"kind_empty_object", kind, "{}", "invalid value: map, expected map with a single key"},
        ReadCase{"kind_two_keys", kind, R"({"sale.create":null,"cash.open":null})",
                 "invalid value: map, expected map with a single key"},
        ReadCase{"kind_other_case", kind, R"("Sale.Create")", "unknown variant `Sale.Create`, " + kinds},
        ReadCase{"kind_number", kind, "0", "invalid type: integer `0`, expected string or map"},
        ReadCase{"kind_null", kind, "null", "invalid type: null, expected string or map"},
        ReadCase{"status_duplicate", accept, R"({"operationId":"o","status":"duplicate"})", ""},
        ReadCase{"status_conflict", accept, R"({"operationId":"o","status":"conflict"})",
                 "unknown variant `conflict`, expected `applied` or `duplicate`"},
        ReadCase{"accept_cursor_negative", accept, R"({"operationId":"o","status":"applied","cursor":-2})",
                 "invalid value: integer `-2`, expected u64"},
        ReadCase{"resume_array_two", resume, R"(["a","b"])", ""},
        ReadCase{"resume_array_one", resume, R"(["a"])",
                 "invalid length 1, expected struct ResumeSession with 2 elements"},
        ReadCase{"resume_array_three", resume, R"(["a","b","c"])", "invalid length 3, expected fewer elements in array"},
        ReadCase{"resume_array_type_before_length", resume, "[1]", "invalid type: integer `1`, expected a string"},
        ReadCase{"resume_empty_strings", resume, R"({"loginIdentifier":"","offlineUnlockSecret":""})", ""},
        ReadCase{"grant_missing_secret", grant,
                 R"({"tenantId":"t","userId":"u","loginIdentifier":"l","permissionSnapshot":null,"expiresAt":"x"})",
                 "missing field `offlineUnlockSecret`"},
        ReadCase{"pull_empty_events", pull, R"({"nextCursor":3,"events":[],"hasMore":false})", ""},
        ReadCase{"pull_null_events", pull, R"({"nextCursor":3,"events":null})",
                 "invalid type: null, expected a sequence"},
        ReadCase{"pull_number_event", pull,
                 R"({"nextCursor":3,"events":[{"kind":"cash.open","aggregateKey":"a","payload":{},"aggregateVersion":1},4]})",
                 "invalid type: integer `4`, expected struct RemoteChange"},
        ReadCase{"pull_bad_event_member", pull,
                 R"({"nextCursor":3,"events":[{"kind":"cash.open","aggregateKey":"a","payload":{},"aggregateVersion":-1}]})",
                 "invalid value: integer `-1`, expected u64"},
        ReadCase{"conflict_array", conflict, R"(["o","r",null])", ""}),
    [](const auto& info) { return info.param.name; });

TEST(RecordReading, NullInOptionalJsonFieldsIsAbsent) {
  auto accept = read_accept_operation(*json::parse_json(
      R"({"operationId":"o","status":{"applied":null},"cursor":null,"serverResult":null})"));
  ASSERT_TRUE(accept.ok()) << accept.error();
  // The status was written as an object with one key, `{"applied":null}`, and reads the same as
  // the plain text.
  EXPECT_EQ(accept->status, store::AcceptedPushStatus::Applied);
  EXPECT_FALSE(accept->cursor.has_value());
  // serverResult can hold any JSON, yet null is taken as absent and not stored as a JSON null.
  EXPECT_FALSE(accept->server_result.has_value());

  auto enqueue = read_enqueue_operation(*json::parse_json(
      R"({"kind":"inventory.movement","aggregateKey":"k","baseVersion":2,"payload":null,"extra":[1]})"));
  // The input has a member named `extra` that the record does not know; it is ignored and not
  // refused.
  ASSERT_TRUE(enqueue.ok());
  EXPECT_TRUE(enqueue->payload.is_null()) << "null is a value for a required JSON field";
  EXPECT_FALSE(enqueue->operation_id.has_value());
  EXPECT_EQ(enqueue->kind, store::OperationKind::InventoryMovement);
}

TEST(RecordReading, PullBatchKeepsEventOrderAndTheLoggedOperation) {
  // The batch is an array, and its events mix both forms: an array of 4, an object and an array of
  // 5.
  auto batch = read_pull_batch(*json::parse_json(
      R"([9,[["cash.close","b",{"x":1},2],{"kind":"sale.create","aggregateKey":"a","payload":{},"aggregateVersion":1,)"
      R"("operationId":"op-1","deviceId":"d"},["sale.create","c",{},3,"op-2"]]])"));
  ASSERT_TRUE(batch.ok()) << batch.error();
  EXPECT_EQ(batch->next_cursor, 9u);
  ASSERT_EQ(batch->events.size(), 3u);
  // The key `b` comes first because it was sent first; the events are not sorted by key.
  EXPECT_EQ(batch->events[0].aggregate_key, "b");
  // The first event has 4 elements and the third has 5, the fifth being the operation id. Here the
  // last element may be left out, unlike in the enqueue array, which needs its full length.
  EXPECT_FALSE(batch->events[0].operation_id.has_value()) << "an array written before the member still reads";
  EXPECT_EQ(batch->events[1].kind, store::OperationKind::SaleCreate);
  EXPECT_EQ(batch->events[1].operation_id, "op-1");
  EXPECT_EQ(batch->events[2].operation_id, "op-2");

  // An operation id of the wrong type refuses the batch; being optional does not turn a number
  // into an absent value.
  EXPECT_EQ(read_pull_batch(*json::parse_json(
                R"({"nextCursor":1,"events":[{"kind":"sale.create","aggregateKey":"a","payload":{},"aggregateVersion":1,)"
                R"("operationId":5}]})"))
                .error(),
            "invalid type: integer `5`, expected a string");
}

}  // namespace
}  // namespace tendral::shell::ipc
