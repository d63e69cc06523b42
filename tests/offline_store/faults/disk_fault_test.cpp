// Every store operation that writes, run with the k-th write or sync of the
// disk failing, for every k the operation reaches: it answers SQLite's error
// text, leaves the database exactly as it was (also as a crash right after
// would find it), and the same store object then runs the operation again to
// exactly the state a run without the fault gives.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "fault_vfs.hpp"
#include "store_fixture.hpp"

namespace tendral::offline_store::testing {
namespace {

namespace fs = std::filesystem;
using json::JsonValue;

const std::string op_a = "00000000-0000-4000-8000-00000000000a";
const std::string op_b = "00000000-0000-4000-8000-00000000000b";
const std::string op_c = "00000000-0000-4000-8000-00000000000c";

JsonValue parse(const std::string& text) { return json::parse_json(text).value(); }

int total_faults_injected = 0;

// Printed once at the end of the run, for the CI log.
class FaultCountReport : public ::testing::Environment {
 public:
  void TearDown() override { std::cout << "disk faults injected: " << total_faults_injected << std::endl; }
};
const auto* const report = ::testing::AddGlobalTestEnvironment(new FaultCountReport);

// Every row of every table, as sorted text; the unlock verifier is left out
// because each grant draws a new salt.
std::string dump(RawDatabase& raw) {
  std::string text;
  for (const char* table : {"local_metadata", "device_identity", "offline_session_grants", "active_offline_session",
                            "outbox", "sync_cursors", "local_projections", "read_model_cache", "device_sequences"}) {
    sqlite3_stmt* statement = nullptr;
    const std::string sql = std::string("SELECT * FROM ") + table;
    if (sqlite3_prepare_v2(raw.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(raw.get()));
    }
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (std::string(sqlite3_column_name(statement, column)) == "unlock_hash") continue;
        const auto* value = sqlite3_column_text(statement, column);
        row += value ? reinterpret_cast<const char*>(value) : "NULL";
        row += '|';
      }
      rows.push_back(row);
    }
    sqlite3_finalize(statement);
    std::sort(rows.begin(), rows.end());
    text += std::string(table) + ":\n";
    for (const auto& row : rows) text += "  " + row + "\n";
  }
  return text;
}

// What must hold after every fault, whatever the operation: a sound file and
// device sequences 1..N without a gap, the next number being N + 1.
void expect_sound_database(RawDatabase& raw) {
  EXPECT_EQ(raw.text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(raw.number("SELECT COUNT(*) FROM (SELECT tenant_id, device_id FROM outbox GROUP BY tenant_id, device_id "
                       "HAVING MIN(device_sequence) <> 1 OR MAX(device_sequence) <> COUNT(*))"),
            0)
      << "a gap in a device sequence";
  EXPECT_EQ(raw.number("SELECT COUNT(*) FROM device_sequences s WHERE next_sequence <> 1 + "
                       "(SELECT COUNT(*) FROM outbox o WHERE o.tenant_id = s.tenant_id AND o.device_id = s.device_id)"),
            0)
      << "a device sequence that does not follow its operations";
}

// Outbox rows without the projection of their kind and key.
std::int64_t operations_without_projection(RawDatabase& raw) {
  return raw.number(
      "SELECT COUNT(*) FROM outbox o WHERE NOT EXISTS (SELECT 1 FROM local_projections p WHERE "
      "p.tenant_id = o.tenant_id AND p.user_id = o.user_id AND p.device_id = o.device_id AND p.kind = o.kind AND "
      "p.aggregate_key = o.aggregate_key)");
}

template <class T>
Status as_status(const Result<T>& result) {
  if (result) return {};
  return error(result.error());
}

struct FaultCase {
  std::string name;
  // Brings a store opened on a copy of the base database to the operation's starting point.
  std::function<void(OfflineStore&)> prepare;
  std::function<Status(OfflineStore&)> operation;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

void must(const Status& status) {
  if (!status) throw std::runtime_error("preparation failed: " + status.error());
}

void claim_all(OfflineStore& store) { must(as_status(store.claim(10))); }

PullBatch pull_batch() {
  return PullBatch{9,
                   {RemoteChange{OperationKind::InventoryMovement, "item:2", parse(R"({"stock":4})"), 3},
                    RemoteChange{OperationKind::SaleCreate, "sale:a", parse(R"({"total":99})"), 2},
                    RemoteChange{OperationKind::InventoryMovement, "item:1", parse(R"({"stock":1})"), 8}}};
}

const std::vector<FaultCase> fault_cases = {
    {"grant", [](OfflineStore&) {},
     [](OfflineStore& s) {
       // Another permission snapshot, so the scope's local data is deleted too.
       return as_status(s.grant({"t1", "u1", "ana", "secreto123", parse(R"({"sales":false})"),
                                 "2030-01-03T03:04:05+00:00"}));
     }},
    {"enqueue", [](OfflineStore&) {},
     [](OfflineStore& s) {
       return as_status(s.enqueue({op_c, OperationKind::SaleCreate, "sale:c", 4, std::nullopt,
                                   parse(R"({"total":1500,"requiresDian":true})")}));
     }},
    {"claim", [](OfflineStore&) {}, [](OfflineStore& s) { return as_status(s.claim(10)); }},
    {"accept", claim_all,
     [](OfflineStore& s) {
       return s.accept({op_a, AcceptedPushStatus::Applied, 7, parse(R"({"invoice":"FE-1"})")});
     }},
    {"retry", claim_all, [](OfflineStore& s) { return s.retry({op_a, "network timeout"}); }},
    {"conflict", claim_all,
     [](OfflineStore& s) { return s.conflict({op_b, "stock changed", parse(R"({"stock":0})")}); }},
    {"apply_pull", [](OfflineStore&) {}, [](OfflineStore& s) { return s.apply_pull(pull_batch()); }},
    {"cache_put", [](OfflineStore&) {},
     [](OfflineStore& s) {
       return s.cache_put({"products", parse(R"({"items":[1,2,3]})")}, ExpectedScope{"t1", "u1"});
     }},
    {"logout", claim_all, [](OfflineStore& s) { return s.logout(true, ExpectedScope{"t1", "u1"}); }},
};

std::string expected_text(DiskFault fault) {
  return fault == DiskFault::disk_full ? "database or disk is full" : "disk I/O error";
}

class DiskFaults : public ::testing::TestWithParam<FaultCase> {
 protected:
  // One database with a grant, two pending sales, a projection, a cache entry
  // and a cursor, checkpointed into its main file, copied for every run.
  static void SetUpTestSuite() {
    FaultVfs::instance();
    base_folder_ = new TempFolder;
    FixedClock clock;
    auto opened = OfflineStore::open(base_file(), clock);
    if (!opened) throw std::runtime_error(opened.error());
    OfflineStore& store = **opened;
    if (!store.grant({"t1", "u1", "ana", "secreto123", parse(R"({"sales":true})"), "2030-01-03T03:04:05+00:00"})) {
      throw std::runtime_error("base grant failed");
    }
    for (const auto& [id, key] : {std::pair{op_a, "sale:a"}, std::pair{op_b, "sale:b"}}) {
      must(as_status(store.enqueue({id, OperationKind::SaleCreate, key, 1, std::nullopt, parse(R"({"total":10})")})));
    }
    must(store.apply_pull({5, {RemoteChange{OperationKind::InventoryMovement, "item:1", parse(R"({"stock":2})"), 1}}}));
    must(store.cache_put({"customers", parse(R"({"rows":[]})")}, std::nullopt));
  }
  static void TearDownTestSuite() {
    delete base_folder_;
    base_folder_ = nullptr;
  }
  static fs::path base_file() { return base_folder_->path() / "offline-core.sqlite3"; }

  // A fresh copy of the base database, opened on the fault VFS with the
  // session active again (opening ends it) and prepared for the case.
  void start_run() {
    store_.reset();
    raw_.reset();
    run_folder_ = std::make_unique<TempFolder>();
    fs::copy_file(base_file(), database_path());
    auto opened = OfflineStore::open_on_vfs(database_path(), clock_, random_, FaultVfs::instance().name());
    if (!opened) throw std::runtime_error("open failed: " + opened.error());
    store_ = std::move(*opened);
    raw_ = std::make_unique<RawDatabase>(database_path());
    raw_->execute(
        "INSERT INTO active_offline_session SELECT 1, tenant_id, user_id, device_id, issued_at "
        "FROM offline_session_grants");
    GetParam().prepare(*store_);
  }

  fs::path database_path() const { return run_folder_->path() / "offline-core.sqlite3"; }

  // What the next start would find if the process died now: the database
  // file and its write-ahead log as they are (the shared-memory index is
  // rebuilt from the log by the first connection after a crash).
  std::string dump_after_crash_now() {
    TempFolder crash;
    for (const char* suffix : {"", "-wal"}) {
      const fs::path file = database_path().string() + suffix;
      if (fs::exists(file)) fs::copy_file(file, (crash.path() / "offline-core.sqlite3").string() + suffix);
    }
    RawDatabase crashed(crash.path() / "offline-core.sqlite3");
    return dump(crashed);
  }

  FixedClock clock_;
  SystemRandomSource random_;
  std::unique_ptr<TempFolder> run_folder_;
  std::unique_ptr<OfflineStore> store_;
  std::unique_ptr<RawDatabase> raw_;

  static TempFolder* base_folder_;
};

TempFolder* DiskFaults::base_folder_ = nullptr;

TEST_P(DiskFaults, EveryFailingWriteOrSyncLeavesNothingAndTheStoreGoesOn) {
  const FaultCase& c = GetParam();
  start_run();
  ASSERT_TRUE(c.operation(*store_)) << "the operation fails without a fault";
  const std::string without_fault = dump(*raw_);

  int injected = 0;
  for (DiskFault fault : {DiskFault::write_io_error, DiskFault::sync_io_error, DiskFault::disk_full}) {
    for (int k = 1;; ++k) {
      ASSERT_LT(k, 500) << "the fault never stopped firing";
      SCOPED_TRACE(std::string(disk_fault_name(fault)) + " at call " + std::to_string(k));
      start_run();
      const std::string before = dump(*raw_);
      const std::int64_t orphans_before = operations_without_projection(*raw_);

      FaultVfs::instance().arm(fault, k);
      const Status outcome = c.operation(*store_);
      const bool fired = FaultVfs::instance().fired();
      FaultVfs::instance().disarm();
      if (!fired) {
        EXPECT_TRUE(outcome) << outcome.error();
        EXPECT_EQ(dump(*raw_), without_fault);
        break;
      }
      ++injected;
      ASSERT_FALSE(outcome) << "the operation reported success over a failed disk call";
      EXPECT_EQ(outcome.error(), expected_text(fault));
      EXPECT_EQ(dump(*raw_), before) << "the failed operation left a trace";
      EXPECT_EQ(operations_without_projection(*raw_), orphans_before);
      expect_sound_database(*raw_);
      EXPECT_EQ(dump_after_crash_now(), before) << "a crash now would bring the failed change back";

      // The same store object serves on: the operation now runs as if nothing had happened.
      const Status again = c.operation(*store_);
      ASSERT_TRUE(again) << again.error();
      EXPECT_EQ(dump(*raw_), without_fault);

      // And what it wrote survives closing and opening the file again.
      store_.reset();
      auto reopened = OfflineStore::open(database_path(), clock_);
      ASSERT_TRUE(reopened) << reopened.error();
      expect_sound_database(*raw_);
      if (::testing::Test::HasFailure()) return;
    }
  }
  std::cout << "disk faults injected: " << injected << " (" << c.name << ")" << std::endl;
  total_faults_injected += injected;
  EXPECT_GT(injected, 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, DiskFaults, ::testing::ValuesIn(fault_cases),
                         [](const auto& info) { return info.param.name; });

// Opening writes too (the schema version, the requeue, the end of the
// session). A failed open ends the program; the next start must find the
// database sound and finish what the failed open could not.
TEST_F(DiskFaults, FailedOpenIsCompletedByTheNextOne) {
  int injected = 0;
  for (DiskFault fault : {DiskFault::write_io_error, DiskFault::sync_io_error, DiskFault::disk_full}) {
    for (int k = 1;; ++k) {
      ASSERT_LT(k, 500) << "the fault never stopped firing";
      SCOPED_TRACE(std::string(disk_fault_name(fault)) + " at call " + std::to_string(k));
      run_folder_ = std::make_unique<TempFolder>();
      fs::copy_file(base_file(), database_path());
      {
        // A previous run that was stopped with work in flight and a session active.
        auto previous = OfflineStore::open(database_path(), clock_);
        ASSERT_TRUE(previous) << previous.error();
        RawDatabase(database_path()).execute(
            "INSERT INTO active_offline_session SELECT 1, tenant_id, user_id, device_id, issued_at "
            "FROM offline_session_grants");
        ASSERT_TRUE((*previous)->claim(1));
      }

      FaultVfs::instance().arm(fault, k);
      auto failing = OfflineStore::open_on_vfs(database_path(), clock_, random_, FaultVfs::instance().name());
      const bool fired = FaultVfs::instance().fired();
      FaultVfs::instance().disarm();
      if (!fired) {
        EXPECT_TRUE(failing) << failing.error();
        break;
      }
      ++injected;
      ASSERT_FALSE(failing) << "the open reported success over a failed disk call";
      EXPECT_EQ(failing.error(), expected_text(fault));

      auto next = OfflineStore::open(database_path(), clock_);
      ASSERT_TRUE(next) << next.error();
      RawDatabase raw(database_path());
      expect_sound_database(raw);
      EXPECT_EQ(raw.number("SELECT COUNT(*) FROM outbox WHERE state = 'in_flight'"), 0);
      EXPECT_EQ(raw.number("SELECT COUNT(*) FROM outbox WHERE state = 'retry_wait'"), 1);
      EXPECT_EQ(raw.number("SELECT COUNT(*) FROM active_offline_session"), 0);
      if (::testing::Test::HasFailure()) return;
    }
  }
  std::cout << "disk faults injected: " << injected << " (open)" << std::endl;
  total_faults_injected += injected;
  EXPECT_GT(injected, 0);
}

}  // namespace
}  // namespace tendral::offline_store::testing
