// Opening the store: the schema it creates, what every reopen repairs, the
// device identity and the private file modes.

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "store_fixture.hpp"

namespace tendral::offline_store::testing {
namespace {

// Reads one table's columns back as "name type notnull default pk" lines.
std::string column_layout(RawDatabase& db, const std::string& table) {
  // SQLite leaves the handle null when preparing fails, and stepping a null statement returns an
  // error code, not a row. A bad query therefore yields an empty layout, just as an unknown table
  // does, and the comparison in the test fails.
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db.get(), ("PRAGMA table_info(" + table + ")").c_str(), -1, &statement, nullptr);
  std::string layout;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // SQLite returns a null pointer for SQL NULL, which std::string must not be built from. The
    // dash keeps a column with no default apart from one whose default is 0, as in
    // "failed_attempts INTEGER 1 0 0".
    auto column = [&](int i) {
      const auto* text = sqlite3_column_text(statement, i);
      return text ? std::string(reinterpret_cast<const char*>(text)) : std::string("-");
    };
    layout += column(1) + " " + column(2) + " " + column(3) + " " + column(4) + " " + column(5) + "\n";
  }
  sqlite3_finalize(statement);
  return layout;
}

// The layout must use the exact format of column_layout, including the newline after the last
// column.
struct TableCase {
  std::string table;
  std::string layout;
};

// GoogleTest finds this through argument-dependent lookup and prints the table name in place of a
// dump of the whole struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.table; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one StoreTest already has.
class SchemaLayout : public StoreTest, public ::testing::WithParamInterface<TableCase> {};

// The whole layout is compared as one string, so an added, missing, reordered or retyped column
// fails just like a changed default.
TEST_P(SchemaLayout, TableHasExactlyItsColumns) {
  EXPECT_EQ(column_layout(raw(), GetParam().table), GetParam().layout);
}

// A TEXT primary key does not imply NOT NULL in SQLite, which is why "key" and "operation_id" show
// 0 for notnull. The parts of the composite keys are declared NOT NULL and show 1.
INSTANTIATE_TEST_SUITE_P(
    Tables, SchemaLayout,
    ::testing::Values(
        TableCase{"local_metadata", "key TEXT 0 - 1\nvalue TEXT 1 - 0\n"},
        TableCase{"device_identity", "singleton INTEGER 0 - 1\ndevice_id TEXT 1 - 0\ncreated_at TEXT 1 - 0\n"},
        TableCase{"offline_session_grants",
                  "tenant_id TEXT 1 - 1\nuser_id TEXT 1 - 2\ndevice_id TEXT 1 - 3\nlogin_identifier TEXT 1 - 0\n"
                  "unlock_hash TEXT 1 - 0\npermission_snapshot TEXT 1 - 0\nissued_at TEXT 1 - 0\n"
                  "expires_at TEXT 1 - 0\nlast_online_at TEXT 1 - 0\nfailed_attempts INTEGER 1 0 0\n"
                  "locked_until TEXT 0 - 0\nrevoked_at TEXT 0 - 0\n"},
        TableCase{"active_offline_session",
                  "singleton INTEGER 0 - 1\ntenant_id TEXT 1 - 0\nuser_id TEXT 1 - 0\ndevice_id TEXT 1 - 0\n"
                  "activated_at TEXT 1 - 0\n"},
        TableCase{"outbox",
                  "operation_id TEXT 0 - 1\ntenant_id TEXT 1 - 0\nuser_id TEXT 1 - 0\ndevice_id TEXT 1 - 0\n"
                  "device_sequence INTEGER 1 - 0\nkind TEXT 1 - 0\naggregate_key TEXT 1 - 0\n"
                  "base_version INTEGER 1 - 0\noccurred_at TEXT 1 - 0\npayload_json TEXT 1 - 0\n"
                  "payload_hash TEXT 1 - 0\nstate TEXT 1 - 0\nattempts INTEGER 1 0 0\nnext_attempt_at TEXT 0 - 0\n"
                  "last_error TEXT 0 - 0\nserver_receipt TEXT 0 - 0\nserver_value_json TEXT 0 - 0\n"
                  "created_at TEXT 1 - 0\nupdated_at TEXT 1 - 0\n"},
        TableCase{"sync_cursors",
                  "tenant_id TEXT 1 - 1\nuser_id TEXT 1 - 2\ndevice_id TEXT 1 - 3\nstream TEXT 1 - 4\n"
                  "cursor INTEGER 1 - 0\nupdated_at TEXT 1 - 0\n"},
        TableCase{"local_projections",
                  "tenant_id TEXT 1 - 1\nuser_id TEXT 1 - 2\ndevice_id TEXT 1 - 3\nkind TEXT 1 - 4\n"
                  "aggregate_key TEXT 1 - 5\nvalue_json TEXT 1 - 0\nrevision INTEGER 1 0 0\nsync_status TEXT 1 - 0\n"
                  "cloud_status TEXT 0 - 0\nupdated_at TEXT 1 - 0\n"},
        TableCase{"read_model_cache",
                  "tenant_id TEXT 1 - 1\nuser_id TEXT 1 - 2\ndevice_id TEXT 1 - 3\ncache_key TEXT 1 - 4\n"
                  "value_json TEXT 1 - 0\nupdated_at TEXT 1 - 0\n"},
        TableCase{"device_sequences", "tenant_id TEXT 1 - 1\ndevice_id TEXT 1 - 2\nnext_sequence INTEGER 1 - 0\n"}),
    [](const auto& info) { return info.param.table; });

class NewDatabase : public StoreTest {};

TEST_F(NewDatabase, HasNineTablesTwoIndexesAndTheVersionRow) {
  // The count matches the nine layout cases above, so a new table fails here until both places are
  // updated.
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 9);
  // The indexes SQLite builds by itself for primary keys and UNIQUE rules have no SQL text, so the
  // NULL filter leaves just the explicitly created ones. The inner query sorts them to give the
  // joined text a stable order.
  EXPECT_EQ(raw().text("SELECT group_concat(name || ':' || tbl_name, ' ') FROM (SELECT name, tbl_name FROM "
                       "sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY name)"),
            "offline_grants_login_idx:offline_session_grants outbox_scope_state_idx:outbox");
  // Column order is part of the check because SQLite can seek only on a leading run of an index's
  // columns.
  EXPECT_EQ(raw().text("SELECT group_concat(name, ',') FROM pragma_index_info('offline_grants_login_idx')"),
            "device_id,login_identifier,last_online_at");
  EXPECT_EQ(raw().text("SELECT group_concat(name, ',') FROM pragma_index_info('outbox_scope_state_idx')"),
            "tenant_id,user_id,device_id,state,next_attempt_at,created_at");
  // Every metadata row is joined here, so a second key would fail the test as well as a wrong
  // version.
  EXPECT_EQ(raw().text("SELECT group_concat(key || '=' || value) FROM local_metadata"), "schema_version=1");
  EXPECT_EQ(raw().text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM outbox"), 0);
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM active_offline_session"), 0);
}

// The failure text is SQLite's own message word for word, so rewording a CHECK expression in the
// schema breaks the matching case.
struct ConstraintCase {
  std::string name;
  std::string insert;
  std::string failure;
};

void PrintTo(const ConstraintCase& c, std::ostream* os) { *os << c.name; }

class SchemaConstraints : public StoreTest, public ::testing::WithParamInterface<ConstraintCase> {};

// Sequence and base version are pasted in unquoted so that SQLite gets numbers, "-1" included.
// Tenant t1 and device d1 are fixed, which lets two rows collide on the sequence alone. Attempts
// is left out and takes its default of 0.
std::string outbox_row(const std::string& id, const std::string& user, const std::string& sequence,
                       const std::string& kind, const std::string& base_version, const std::string& state) {
  return "INSERT INTO outbox(operation_id,tenant_id,user_id,device_id,device_sequence,kind,aggregate_key,base_version,"
         "occurred_at,payload_json,payload_hash,state,created_at,updated_at) VALUES ('" +
         id + "','t1','" + user + "','d1'," + sequence + ",'" + kind + "','sale:1'," + base_version +
         ",'x','{}','h','" + state + "','x','x')";
}

TEST_P(SchemaConstraints, SQLiteRefusesTheRow) {
  // These two rows are what the "taken" and "reused" cases collide with. The device identity needs
  // no seed because opening the store has already written its row.
  raw().execute("INSERT INTO active_offline_session VALUES (1,'t','u','d','x')");
  raw().execute(outbox_row("op-1", "u1", "1", "sale.create", "0", "pending"));
  EXPECT_EQ(raw().failure_of(GetParam().insert), GetParam().failure);
}

// Each row breaks one rule and is otherwise valid. In the reused sequence case the id and the user
// are new, yet (t1, d1, 1) is already held by op-1, which shows that users of one device share a
// single sequence.
INSTANTIATE_TEST_SUITE_P(
    Rows, SchemaConstraints,
    ::testing::Values(
        ConstraintCase{"second_device_singleton", "INSERT INTO device_identity VALUES (2,'other','x')",
                       "CHECK constraint failed: singleton = 1"},
        ConstraintCase{"device_singleton_taken", "INSERT INTO device_identity VALUES (1,'other','x')",
                       "UNIQUE constraint failed: device_identity.singleton"},
        ConstraintCase{"second_session_singleton", "INSERT INTO active_offline_session VALUES (2,'t','u','d','x')",
                       "CHECK constraint failed: singleton = 1"},
        ConstraintCase{"session_singleton_taken", "INSERT INTO active_offline_session VALUES (1,'t','u','d','x')",
                       "UNIQUE constraint failed: active_offline_session.singleton"},
        ConstraintCase{"unknown_state", outbox_row("op-2", "u1", "2", "sale.create", "0", "done"),
                       "CHECK constraint failed: state IN ('pending', 'in_flight', 'retry_wait', 'accepted', "
                       "'conflict', 'failed')"},
        ConstraintCase{"unknown_kind", outbox_row("op-2", "u1", "2", "sale.void", "0", "pending"),
                       "CHECK constraint failed: kind IN ('sale.create', 'cash.open', 'cash.close', "
                       "'portfolio.payment', 'inventory.movement')"},
        ConstraintCase{"sequence_zero", outbox_row("op-2", "u1", "0", "sale.create", "0", "pending"),
                       "CHECK constraint failed: device_sequence > 0"},
        ConstraintCase{"negative_base_version", outbox_row("op-2", "u1", "2", "sale.create", "-1", "pending"),
                       "CHECK constraint failed: base_version >= 0"},
        ConstraintCase{"sequence_reused_by_other_user", outbox_row("op-2", "u2", "1", "cash.open", "0", "pending"),
                       "UNIQUE constraint failed: outbox.tenant_id, outbox.device_id, outbox.device_sequence"}),
    [](const auto& info) { return info.param.name; });

class Reopen : public StoreTest {};

TEST_F(Reopen, RepairsVersionRequeuesInFlightWorkAndEndsTheSession) {
  raw().execute("UPDATE local_metadata SET value='7'");
  // Two users own the in-flight rows, to show that the repair is not limited to one scope. The
  // pending row is the control that must stay as it is.
  raw().execute(outbox_row("op-1", "u1", "1", "sale.create", "0", "in_flight"));
  raw().execute(outbox_row("op-2", "u1", "2", "sale.create", "0", "pending"));
  raw().execute(outbox_row("op-3", "u2", "3", "cash.open", "0", "in_flight"));
  // A count other than zero shows whether the requeue resets or raises attempts; it must do
  // neither.
  raw().execute("UPDATE outbox SET attempts=3 WHERE operation_id='op-1'");
  raw().execute("INSERT INTO active_offline_session VALUES (1,'t1','u1','d1','x')");
  raw().execute(
      "INSERT INTO offline_session_grants(tenant_id,user_id,device_id,login_identifier,unlock_hash,permission_snapshot,"
      "issued_at,expires_at,last_online_at) VALUES ('t1','u1','d1','ana','h','{}','x','y','x')");
  const std::string device = raw().text("SELECT device_id FROM device_identity").value();
  // Moving the clock makes times written by the reopen differ from those of the first open, and it
  // also covers the fractional part of the timestamp.
  clock_.advance(std::chrono::milliseconds(250));

  reopen();

  EXPECT_EQ(raw().text("SELECT value FROM local_metadata WHERE key='schema_version'"), "1");
  EXPECT_EQ(raw().text("SELECT group_concat(operation_id || ':' || state || ':' || attempts, ' ') FROM "
                       "(SELECT * FROM outbox ORDER BY operation_id)"),
            "op-1:retry_wait:3 op-2:pending:0 op-3:retry_wait:0");
  EXPECT_EQ(raw().text("SELECT last_error FROM outbox WHERE operation_id='op-1'"),
            "desktop restarted before server acknowledgement");
  // The next attempt is set to the moment of reopening, 03:04:05 plus 250 ms, so the requeued work
  // is due at once with no back-off.
  EXPECT_EQ(raw().text("SELECT next_attempt_at || ' ' || updated_at FROM outbox WHERE operation_id='op-3'"),
            "2030-01-02T03:04:05.250+00:00 2030-01-02T03:04:05.250+00:00");
  EXPECT_EQ(raw().text("SELECT updated_at FROM outbox WHERE operation_id='op-2'"), "x");
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM active_offline_session"), 0);
  // A restart ends the session but keeps the grant it was based on.
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM offline_session_grants"), 1);
  EXPECT_EQ(raw().text("SELECT device_id FROM device_identity"), device);
}

class DeviceIdentity : public StoreTest {};

TEST_F(DeviceIdentity, IsOneVersion4UuidMadeOnceAndRemadeWhenRemoved) {
  auto first = store().device_id();
  ASSERT_TRUE(first) << first.error();
  ASSERT_EQ(first->size(), 36u);
  // With groups of 8-4-4-4-12 digits, index 14 opens the third group and holds the version, and
  // index 19 opens the fourth and holds the variant. The variant's top two bits are 10, which
  // leaves 8, 9, a or b.
  EXPECT_EQ((*first)[14], '4');
  EXPECT_NE(std::string("89ab").find((*first)[19]), std::string::npos);
  EXPECT_EQ(first->find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_EQ(store().device_id().value(), *first);
  EXPECT_EQ(raw().text("SELECT created_at FROM device_identity"), fixed_clock_text);

  // Removing the row under an open store shows that device_id() relies on the table, not on a copy
  // kept in memory: the next call writes a new identity without a reopen.
  raw().execute("DELETE FROM device_identity");
  auto remade = store().device_id();
  ASSERT_TRUE(remade);
  EXPECT_NE(*remade, *first);
  EXPECT_EQ(raw().text("SELECT device_id FROM device_identity"), *remade);
}

// This does not build on StoreTest because each test picks its own path and opens the store
// itself. The store is local to the test body, so it closes before the folder and clock go away.
class StoreFiles : public ::testing::Test {
 protected:
  TempFolder folder_;
  FixedClock clock_;
};

mode_t mode_of(const std::filesystem::path& path) {
  // Zeroed first, so a missing file reports mode 0 and fails the comparison instead of giving a
  // random value.
  struct stat info {};
  ::stat(path.c_str(), &info);
  // The mask drops the file type bits and keeps the permissions along with the setuid, setgid and
  // sticky bits.
  return info.st_mode & 07777;
}

TEST_F(StoreFiles, MissingFoldersAreCreatedPrivateAndTheFileIsOwnerOnly) {
  const auto file = folder_.path() / "roaming" / "com.tendral.pos" / "offline-core.sqlite3";
  // The store has to stay open until the end of the test, because SQLite normally deletes the -wal
  // file when the last connection closes.
  auto store = OfflineStore::open(file, clock_);
  ASSERT_TRUE(store) << store.error();
  EXPECT_EQ(mode_of(folder_.path() / "roaming"), 0700u);
  EXPECT_EQ(mode_of(folder_.path() / "roaming" / "com.tendral.pos"), 0700u);
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(mode_of(file.string() + "-wal"), 0600u);
}

TEST_F(StoreFiles, FolderWhereTheFileShouldBeFailsWithTheDatabaseText) {
  const auto file = folder_.path() / "offline-core.sqlite3";
  std::filesystem::create_directory(file);
  EXPECT_EQ(error_of(OfflineStore::open(file, clock_)), "unable to open database file");
}

TEST_F(StoreFiles, FileWhereAFolderShouldBeFailsWithTheSystemText) {
  const auto blocker = folder_.path() / "roaming";
  // The temporary stream is flushed and closed at the end of this statement, so a regular file
  // stands in the folder's place before the store is opened.
  std::ofstream(blocker) << "x";
  EXPECT_EQ(error_of(OfflineStore::open(blocker / "offline-core.sqlite3", clock_)), "Not a directory");
}

}  // namespace
}  // namespace tendral::offline_store::testing
