// Pulled changes, projections and the read-model cache.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "store_fixture.hpp"

namespace tendral::offline_store::testing {
namespace {

// Feeds batches of remote changes to apply_pull and reads the effect back through the store's
// projection call and raw SQL. A change passes the revision rule before it replaces a projection,
// and unsent local work on the same kind and key holds it back; for a cash closing it can also
// turn the queued operation into a conflict. Validation covers the whole batch before anything is
// written, and the cursor moves together with the changes. The last tests use the same session
// setup for the read-model cache, which is scoped by tenant and user.
RemoteChange change(const std::string& key, const std::string& payload, std::uint64_t version,
                    OperationKind kind = OperationKind::SaleCreate) {
  return {kind, key, parse(payload), version};
}

class RemotePull : public StoreTest {
 protected:
  void SetUp() override { grant("t1", "u1", "ana"); }

  // Folds three outcomes into one string: the error text, "none" when no row exists, or value,
  // version, sync status and cloud status. The result wraps an optional, hence the two
  // dereferences. A cloud status that is not set prints as null.
  std::string projection_text(const std::string& key, OperationKind kind = OperationKind::SaleCreate) {
    auto read = store().projection(kind, key);
    if (!read) return read.error();
    if (!*read) return "none";
    const auto& p = **read;
    return json::write_json(p.value).value() + " " + std::to_string(p.aggregate_version) + " " + p.sync_status + " " +
           p.cloud_status.value_or("null");
  }
  // In WAL mode SQLite appends commits to the -wal file and copies them to the main file later, so
  // the main file alone could miss a write. A file that does not exist adds no bytes.
  std::string file_bytes() {
    std::string all;
    for (const char* suffix : {"", "-wal"}) {
      std::ifstream file(database_path().string() + suffix, std::ios::binary);
      all.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return all;
  }
  // Before the first pull there is no row, the inner SELECT yields NULL and the outer IFNULL turns
  // it into 0.
  std::int64_t cursor() { return raw().number("SELECT IFNULL((SELECT cursor FROM sync_cursors), 0)"); }
};

TEST_F(RemotePull, WritesProjectionsUnderTheRevisionRuleAndMovesTheCursor) {
  // Changes apply in order and one passes unless its version is lower than the stored revision.
  // For sale:1, version 4 after 5 is dropped; for sale:2, the second change at version 1 equals
  // the stored 1 and replaces it.
  ASSERT_TRUE(store().apply_pull({10, {change("sale:1", R"({"v":1,"fiscalStatus":"sent"})", 5),
                                       change("sale:1", R"({"v":2})", 4), change("sale:2", R"({"v":1})", 1),
                                       change("sale:2", R"({"v":2,"dianStatus":"accepted"})", 1)}}));
  EXPECT_EQ(projection_text("sale:1"), R"({"fiscalStatus":"sent","v":1} 5 synced sent)");
  EXPECT_EQ(projection_text("sale:2"), R"({"dianStatus":"accepted","v":2} 1 synced accepted)");
  EXPECT_EQ(cursor(), 10);
  // A later change without a status keeps the stored one; a lower cursor replaces a higher one.
  ASSERT_TRUE(store().apply_pull({3, {change("sale:1", R"({"v":3})", 6)}}));
  EXPECT_EQ(projection_text("sale:1"), R"({"v":3} 6 synced sent)");
  EXPECT_EQ(cursor(), 3);
  // A batch without changes still moves the cursor.
  ASSERT_TRUE(store().apply_pull({4, {}}));
  EXPECT_EQ(cursor(), 4);
}

TEST_F(RemotePull, AnotherTillContradictsOnlyTheClosingOfAShiftItChanged) {
  const std::string sale_id = "00000000-0000-4000-8000-000000000001";
  const std::string close_id = "00000000-0000-4000-8000-000000000002";
  const std::string reviewed_id = "00000000-0000-4000-8000-000000000003";
  const std::string done_id = "00000000-0000-4000-8000-000000000004";
  // Four operations in different states meet the pull: a pending sale, a pending closing, a
  // closing already in conflict and a sale already accepted. All have base version 1, below each
  // remote version, so the revision rule alone would let every change through.
  ASSERT_TRUE(store().enqueue({sale_id, OperationKind::SaleCreate, "branch:b1:sales", 1, {}, parse(R"({"local":1})")}));
  ASSERT_TRUE(store().enqueue({close_id, OperationKind::CashClose, "cash-session:s1", 1, {}, parse(R"({"local":2})")}));
  ASSERT_TRUE(
      store().enqueue({reviewed_id, OperationKind::CashClose, "cash-session:s2", 1, {}, parse(R"({"local":3})")}));
  ASSERT_TRUE(store().enqueue({done_id, OperationKind::SaleCreate, "done:1", 1, {}, parse(R"({"local":4})")}));
  ASSERT_TRUE(store().conflict({reviewed_id, "earlier", parse(R"({"old":true})")}));
  ASSERT_TRUE(store().accept({done_id, AcceptedPushStatus::Applied, {}, {}}));
  // Separates the enqueue time 03:04:05 from the pull time 03:04:06, so updated_at tells which
  // rows the pull touched.
  clock_.advance(std::chrono::seconds(1));

  ASSERT_TRUE(store().apply_pull(
      {20,
       {change("branch:b1:sales", R"({"remote":1})", 9), change("cash-session:s1", R"({"remote":2})", 2, OperationKind::CashClose),
        change("cash-session:s2", R"({"remote":3})", 2, OperationKind::CashClose), change("done:1", R"({"remote":4})", 2)}}));
  auto outbox = [&](const std::string& id) {
    return raw()
        .text("SELECT state || '|' || IFNULL(last_error, '-') || '|' || IFNULL(server_value_json, '-') || '|' || "
              "updated_at FROM outbox WHERE operation_id='" + id + "'")
        .value_or("?");
  };
  EXPECT_EQ(outbox(sale_id), "pending|-|-|2030-01-02T03:04:05+00:00") << "a sale beside another till's goes out";
  // Of the four, only the pending closing changes: it becomes a conflict, keeps the remote payload
  // as the server value and gets the pull's time.
  EXPECT_EQ(outbox(close_id),
            "conflict|remote change overlaps unsynced local change|{\"remote\":2}|2030-01-02T03:04:06+00:00");
  // A conflict recorded earlier keeps its own message and server value; the new remote payload
  // does not replace what is already there to be resolved.
  EXPECT_EQ(outbox(reviewed_id), "conflict|earlier|{\"old\":true}|2030-01-02T03:04:05+00:00");
  EXPECT_EQ(projection_text("branch:b1:sales"), R"({"local":1} 1 pending null)") << "local work is never overwritten";
  // The operation is now a conflict, yet its projection still reads pending with the local value
  // at revision 1.
  EXPECT_EQ(projection_text("cash-session:s1", OperationKind::CashClose), R"({"local":2} 1 pending null)");
  // An accepted operation no longer protects its key, so remote version 2 replaces the local
  // value.
  EXPECT_EQ(projection_text("done:1"), R"({"remote":4} 2 synced null)");
  // The cursor advances even though three of the four changes left the projections alone.
  EXPECT_EQ(cursor(), 20);
}

// Two closings are queued for one shift and the first is accepted, so the pull later brings that
// one back. The echo has a higher version and the same key as the second closing; only its
// operation id shows that it came from here.
TEST_F(RemotePull, TheEchoOfThisDevicesOwnOperationContradictsNothing) {
  const std::string sent_id = "00000000-0000-4000-8000-000000000005";
  const std::string queued_id = "00000000-0000-4000-8000-000000000006";
  ASSERT_TRUE(store().enqueue({sent_id, OperationKind::CashClose, "cash-session:s1", 1, {}, parse(R"({"local":1})")}));
  ASSERT_TRUE(store().enqueue({queued_id, OperationKind::CashClose, "cash-session:s1", 1, {}, parse(R"({"local":2})")}));
  ASSERT_TRUE(store().accept({sent_id, AcceptedPushStatus::Applied, {}, {}}));
  auto echo = change("cash-session:s1", R"({"remote":1})", 2, OperationKind::CashClose);
  // The change helper leaves this field unset; without it the echo would look like another till's
  // change and put queued_id in conflict.
  echo.operation_id = sent_id;
  ASSERT_TRUE(store().apply_pull({1, {echo}}));
  const std::string state_sql = "SELECT state FROM outbox WHERE operation_id='" + queued_id + "'";
  EXPECT_EQ(raw().text(state_sql), "pending");

  // The same device's operation for another user is not this scope's own.
  grant("t1", "u2", "bea");
  const std::string other_user_id = "00000000-0000-4000-8000-000000000007";
  ASSERT_TRUE(store().enqueue({other_user_id, OperationKind::CashClose, "cash-session:s1", 1, {}, parse("{}")}));
  // Returns to u1 so that the next pull runs in the scope that owns queued_id.
  grant("t1", "u1", "ana");
  echo.operation_id = other_user_id;
  ASSERT_TRUE(store().apply_pull({2, {echo}}));
  // The id now belongs to u2's operation, so the change counts as foreign and the closing that
  // survived the first echo becomes a conflict.
  EXPECT_EQ(raw().text(state_sql), "conflict");
}

// The first change turns the closing into a conflict. The second must still see that operation as
// overlapping; if only pending rows counted, version 4 would overwrite the local projection. The
// server value stays the first one, remote 1.
TEST_F(RemotePull, LaterChangeOfAKeyTurnedConflictInTheSameBatchStillOverlaps) {
  const std::string close_id = "00000000-0000-4000-8000-000000000008";
  ASSERT_TRUE(store().enqueue({close_id, OperationKind::CashClose, "twice:1", 1, {}, parse(R"({"local":1})")}));
  ASSERT_TRUE(store().apply_pull({7, {change("twice:1", R"({"remote":1})", 3, OperationKind::CashClose),
                                      change("twice:1", R"({"remote":2})", 4, OperationKind::CashClose)}}));
  EXPECT_EQ(raw().text("SELECT state || '|' || server_value_json FROM outbox WHERE operation_id='" + close_id + "'"),
            "conflict|{\"remote\":1}");
  EXPECT_EQ(projection_text("twice:1", OperationKind::CashClose), R"({"local":1} 1 pending null)")
      << "local work is never overwritten";
}

struct BadBatchCase {
  std::string name;
  PullBatch batch;
  std::string failure;
};

void PrintTo(const BadBatchCase& c, std::ostream* os) { *os << c.name; }

class BadPullBatch : public RemotePull, public ::testing::WithParamInterface<BadBatchCase> {};

TEST_P(BadPullBatch, LeavesTheDatabaseByteForByteUnchanged) {
  // Gives the database a pending operation on sale:2 and a synced projection of sale:1, so the
  // good changes in the failing batch meet existing rows.
  ASSERT_TRUE(store().enqueue({"00000000-0000-4000-8000-000000000009", OperationKind::SaleCreate, "sale:2", 0, {},
                               parse(R"({"local":1})")}));
  ASSERT_TRUE(store().apply_pull({5, {change("sale:1", R"({"v":0})", 1)}}));
  const std::string before = file_bytes();
  EXPECT_EQ(error_of(store().apply_pull(GetParam().batch)), GetParam().failure);
  // Comparing the bytes of both files also covers tables that no query in this test reads, the
  // cursor's included.
  EXPECT_EQ(file_bytes(), before);
}

// Places the bad change last, behind an update to sale:1, a change to sale:2 with its pending
// local work, and a new sale:3. A store that wrote while it validated would already have touched
// these.
PullBatch three_changes_then(RemoteChange bad) {
  return {9, {change("sale:1", R"({"v":1})", 2), change("sale:2", R"({"v":1})", 2), change("sale:3", "{}", 1),
              std::move(bad)}};
}

// The unsafe cursor case also has 1001 changes, one over the limit, so it fixes that the cursor is
// checked before the batch size. The key " x " has three characters but one after trimming, and is
// refused as too short.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPullBatch,
    ::testing::Values(
        BadBatchCase{"bad_key_after_good_changes", three_changes_then(change(" x ", "{}", 1)),
                     "aggregateKey must contain between 3 and 180 characters"},
        BadBatchCase{"array_payload", three_changes_then({OperationKind::CashOpen, "cash:1", parse("[]"), 1}),
                     "JSON payload must be an object"},
        BadBatchCase{"unsafe_version", three_changes_then(change("sale:4", "{}", 9007199254740992ull)),
                     "aggregateVersion exceeds JavaScript's safe integer range"},
        BadBatchCase{"unsafe_cursor", {9007199254740992ull, std::vector<RemoteChange>(1001, change("s:1", "{}", 1))},
                     "cursor exceeds JavaScript's safe integer range"},
        BadBatchCase{"too_many_changes", {1, std::vector<RemoteChange>(1001, change("s:1", "{}", 1))},
                     "pull batch cannot contain more than 1000 changes"}),
    [](const auto& info) { return info.param.name; });

TEST_F(RemotePull, ThousandChangesAndTheLargestSafeCursorAreAccepted) {
  std::vector<RemoteChange> changes;
  // Distinct keys are needed: repeated ones would share a projection and the count would not reach
  // 1000.
  for (int n = 0; n < 1000; ++n) changes.push_back(change("item:" + std::to_string(n), "{}", 1));
  ASSERT_TRUE(store().apply_pull({9007199254740991ull, changes}));
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM local_projections"), 1000);
  EXPECT_EQ(store().status()->cursor, 9007199254740991ull);
}

// Spaces in the key and the kind both matter in the lookup. A valid key without a row gives
// "none", while one that is too short is an error.
TEST_F(RemotePull, ProjectionIsReadByExactKindAndKey) {
  ASSERT_TRUE(store().apply_pull({1, {change("sale:1", R"({"v":1})", 1)}}));
  EXPECT_EQ(projection_text(" sale:1 "), "none");
  EXPECT_EQ(projection_text("sale:1", OperationKind::CashOpen), "none");
  EXPECT_EQ(projection_text("s1"), "aggregateKey must contain between 3 and 180 characters");
  // Stored text that does not parse is read as a JSON null and not as an error. In the expected
  // string the first null is that value, the last is the absent cloud status.
  raw().execute("UPDATE local_projections SET value_json='not json'");
  EXPECT_EQ(projection_text("sale:1"), "null 1 synced null");
}

class ReadModelCache : public RemotePull {};

// A scope of nullopt means the active session, and an explicit scope is accepted if it matches, so
// both puts hit the same entry and the second value stays.
TEST_F(ReadModelCache, LastWriteWinsPerScopeAndKey) {
  EXPECT_EQ(store().cache_get("products", std::nullopt).value(), std::nullopt);
  ASSERT_TRUE(store().cache_put({"products", parse(R"({"n":1})")}, std::nullopt));
  ASSERT_TRUE(store().cache_put({"products", parse(R"({"n":2})")}, ExpectedScope{"t1", "u1"}));
  EXPECT_EQ(store().cache_get("products", std::nullopt).value(), parse(R"({"n":2})"));
  // The leading space is part of the key: " ab" is stored as such and a lookup of "ab" finds
  // nothing.
  ASSERT_TRUE(store().cache_put({" ab", parse("{}")}, std::nullopt));
  EXPECT_EQ(store().cache_get("ab", std::nullopt).value(), std::nullopt);
  grant("t1", "u2", "beto");
  // User u2 of the same tenant does not see u1's entry.
  EXPECT_EQ(store().cache_get("products", std::nullopt).value(), std::nullopt);
}

TEST_F(ReadModelCache, RefusesBadInputAndOtherScopes) {
  const std::string mismatch = "offline_scope_mismatch: request scope does not match active tenant/user";
  EXPECT_EQ(error_of(store().cache_put({"products", parse("[]")}, std::nullopt)), "JSON payload must be an object");
  EXPECT_EQ(error_of(store().cache_put({"p", parse("{}")}, std::nullopt)), "invalid cache key");
  EXPECT_EQ(error_of(store().cache_put({"products", parse("{}")}, ExpectedScope{"t1", "u2"})), mismatch);
  EXPECT_EQ(error_of(store().cache_get("products", ExpectedScope{"t1", "u2"})), mismatch);
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM read_model_cache"), 0);
  // Goes around cache_put, which takes a parsed value, to leave broken JSON in the table.
  raw().execute("INSERT INTO read_model_cache VALUES ('t1','u1','" + store().device_id().value() +
                "','broken','{oops','x')");
  // Unlike a projection, a broken cache entry is reported as a failure. The wording is left open;
  // only success is ruled out.
  EXPECT_NE(error_of(store().cache_get("broken", std::nullopt)), "<ok>");
  ASSERT_TRUE(store().logout(false, std::nullopt));
  // The session is checked before the scope, so after logout a supplied scope gives this message
  // and not the mismatch one.
  EXPECT_EQ(error_of(store().cache_get("products", ExpectedScope{"", ""})), "no active offline session");
}

}  // namespace
}  // namespace tendral::offline_store::testing
