// Offline grants, unlock with lock-out, logout, and the guards of the
// active scope.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "offline_store/active_scope.hpp"
#include "store_fixture.hpp"

namespace tendral::offline_store::testing {
namespace {

using std::chrono::seconds;

class OfflineGrant : public StoreTest {
 protected:
  // All fields but the expiry are valid, so a refusal can only come from the expiry.
  Result<OfflineSession> grant_expiring(const std::string& expires_at) {
    return store().grant({"t1", "u1", "ana", "secreto123", json::JsonValue::object(), expires_at});
  }
};

// One expected text serves both outcomes, since the test compares it with the stored expiry or
// with the error.
struct ExpiryCase {
  std::string name;
  std::string expires_at;
  std::string result;  // the stored expiry, or the failure text
};

void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

// OfflineGrant already derives from googletest's Test through StoreTest, so only the parameter
// interface is added; TestWithParam would bring in a second Test base.
class GrantExpiry : public OfflineGrant, public ::testing::WithParamInterface<ExpiryCase> {};

const std::string expiry_window = "offline grant expiry must be within the next 30 days";

// The lower bound is exclusive and the upper one inclusive: one nanosecond after now is accepted
// and now itself is not, while exactly thirty days, 2030-02-01T03:04:05, is accepted and a second
// more is not. The expiry is kept in UTC, so 10:00:00.5-05:00 becomes 15:00:00.500+00:00.
TEST_P(GrantExpiry, MustLieAfterNowAndAtMostThirtyDaysAhead) {
  auto granted = grant_expiring(GetParam().expires_at);
  EXPECT_EQ(granted ? granted->expires_at : granted.error(), GetParam().result);
  if (granted) {
    EXPECT_EQ(raw().text("SELECT expires_at FROM offline_session_grants"), GetParam().result);
  } else {
    // A refused grant must leave neither a grant nor an active session behind.
    EXPECT_EQ(raw().number("SELECT COUNT(*) FROM offline_session_grants"), 0);
    EXPECT_EQ(raw().number("SELECT COUNT(*) FROM active_offline_session"), 0);
  }
}

// The fixed clock stands at 2030-01-02T03:04:05+00:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrantExpiry,
    ::testing::Values(ExpiryCase{"equal_to_now", "2030-01-02T03:04:05Z", expiry_window},
                      ExpiryCase{"in_the_past", "2029-12-31T00:00:00Z", expiry_window},
                      ExpiryCase{"one_nanosecond_ahead", "2030-01-02T03:04:05.000000001Z",
                                 "2030-01-02T03:04:05.000000001+00:00"},
                      ExpiryCase{"twenty_nine_days", "2030-01-31T03:04:05Z", "2030-01-31T03:04:05+00:00"},
                      ExpiryCase{"exactly_thirty_days", "2030-02-01T03:04:05Z", "2030-02-01T03:04:05+00:00"},
                      ExpiryCase{"thirty_days_and_a_second", "2030-02-01T03:04:06Z", expiry_window},
                      ExpiryCase{"offset_rewritten_in_utc", "2030-01-02T10:00:00.5-05:00",
                                 "2030-01-02T15:00:00.500+00:00"},
                      ExpiryCase{"not_rfc3339", "2030-01-03", "timestamp must use RFC 3339 format"}),
    [](const auto& info) { return info.param.name; });

// Each call mends the field that stopped the one before and leaves the later ones wrong, so the
// message shows which rule runs next: tenant, user, login, secret, snapshot, then expiry. A change
// in the order of the rules fails here even if each rule still works.
TEST_F(OfflineGrant, InputRulesRunInOrderAndWriteNothing) {
  const json::JsonValue snapshot = json::JsonValue::object();
  const std::string expiry = "2030-01-03T00:00:00Z";
  EXPECT_EQ(error_of(store().grant({" ", "", "a", "1", json::JsonValue::array(), "x"})),
            "tenantId must contain between 1 and 128 characters");
  EXPECT_EQ(error_of(store().grant({"t1", "u\n1", "a", "1", json::JsonValue::array(), "x"})),
            "userId cannot contain control characters");
  EXPECT_EQ(error_of(store().grant({"t1", "u1", "a", "1", json::JsonValue::array(), "x"})),
            "loginIdentifier must contain between 2 and 254 characters");
  EXPECT_EQ(error_of(store().grant({"t1", "u1", "ana", "12345", json::JsonValue::array(), "x"})),
            "offline unlock secret must contain at least 6 characters");
  EXPECT_EQ(error_of(store().grant({"t1", "u1", "ana", "123456", json::JsonValue::array(), "x"})),
            "JSON payload must be an object");
  EXPECT_EQ(error_of(store().grant({"t1", "u1", "ana", "123456", snapshot, "x"})),
            "timestamp must use RFC 3339 format");
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM offline_session_grants"), 0);
}

TEST_F(OfflineGrant, StoresTheScopeAsReceivedAndActivatesIt) {
  auto session = store().grant({" t1 ", "u1", "  Ana.Perez ", "secreto123", json::JsonValue{{"b", 1}, {"a", 2}},
                                "2030-01-03T03:04:05Z"});
  ASSERT_TRUE(session) << session.error();
  // The field rule trims only for its test, so the tenant keeps its spaces in the session and in
  // the rows. The login, in contrast, is stored trimmed and in lower case.
  EXPECT_EQ(session->tenant_id, " t1 ");
  EXPECT_EQ(session->device_id, store().device_id().value());
  EXPECT_EQ(session->permission_snapshot, (json::JsonValue{{"a", 2}, {"b", 1}}));
  // The snapshot is stored as compact text with sorted keys, whatever order it was given in;
  // SnapshotChange depends on that form.
  EXPECT_EQ(raw().text("SELECT tenant_id || '|' || login_identifier || '|' || permission_snapshot || '|' || issued_at "
                       "|| '|' || last_online_at || '|' || failed_attempts FROM offline_session_grants"),
            " t1 |ana.perez|{\"a\":2,\"b\":1}|" + std::string(fixed_clock_text) + "|" + fixed_clock_text + "|0");
  EXPECT_EQ(raw().text("SELECT tenant_id || '|' || user_id FROM active_offline_session"), " t1 |u1");
  // The first 31 characters name the algorithm, its version and its cost settings. What follows
  // differs with each grant's salt, so it is not compared.
  EXPECT_EQ(raw().text("SELECT substr(unlock_hash, 1, 31) FROM offline_session_grants"),
            "$argon2id$v=19$m=19456,t=2,p=1$");
}

TEST_F(OfflineGrant, SecretIsNowhereInTheDatabaseFiles) {
  const std::string secret = "my-very-own-unlock-secret";
  grant("t1", "u1", "ana", secret);
  // Resuming takes the secret through the unlock path as well, so the files are searched after
  // both uses of it.
  ASSERT_TRUE(store().resume({"ana", secret}));
  // The store is still open, so recent pages may be in the write-ahead log and not yet in the main
  // file; a search of the main file alone could miss them.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::ifstream file(database_path().string() + suffix, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(secret), std::string::npos) << suffix;
  }
}

struct SnapshotCase {
  std::string name;
  std::string second_snapshot;
  bool wipes;
};

void PrintTo(const SnapshotCase& c, std::ostream* os) { *os << c.name; }

class SnapshotChange : public StoreTest, public ::testing::WithParamInterface<SnapshotCase> {
 protected:
  // Puts one row in each of the three tables that hold a scope's local data, under user u1 and
  // this store's device. A full scope therefore counts 3 in scope_rows, and a wiped one 0.
  void put_scope_rows(const std::string& tenant) {
    const std::string device = store().device_id().value();
    for (const char* table : {"local_projections", "read_model_cache", "sync_cursors"}) {
      const std::string values =
          std::string(table) == "local_projections"
              ? "(tenant_id,user_id,device_id,kind,aggregate_key,value_json,sync_status,updated_at) VALUES ('" +
                    tenant + "','u1','" + device + "','sale.create','sale:1','{}','synced','x')"
          : std::string(table) == "read_model_cache"
              ? "(tenant_id,user_id,device_id,cache_key,value_json,updated_at) VALUES ('" + tenant + "','u1','" +
                    device + "','products','{}','x')"
              : "(tenant_id,user_id,device_id,stream,cursor,updated_at) VALUES ('" + tenant + "','u1','" + device +
                    "','core',5,'x')";
      raw().execute(std::string("INSERT INTO ") + table + values);
    }
  }
  // Filters by tenant alone, which is enough because put_scope_rows uses one user and one device.
  std::int64_t scope_rows(const std::string& tenant) {
    return raw().number("SELECT (SELECT COUNT(*) FROM local_projections WHERE tenant_id='" + tenant +
                        "') + (SELECT COUNT(*) FROM read_model_cache WHERE tenant_id='" + tenant +
                        "') + (SELECT COUNT(*) FROM sync_cursors WHERE tenant_id='" + tenant + "')");
  }
};

// The second grant is for the same scope, so its snapshot is compared with the stored one. Another
// key order or other white space gives the same compact text and keeps the rows; another array
// order gives a different text and wipes them. The rows of t2 show that the wipe stays within the
// granted scope.
TEST_P(SnapshotChange, WipesTheScopeLocalDataOnlyWhenTheCompactTextDiffers) {
  grant("t1", "u1", "ana", "secreto123", json::parse_json(R"({"sales":true,"cash":["open","close"]})").value());
  put_scope_rows("t1");
  put_scope_rows("t2");
  grant("t1", "u1", "ana", "secreto123", json::parse_json(GetParam().second_snapshot).value());
  EXPECT_EQ(scope_rows("t1"), GetParam().wipes ? 0 : 3);
  EXPECT_EQ(scope_rows("t2"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotChange,
    ::testing::Values(SnapshotCase{"same_text_other_order", "{ \"cash\" : [\"open\",\"close\"],\n \"sales\" : true }",
                                   false},
                      SnapshotCase{"one_permission_changed", R"({"sales":false,"cash":["open","close"]})", true},
                      SnapshotCase{"array_order_changed", R"({"sales":true,"cash":["close","open"]})", true}),
    [](const auto& info) { return info.param.name; });

// Run with TEST_F, so there is no parameter and GetParam must not be called. The rows are there
// before any grant; with no earlier snapshot to differ from, the grant leaves them alone.
TEST_F(SnapshotChange, FirstGrantOfAScopeDeletesNothing) {
  put_scope_rows("t1");
  grant("t1", "u1", "ana");
  EXPECT_EQ(scope_rows("t1"), 3);
}

class OfflineResume : public StoreTest {
 protected:
  // Gives "<ok>" when the resume succeeds, so that success and failure can both be compared as
  // text.
  std::string resume_error(const std::string& secret, const std::string& login = "ana") {
    return error_of(store().resume({login, secret}));
  }
  // Reads the grant of tenant t1 only, as "5 2030-01-02T03:09:05+00:00" or "0 NULL", and gives "?"
  // when there is no value to read. IFNULL is needed because joining text with NULL gives NULL in
  // SQL.
  std::string counters() {
    return raw()
        .text("SELECT failed_attempts || ' ' || IFNULL(locked_until, 'NULL') FROM offline_session_grants "
              "WHERE tenant_id='t1'")
        .value_or("?");
  }
};

TEST_F(OfflineResume, FindsTheGrantWhateverTheCaseAndSpaces) {
  grant("t1", "u1", "Ana.Perez");
  // Granting has already made a session active; ending it first means that the row checked at the
  // end comes from resume.
  ASSERT_TRUE(store().logout(false, std::nullopt));
  auto session = store().resume({"  ANA.perez ", "secreto123"});
  ASSERT_TRUE(session) << session.error();
  EXPECT_EQ(session->tenant_id, "t1");
  EXPECT_EQ(session->expires_at, "2030-01-03T03:04:05+00:00");
  EXPECT_EQ(session->permission_snapshot, (json::JsonValue{{"sales", true}}));
  EXPECT_EQ(raw().text("SELECT user_id FROM active_offline_session"), "u1");
}

TEST_F(OfflineResume, FifthWrongSecretBlocksForThreeHundredSeconds) {
  grant("t1", "u1", "ana");
  for (int attempt = 1; attempt <= 4; ++attempt) {
    EXPECT_EQ(resume_error("wrong-secret"), "offline unlock secret is invalid") << attempt;
    EXPECT_EQ(counters(), std::to_string(attempt) + " NULL");
  }
  // The fifth failure sets the block but still answers as an ordinary wrong secret; only later
  // attempts are told of the block. It runs to 03:04:05 plus 300 seconds, which is 03:09:05.
  EXPECT_EQ(resume_error("wrong-secret"), "offline unlock secret is invalid");
  EXPECT_EQ(counters(), "5 2030-01-02T03:09:05+00:00");

  const std::string blocked = "offline unlock is temporarily blocked after repeated failed attempts";
  // One second before the block ends even the right secret is refused, and a wrong one neither
  // raises the count nor extends the block.
  clock_.advance(seconds(299));
  EXPECT_EQ(resume_error("secreto123"), blocked);
  EXPECT_EQ(resume_error("wrong-secret"), blocked);
  EXPECT_EQ(counters(), "5 2030-01-02T03:09:05+00:00");

  // The count is not reset when the block ends: the next wrong secret blocks again at once.
  clock_.advance(seconds(1));
  // The clock now stands exactly at the end of the block, 03:09:05, and attempts are taken again.
  // This failure is the sixth, so the new block runs to 03:14:05.
  EXPECT_EQ(resume_error("wrong-secret"), "offline unlock secret is invalid");
  EXPECT_EQ(counters(), "6 2030-01-02T03:14:05+00:00");
  EXPECT_EQ(resume_error("secreto123"), blocked);

  clock_.advance(seconds(300));
  // Success after the second block clears both the count and the time.
  EXPECT_EQ(resume_error("secreto123"), "<ok>");
  EXPECT_EQ(counters(), "0 NULL");
}

TEST_F(OfflineResume, ShortSecretIsRefusedBeforeAnyGrantIsLookedUp) {
  grant("t1", "u1", "ana");
  EXPECT_EQ(resume_error("12345"), "offline unlock secret must contain at least 6 characters");
  EXPECT_EQ(counters(), "0 NULL");
  // The login rule refuses a one-letter login even when the secret is right.
  EXPECT_EQ(resume_error("secreto123", "x"), "loginIdentifier must contain between 2 and 254 characters");
}

// The right secret is given against a damaged verifier. The failure is the stored data's, not the
// user's, so the count stays at zero and cannot lead to a block.
TEST_F(OfflineResume, UnreadableVerifierIsNotCountedAsAWrongSecret) {
  grant("t1", "u1", "ana");
  raw().execute("UPDATE offline_session_grants SET unlock_hash='not a verifier'");
  EXPECT_EQ(resume_error("secreto123"), "stored offline unlock verifier is invalid");
  EXPECT_EQ(counters(), "0 NULL");
  // The verifier is still damaged here, yet the answer is about the timestamp: the block is read
  // before the secret is checked.
  raw().execute("UPDATE offline_session_grants SET locked_until='soon'");
  EXPECT_EQ(resume_error("secreto123"), "timestamp must use RFC 3339 format");
}

// The secret matches, so the two earlier failures are cleared, but the snapshot cannot be parsed
// and no session becomes active. The exact message is left open; only the failure is required.
TEST_F(OfflineResume, UnreadableStoredSnapshotFailsWithoutActivating) {
  grant("t1", "u1", "ana");
  ASSERT_TRUE(store().logout(false, std::nullopt));
  raw().execute("UPDATE offline_session_grants SET permission_snapshot='{broken', failed_attempts=2");
  EXPECT_NE(resume_error("secreto123"), "<ok>");
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM active_offline_session"), 0);
  EXPECT_EQ(counters(), "0 NULL");
}

TEST_F(OfflineResume, NoUsableGrantForTheLogin) {
  EXPECT_EQ(resume_error("secreto123"), "no active offline grant for this login");
  grant("t1", "u1", "ana");
  // The expiry is exclusive: a grant whose expiry equals the current time can no longer be used.
  clock_.advance(seconds(24 * 3600));  // the grant expires exactly now
  EXPECT_EQ(resume_error("secreto123"), "no active offline grant for this login");
}

// Both tenants know the login "ana", and t2 was granted a second later. While t2 is blocked, the
// secret that fits t1 gets the block message, so resume settles on the latest grant first and does
// not fall back to an older one.
TEST_F(OfflineResume, TakesTheGrantSignedInOnlineLastEvenWhenItIsBlocked) {
  grant("t1", "u1", "ana");
  clock_.advance(seconds(1));
  grant("t2", "u9", "ana", "otro-secreto");
  raw().execute("UPDATE offline_session_grants SET locked_until='2031-01-01T00:00:00+00:00' WHERE tenant_id='t2'");
  EXPECT_EQ(resume_error("secreto123"), "offline unlock is temporarily blocked after repeated failed attempts");
  raw().execute("UPDATE offline_session_grants SET locked_until=NULL WHERE tenant_id='t2'");
  auto session = store().resume({"ana", "otro-secreto"});
  ASSERT_TRUE(session) << session.error();
  EXPECT_EQ(session->tenant_id, "t2");
}

class OfflineLogout : public StoreTest {
 protected:
  // Writes the row straight into the outbox, so a test can choose any state and user. Attempts
  // start at 2, which lets the expected texts show that logout leaves the number alone.
  void put_operation(const std::string& id, const std::string& user, int sequence, const std::string& state) {
    const std::string device = store().device_id().value();
    raw().execute(
        "INSERT INTO outbox(operation_id,tenant_id,user_id,device_id,device_sequence,kind,aggregate_key,base_version,"
        "occurred_at,payload_json,payload_hash,state,attempts,created_at,updated_at) VALUES ('" +
        id + "','t1','" + user + "','" + device + "'," + std::to_string(sequence) + ",'sale.create','sale:1',0,'x','{}',"
        "'h','" + state + "',2,'x','x')");
  }
  // The inner query fixes the order in which group_concat joins the rows. IFNULL matters here as
  // well: a NULL column would turn the whole row's text into NULL, and group_concat would leave
  // that row out.
  std::string outbox_rows() {
    return raw()
        .text("SELECT group_concat(operation_id || ':' || state || ':' || attempts || ':' || IFNULL(last_error, '-') || "
              "':' || IFNULL(next_attempt_at, '-'), ' ') FROM (SELECT * FROM outbox ORDER BY operation_id)")
        .value_or("");
  }
};

// Only "a" is both in flight and owned by the active user, so only it is requeued; "b" was never
// sent and "c" belongs to u2. The clock moves five microseconds, so the retry and update times can
// be told from the grant's time and show that microseconds are kept. The cache row stays, and the
// last line shows that the grant can still be resumed.
TEST_F(OfflineLogout, WithoutRevokeRequeuesTheScopeInFlightWorkAndKeepsTheGrant) {
  grant("t1", "u1", "ana");
  put_operation("a", "u1", 1, "in_flight");
  put_operation("b", "u1", 2, "pending");
  put_operation("c", "u2", 3, "in_flight");
  raw().execute("INSERT INTO read_model_cache VALUES ('t1','u1','" + store().device_id().value() +
                "','products','{}','x')");
  clock_.advance(std::chrono::microseconds(5));
  ASSERT_TRUE(store().logout(false, std::nullopt));
  EXPECT_EQ(outbox_rows(),
            "a:retry_wait:2:session ended before server acknowledgement:2030-01-02T03:04:05.000005+00:00 "
            "b:pending:2:-:- c:in_flight:2:-:-");
  EXPECT_EQ(raw().text("SELECT updated_at FROM outbox WHERE operation_id='a'"), "2030-01-02T03:04:05.000005+00:00");
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM active_offline_session"), 0);
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM read_model_cache"), 1);
  EXPECT_TRUE(store().resume({"ana", "secreto123"}));
}

// Revoking removes the cached data but not the pending sale, which the server has not yet
// acknowledged. The grant's row stays too, marked with the time of revocation, and resume no
// longer finds it.
TEST_F(OfflineLogout, WithRevokeWipesLocalDataKeepsTheOutboxAndEndsResume) {
  grant("t1", "u1", "ana");
  put_operation("b", "u1", 1, "pending");
  raw().execute("INSERT INTO read_model_cache VALUES ('t1','u1','" + store().device_id().value() +
                "','products','{}','x')");
  ASSERT_TRUE(store().logout(true, ExpectedScope{"t1", "u1"}));
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM read_model_cache"), 0);
  EXPECT_EQ(raw().text("SELECT revoked_at FROM offline_session_grants"), fixed_clock_text);
  EXPECT_EQ(outbox_rows(), "b:pending:2:-:-");
  EXPECT_EQ(error_of(store().resume({"ana", "secreto123"})), "no active offline grant for this login");

  // A new grant clears the revocation and the counters.
  raw().execute("UPDATE offline_session_grants SET failed_attempts=7, locked_until='2031-01-01T00:00:00+00:00'");
  grant("t1", "u1", "ana");
  EXPECT_EQ(raw().text("SELECT failed_attempts || IFNULL(locked_until, '-') || IFNULL(revoked_at, '-') FROM "
                       "offline_session_grants"),
            "0--");
}

// Scopes are compared exactly as stored, so another letter case or a leading space is a mismatch.
// The field rules run before the comparison: "\x01" gets the control character message and not the
// mismatch. None of the refused calls ends the session or revokes the grant.
TEST_F(OfflineLogout, ExpectedScopeMustMatchTheActiveOne) {
  grant("t1", "u1", "ana");
  const std::string mismatch = "offline_scope_mismatch: request scope does not match active tenant/user";
  EXPECT_EQ(error_of(store().logout(true, ExpectedScope{"T1", "u1"})), mismatch);
  EXPECT_EQ(error_of(store().logout(true, ExpectedScope{" t1", "u1"})), mismatch);
  EXPECT_EQ(error_of(store().logout(true, ExpectedScope{"t1", "\x01"})), "userId cannot contain control characters");
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM active_offline_session"), 1);
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM offline_session_grants WHERE revoked_at IS NULL"), 1);
}

// With no active session there is nothing to revoke or to compare with, so even a foreign scope
// succeeds and the grant stays unrevoked. A malformed scope is still refused, because the field
// rules run before the session is looked at.
TEST_F(OfflineLogout, WithoutSessionSucceedsAndChangesNothingButStillChecksTheFields) {
  grant("t1", "u1", "ana");
  ASSERT_TRUE(store().logout(false, std::nullopt));
  EXPECT_TRUE(store().logout(true, std::nullopt));
  EXPECT_TRUE(store().logout(true, ExpectedScope{"other", "user"}));
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM offline_session_grants WHERE revoked_at IS NULL"), 1);
  EXPECT_EQ(error_of(store().logout(true, ExpectedScope{"", "u1"})),
            "tenantId must contain between 1 and 128 characters");
}

class ActiveGrantGuard : public StoreTest {
 protected:
  // Calling store() first creates the database if the test has not yet done so. The guard then
  // runs on a connection of its own and gives "tenant/user" or the error text.
  std::string guard() {
    store();
    auto connection = sqlite::open_connection(database_path().string());
    sqlite::Database db(std::move(*connection));
    auto scope = require_active_grant(db, clock_);
    return scope ? scope->tenant_id + "/" + scope->user_id : scope.error();
  }
};

TEST_F(ActiveGrantGuard, NeedsASessionWhoseGrantIsNeitherExpiredNorRevoked) {
  EXPECT_EQ(guard(), "no active offline session");
  grant("t1", "u1", "ana");
  EXPECT_EQ(guard(), "t1/u1");
  // A blocked unlock does not end a session that is already active.
  raw().execute("UPDATE offline_session_grants SET locked_until='2031-01-01T00:00:00+00:00', failed_attempts=9");
  EXPECT_EQ(guard(), "t1/u1");
  // One second before expiry the session still passes; at the very second of expiry it does not.
  clock_.advance(seconds(24 * 3600 - 1));
  EXPECT_EQ(guard(), "t1/u1");
  clock_.advance(seconds(1));
  EXPECT_EQ(guard(), "active offline grant expired or was revoked");
  // Moving back to before the expiry leaves revocation as the only reason to refuse. The value 'x'
  // is not a time, so it is enough that revoked_at is set.
  clock_.advance(seconds(-10));
  raw().execute("UPDATE offline_session_grants SET revoked_at='x'");
  EXPECT_EQ(guard(), "active offline grant expired or was revoked");
}

}  // namespace
}  // namespace tendral::offline_store::testing
