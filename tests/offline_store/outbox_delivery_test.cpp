// Claim, accept, retry, conflict and status, with the fixed clock.

#include <gtest/gtest.h>

#include "store_fixture.hpp"

namespace tendral::offline_store::testing {
namespace {

using std::chrono::seconds;

// A UUID has 36 characters, and the 37th is for the terminator. The number is zero-padded to
// twelve digits, so id_of(7) ends in 000000000007 and ids sort in the order of their numbers.
std::string id_of(int n) {
  char text[37];
  std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
  return text;
}

class Delivery : public StoreTest {
 protected:
  // Operations are stored and reported under the active session, so each test starts with u1
  // signed in. A later grant for another user switches the scope.
  void SetUp() override { grant("t1", "u1", "ana"); }

  // Each number gets its own aggregate key and so its own projection row. Failure throws because a
  // fatal GoogleTest assertion would leave only this helper and let the test run on.
  void enqueue(int n, const std::string& payload = "{}", OperationKind kind = OperationKind::SaleCreate) {
    auto stored = store().enqueue({id_of(n), kind, "sale:" + std::to_string(n), 0, std::nullopt,
                                   json::parse_json(payload).value()});
    if (!stored) throw std::runtime_error(stored.error());
  }
  // Calling this changes the store: the operations it returns are now in flight and have one more
  // attempt. Fatal assertions cannot be used in a function that returns a value, so errors are
  // thrown.
  std::vector<std::uint64_t> claimed_sequences(std::uint32_t limit) {
    auto claimed = store().claim(limit);
    if (!claimed) throw std::runtime_error(claimed.error());
    std::vector<std::uint64_t> sequences;
    for (const auto& operation : *claimed) sequences.push_back(operation.sequence);
    return sequences;
  }
  // The columns argument can be any SQL expression. Joining with || gives NULL as soon as one part
  // is NULL, so callers wrap nullable columns in IFNULL. The read ignores the active scope and can
  // see another user's row.
  std::string row(int n, const std::string& columns) {
    return raw().text("SELECT " + columns + " FROM outbox WHERE operation_id='" + id_of(n) + "'").value_or("?");
  }
  std::string state_of(int n) { return row(n, "state || ':' || attempts"); }
};

TEST_F(Delivery, ClaimLimitsAndOrder) {
  for (int n = 1; n <= 103; ++n) enqueue(n);
  // A limit of 0 is raised to 1.
  EXPECT_EQ(claimed_sequences(0), std::vector<std::uint64_t>{1});
  // A limit of 1000 is cut to 100. With 1 already taken from the 103 rows, this claim covers 2 to
  // 101 and leaves 102 and 103 for the next.
  const auto hundred = claimed_sequences(1000);
  ASSERT_EQ(hundred.size(), 100u);
  EXPECT_EQ(hundred.front(), 2u);
  EXPECT_EQ(hundred.back(), 101u);
  // The attempt is counted when work is claimed, not when its outcome is reported.
  EXPECT_EQ(state_of(50), "in_flight:1");
  EXPECT_EQ(claimed_sequences(5), (std::vector<std::uint64_t>{102, 103}));
  EXPECT_TRUE(claimed_sequences(5).empty());
}

TEST_F(Delivery, RetryWaitIsClaimedWhenDueWithoutHoldingBackLaterWork) {
  enqueue(1);
  enqueue(2);
  enqueue(3);
  ASSERT_EQ(claimed_sequences(1), std::vector<std::uint64_t>{1});
  ASSERT_TRUE(store().retry({id_of(1), "timeout"}));  // attempts 1: due in 4 s
  EXPECT_EQ(row(1, "next_attempt_at"), "2030-01-02T03:04:09+00:00");
  // Operation 1 is still waiting, so the claim passes over it and takes the next one that is
  // ready.
  EXPECT_EQ(claimed_sequences(1), std::vector<std::uint64_t>{2});
  // Four seconds lands exactly on the due time, which shows that an operation due right now can be
  // claimed.
  clock_.advance(seconds(4));
  EXPECT_EQ(claimed_sequences(10), (std::vector<std::uint64_t>{1, 3}));
  EXPECT_EQ(state_of(1), "in_flight:2");
}

// The attempts value is the count already stored when retry is called, and the expected time is
// measured from the fixed clock's 03:04:05.
struct BackOffCase {
  std::uint32_t attempts;
  std::string next_attempt;
};

void PrintTo(const BackOffCase& c, std::ostream* os) { *os << "attempts_" << c.attempts; }

class RetryBackOff : public Delivery, public ::testing::WithParamInterface<BackOffCase> {};

// The wait is 2 seconds doubled once per stored attempt, and never more than 300 seconds.
TEST_P(RetryBackOff, WaitsTwiceAsLongPerAttemptUpToFiveMinutes) {
  enqueue(1);
  // Writing the count directly avoids many claim rounds. The row is still pending, so this also
  // shows that retry does not need the operation to be in flight.
  raw().execute("UPDATE outbox SET attempts=" + std::to_string(GetParam().attempts));
  // The spaces around the text must come back unchanged: the error is stored as given, although a
  // blank one is refused.
  ASSERT_TRUE(store().retry({id_of(1), " network down "}));
  EXPECT_EQ(row(1, "state || '|' || next_attempt_at || '|' || last_error || '|' || updated_at"),
            "retry_wait|" + GetParam().next_attempt + "| network down |" + fixed_clock_text);
}

// Zero attempts wait 2 s and one waits 4 s. Seven wait 256 s, which gives 03:08:21. Eight would
// wait 512 s and are held to 300 s, giving 03:09:05, and twenty give the same, so large counts
// neither overflow nor pass the cap.
INSTANTIATE_TEST_SUITE_P(Attempts, RetryBackOff,
                         ::testing::Values(BackOffCase{0, "2030-01-02T03:04:07+00:00"},
                                           BackOffCase{1, "2030-01-02T03:04:09+00:00"},
                                           BackOffCase{7, "2030-01-02T03:08:21+00:00"},
                                           BackOffCase{8, "2030-01-02T03:09:05+00:00"},
                                           BackOffCase{20, "2030-01-02T03:09:05+00:00"}),
                         [](const auto& info) { return "attempts_" + std::to_string(info.param.attempts); });

// One report applied to an operation in a given state: the state it ends in.
struct TransitionCase {
  std::string name;
  std::string from;
  std::string report;  // accept, retry, conflict
  std::string to;
};

void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class ReportTransitions : public Delivery, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(ReportTransitions, MoveTheOperation) {
  enqueue(1);
  // The known receipt is a marker: if a report writes one, the text is no longer "first".
  raw().execute("UPDATE outbox SET state='" + GetParam().from + "', server_receipt='first'");
  // Any report name other than accept or retry ends up as a conflict, so a misspelt case would run
  // the wrong call.
  Status reported = GetParam().report == "accept"  ? store().accept({id_of(1), AcceptedPushStatus::Applied, {}, {}})
                    : GetParam().report == "retry" ? store().retry({id_of(1), "later"})
                                                   : store().conflict({id_of(1), "stale", std::nullopt});
  ASSERT_TRUE(reported) << reported.error();
  EXPECT_EQ(row(1, "state"), GetParam().to);
  // Only accept from an open state writes a receipt; nothing else touches it.
  const bool writes_receipt = GetParam().report == "accept" && GetParam().to == "accepted" &&
                              GetParam().from != "accepted";
  EXPECT_EQ(row(1, "server_receipt") != "first", writes_receipt);
}

// Accept closes the three open states but leaves conflict and failed as they are, and still
// reports success. Retry and conflict have no such guard and move even an accepted operation.
INSTANTIATE_TEST_SUITE_P(
    States, ReportTransitions,
    ::testing::Values(TransitionCase{"accept_pending", "pending", "accept", "accepted"},
                      TransitionCase{"accept_in_flight", "in_flight", "accept", "accepted"},
                      TransitionCase{"accept_retry_wait", "retry_wait", "accept", "accepted"},
                      TransitionCase{"accept_accepted", "accepted", "accept", "accepted"},
                      TransitionCase{"accept_conflict", "conflict", "accept", "conflict"},
                      TransitionCase{"accept_failed", "failed", "accept", "failed"},
                      TransitionCase{"retry_accepted", "accepted", "retry", "retry_wait"},
                      TransitionCase{"retry_conflict", "conflict", "retry", "retry_wait"},
                      TransitionCase{"conflict_accepted", "accepted", "conflict", "conflict"},
                      TransitionCase{"conflict_pending", "pending", "conflict", "conflict"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Delivery, AcceptWritesTheReceiptTheProjectionAndTheCursor) {
  // The flag in the payload is what the cloud status of the projection is checked against after
  // the accept below.
  enqueue(1, R"({"requiresDian":true})");
  ASSERT_EQ(claimed_sequences(1).size(), 1u);
  // The retry fills in the next attempt time and the last error, so that the check further down
  // can prove accept clears them.
  ASSERT_TRUE(store().retry({id_of(1), "timeout"}));
  ASSERT_TRUE(store().accept({id_of(1), AcceptedPushStatus::Duplicate, 42, json::parse_json(R"({"z":1,"a":"\u00e9"})").value()}));
  // The result's keys come back sorted, a before z, although they were sent the other way round.
  // The escaped letter is written as its two UTF-8 bytes, while the outer fields keep a fixed
  // order of their own.
  EXPECT_EQ(row(1, "server_receipt"), "{\"operationId\":\"" + id_of(1) +
                                          "\",\"status\":\"duplicate\",\"cursor\":42,\"serverResult\":{\"a\":\"\xc3\xa9\","
                                          "\"z\":1}}");
  EXPECT_EQ(row(1, "IFNULL(next_attempt_at, '-') || IFNULL(last_error, '-')"), "--");
  EXPECT_EQ(raw().text("SELECT sync_status || ' ' || cloud_status FROM local_projections"), "accepted pending_cloud");
  EXPECT_EQ(raw().number("SELECT cursor FROM sync_cursors WHERE stream='core'"), 42);

  // Accepting again keeps the first receipt but still sets the cursor, lower or not.
  ASSERT_TRUE(store().accept({id_of(1), AcceptedPushStatus::Applied, 7, std::nullopt}));
  EXPECT_NE(row(1, "server_receipt").find("duplicate"), std::string::npos);
  EXPECT_EQ(raw().number("SELECT cursor FROM sync_cursors WHERE stream='core'"), 7);
  // A report without a cursor leaves the stored one alone, so status still reads 7.
  ASSERT_TRUE(store().accept({id_of(1), AcceptedPushStatus::Applied, std::nullopt, std::nullopt}));
  EXPECT_EQ(store().status()->cursor, 7u);
}

TEST_F(Delivery, AcceptReceiptWithoutCursorOrResultHoldsNulls) {
  enqueue(1);
  ASSERT_TRUE(store().accept({id_of(1), AcceptedPushStatus::Applied, std::nullopt, std::nullopt}));
  // Absent values are written as JSON null and not left out, so a receipt has the same four fields
  // in every case.
  EXPECT_EQ(row(1, "server_receipt"),
            "{\"operationId\":\"" + id_of(1) + "\",\"status\":\"applied\",\"cursor\":null,\"serverResult\":null}");
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM sync_cursors"), 0);
}

// The call is held as a function because the store exists only once the test runs, while the cases
// are built before that.
struct ReportFailureCase {
  std::string name;
  std::function<Status(OfflineStore&)> report;
  std::string failure;
};

void PrintTo(const ReportFailureCase& c, std::ostream* os) { *os << c.name; }

class ReportFailures : public Delivery, public ::testing::WithParamInterface<ReportFailureCase> {};

TEST_P(ReportFailures, ChangeNothing) {
  enqueue(1);
  // IFNULL keeps one empty column from turning the whole snapshot into NULL, which would hide a
  // change in the others.
  const std::string before = row(1, "state || attempts || IFNULL(last_error, '') || IFNULL(server_receipt, '')");
  EXPECT_EQ(error_of(GetParam().report(store())), GetParam().failure);
  EXPECT_EQ(row(1, "state || attempts || IFNULL(last_error, '') || IFNULL(server_receipt, '')"), before);
  // Some failing cases carry cursor 5 with an id that is not found, so this shows that no cursor
  // is kept when the operation itself cannot be updated.
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM sync_cursors"), 0);
  EXPECT_EQ(raw().text("SELECT sync_status FROM local_projections"), "pending");
}

// The same text covers an unknown id and an operation of another user in the same tenant, so a
// caller cannot tell the two apart.
const std::string not_found = "operation not found in active tenant";
const std::string retry_rule = "retry error is required and must be at most 2000 characters";
const std::string conflict_rule = "conflict reason is required and must be at most 2000 characters";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFailures,
    ::testing::Values(
        ReportFailureCase{"accept_bad_uuid",
                          [](OfflineStore& s) { return s.accept({"x", AcceptedPushStatus::Applied, {}, {}}); },
                          "invalid UUID: x"},
        ReportFailureCase{"accept_cursor_two_to_53",
                          [](OfflineStore& s) {
                            // This is 2 to the power of 53, one above the largest integer
                            // JavaScript holds safely, 9007199254740991.
                            return s.accept({id_of(1), AcceptedPushStatus::Applied, 9007199254740992ull, {}});
                          },
                          "cursor exceeds JavaScript's safe integer range"},
        ReportFailureCase{"accept_array_result",
                          [](OfflineStore& s) {
                            // Server values have to be JSON objects; valid JSON of another kind is
                            // refused before anything is written.
                            return s.accept({id_of(1), AcceptedPushStatus::Applied, {}, json::JsonValue::array()});
                          },
                          "JSON payload must be an object"},
        ReportFailureCase{"accept_unknown_id",
                          [](OfflineStore& s) { return s.accept({id_of(2), AcceptedPushStatus::Applied, 5, {}}); },
                          not_found},
        ReportFailureCase{"accept_braced_form",
                          [](OfflineStore& s) {
                            // Braces pass the UUID check, since the error is not "invalid UUID",
                            // but the id is looked up as typed and does not match the plain form
                            // in the table.
                            return s.accept({"{" + id_of(1) + "}", AcceptedPushStatus::Applied, 5, {}});
                          },
                          not_found},
        ReportFailureCase{"retry_unknown_id", [](OfflineStore& s) { return s.retry({id_of(2), "later"}); }, not_found},
        ReportFailureCase{"retry_blank_error", [](OfflineStore& s) { return s.retry({id_of(1), " \t "}); }, retry_rule},
        ReportFailureCase{"retry_2001_bytes",
                          [](OfflineStore& s) { return s.retry({id_of(1), std::string(2001, 'e')}); }, retry_rule},
        ReportFailureCase{"conflict_unknown_id",
                          [](OfflineStore& s) { return s.conflict({id_of(2), "stale", std::nullopt}); }, not_found},
        ReportFailureCase{"conflict_blank_reason",
                          [](OfflineStore& s) { return s.conflict({id_of(1), "", std::nullopt}); }, conflict_rule},
        ReportFailureCase{"conflict_array_value",
                          [](OfflineStore& s) { return s.conflict({id_of(1), "stale", json::JsonValue::array()}); },
                          "JSON payload must be an object"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Delivery, ReportsForAnotherUserOfTheDeviceAreNotFound) {
  enqueue(1);
  // Signing in u2 on the same tenant and device changes nothing but the user, so the failures
  // below come from the user part of the scope.
  grant("t1", "u2", "beto");
  EXPECT_EQ(error_of(store().accept({id_of(1), AcceptedPushStatus::Applied, {}, {}})), not_found);
  EXPECT_EQ(error_of(store().retry({id_of(1), "later"})), not_found);
  EXPECT_EQ(error_of(store().conflict({id_of(1), "stale", std::nullopt})), not_found);
  EXPECT_TRUE(store().claim(10)->empty());
  EXPECT_EQ(state_of(1), "pending:0");
}

TEST_F(Delivery, ConflictStoresTheServerValueText) {
  enqueue(1);
  enqueue(2);
  ASSERT_TRUE(store().conflict({id_of(1), " stale ", std::nullopt}));
  // The value is stored as rewritten JSON, with keys sorted and the space after the comma gone.
  ASSERT_TRUE(store().conflict({id_of(2), "stale", json::parse_json(R"({"b":1, "a":2})").value()}));
  EXPECT_EQ(row(1, "last_error || '|' || IFNULL(server_value_json, 'NULL')"), " stale |NULL");
  EXPECT_EQ(row(2, "server_value_json"), "{\"a\":2,\"b\":1}");
}

TEST_F(Delivery, StatusCountsTheActiveScopeOnly) {
  for (int n = 1; n <= 7; ++n) enqueue(n, n <= 2 ? R"({"requiresDian":true})" : "{}");
  // Operation 1 stays pending, 2 and 3 go in flight, and 4 to 7 take one other state each. Giving
  // in-flight a count of two keeps it from being confused with its neighbours.
  raw().execute("UPDATE outbox SET state='in_flight' WHERE device_sequence IN (2,3)");
  raw().execute("UPDATE outbox SET state='retry_wait' WHERE device_sequence=4");
  raw().execute("UPDATE outbox SET state='conflict' WHERE device_sequence=5");
  raw().execute("UPDATE outbox SET state='failed' WHERE device_sequence=6");
  raw().execute("UPDATE outbox SET state='accepted' WHERE device_sequence=7");
  raw().execute("UPDATE local_projections SET cloud_status='pending_cloud' WHERE aggregate_key='sale:2'");
  raw().execute("UPDATE local_projections SET kind='cash.open', cloud_status='pending_cloud' "
                "WHERE aggregate_key='sale:3'");
  grant("t1", "u2", "beto");
  // This pending row of u2 would raise u1's pending count from 1 to 2 if status ignored the user.
  // The grant after it makes u1 active again.
  enqueue(8, R"({"requiresDian":true})");
  grant("t1", "u1", "ana");

  auto status = store().status();
  ASSERT_TRUE(status) << status.error();
  // No cursor has been stored in this test, and status reports that as 0, not as an error.
  EXPECT_EQ(status->cursor, 0u);
  EXPECT_EQ(status->pending, 1u);
  EXPECT_EQ(status->in_flight, 2u);
  EXPECT_EQ(status->retry_wait, 1u);
  EXPECT_EQ(status->conflicts, 1u);
  EXPECT_EQ(status->failed, 1u);
  EXPECT_EQ(status->dian_pending_cloud, 2u);
}

TEST_F(Delivery, EveryOperationNeedsAnActiveSession) {
  enqueue(1);
  ASSERT_TRUE(store().logout(false, std::nullopt));
  const std::string none = "no active offline session";
  EXPECT_EQ(error_of(store().claim(1)), none);
  EXPECT_EQ(error_of(store().status()), none);
  EXPECT_EQ(error_of(store().accept({id_of(1), AcceptedPushStatus::Applied, {}, {}})), none);
  EXPECT_EQ(error_of(store().retry({id_of(1), "x"})), none);
  EXPECT_EQ(error_of(store().conflict({id_of(1), "x", std::nullopt})), none);
  // Input checks come first.
  EXPECT_EQ(error_of(store().retry({"nope", "x"})), "invalid UUID: nope");
}

TEST_F(Delivery, ClaimedWorkComesBackAfterLogoutAndRestart) {
  enqueue(1);
  enqueue(2);
  ASSERT_EQ(claimed_sequences(2).size(), 2u);
  // Operation 2 is already waiting for a retry when the store reopens, so the restart must not
  // replace its error text. Only operation 1 is still in flight.
  ASSERT_TRUE(store().retry({id_of(2), "x"}));
  clock_.advance(seconds(1));
  reopen();
  // The attempt counted by the claim is kept, and the due time is the reopening moment, one second
  // after the claim.
  EXPECT_EQ(row(1, "state || ':' || attempts || ':' || last_error || ':' || next_attempt_at"),
            "retry_wait:1:desktop restarted before server acknowledgement:2030-01-02T03:04:06+00:00");
  EXPECT_EQ(row(2, "last_error"), "x");
}

}  // namespace
}  // namespace tendral::offline_store::testing
