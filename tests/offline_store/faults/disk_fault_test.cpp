// Every store operation that writes, run with the k-th write or sync of the
// disk failing, for every k the operation reaches: it answers SQLite's error
// text, leaves the database exactly as it was (also as a crash right after
// would find it), and the same store object then runs the operation again to
// exactly the state a run without the fault gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "fault_vfs.hpp"
#include "store_fixture.hpp"
#include "store_writes.hpp"

namespace tendral::offline_store::testing {
namespace {

namespace fs = std::filesystem;

int total_faults_injected = 0;

// Printed once at the end of the run, for the CI log.
class FaultCountReport : public ::testing::Environment {
 public:
  void TearDown() override { std::cout << "disk faults injected: " << total_faults_injected << std::endl; }
};
const auto* const report = ::testing::AddGlobalTestEnvironment(new FaultCountReport);

// Outbox rows without the projection of their kind and key.
std::int64_t operations_without_projection(RawDatabase& raw) {
  return raw.number(
      "SELECT COUNT(*) FROM outbox o WHERE NOT EXISTS (SELECT 1 FROM local_projections p WHERE "
      "p.tenant_id = o.tenant_id AND p.user_id = o.user_id AND p.device_id = o.device_id AND p.kind = o.kind AND "
      "p.aggregate_key = o.aggregate_key)");
}

std::string expected_text(DiskFault fault) {
  return fault == DiskFault::disk_full ? "database or disk is full" : "disk I/O error";
}

class DiskFaults : public ::testing::TestWithParam<StoreWrite> {
 protected:
  // One base database with two pending sales, copied for every run.
  static void SetUpTestSuite() {
    FaultVfs::instance();
    base_folder_ = new TempFolder;
    build_base_database(base_file(), 2);
  }
  static void TearDownTestSuite() {
    delete base_folder_;
    base_folder_ = nullptr;
  }
  static fs::path base_file() { return base_folder_->path() / "offline-core.sqlite3"; }

  void start_run() {
    run_.reset();
    run_ = std::make_unique<PreparedStore>(base_file(), GetParam(), clock_, random_);
  }

  fs::path database_path() const { return run_->database_path(); }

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
  std::unique_ptr<PreparedStore> run_;

  static TempFolder* base_folder_;
};

TempFolder* DiskFaults::base_folder_ = nullptr;

TEST_P(DiskFaults, EveryFailingWriteOrSyncLeavesNothingAndTheStoreGoesOn) {
  const StoreWrite& c = GetParam();
  start_run();
  ASSERT_TRUE(c.operation(*run_->store)) << "the operation fails without a fault";
  const std::string without_fault = dump(*run_->raw);

  int injected = 0;
  for (DiskFault fault : {DiskFault::write_io_error, DiskFault::sync_io_error, DiskFault::disk_full}) {
    for (int k = 1;; ++k) {
      ASSERT_LT(k, 500) << "the fault never stopped firing";
      SCOPED_TRACE(std::string(disk_fault_name(fault)) + " at call " + std::to_string(k));
      start_run();
      const std::string before = dump(*run_->raw);
      const std::int64_t orphans_before = operations_without_projection(*run_->raw);

      FaultVfs::instance().arm(fault, k);
      const Status outcome = c.operation(*run_->store);
      const bool fired = FaultVfs::instance().fired();
      FaultVfs::instance().disarm();
      if (!fired) {
        EXPECT_TRUE(outcome) << outcome.error();
        EXPECT_EQ(dump(*run_->raw), without_fault);
        break;
      }
      ++injected;
      ASSERT_FALSE(outcome) << "the operation reported success over a failed disk call";
      EXPECT_EQ(outcome.error(), expected_text(fault));
      EXPECT_EQ(dump(*run_->raw), before) << "the failed operation left a trace";
      EXPECT_EQ(operations_without_projection(*run_->raw), orphans_before);
      expect_sound_database(*run_->raw);
      EXPECT_EQ(dump_after_crash_now(), before) << "a crash now would bring the failed change back";

      // The same store object serves on: the operation now runs as if nothing had happened.
      const Status again = c.operation(*run_->store);
      ASSERT_TRUE(again) << again.error();
      EXPECT_EQ(dump(*run_->raw), without_fault);

      // And what it wrote survives closing and opening the file again.
      run_->store.reset();
      auto reopened = OfflineStore::open(database_path(), clock_);
      ASSERT_TRUE(reopened) << reopened.error();
      expect_sound_database(*run_->raw);
      if (::testing::Test::HasFailure()) return;
    }
  }
  std::cout << "disk faults injected: " << injected << " (" << c.name << ")" << std::endl;
  total_faults_injected += injected;
  EXPECT_GT(injected, 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, DiskFaults, ::testing::ValuesIn(store_writes()),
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
      TempFolder run_folder;
      const fs::path database_path = run_folder.path() / "offline-core.sqlite3";
      fs::copy_file(base_file(), database_path);
      {
        // A previous run that was stopped with work in flight and a session active.
        auto previous = OfflineStore::open(database_path, clock_);
        ASSERT_TRUE(previous) << previous.error();
        RawDatabase(database_path).execute(
            "INSERT INTO active_offline_session SELECT 1, tenant_id, user_id, device_id, issued_at "
            "FROM offline_session_grants");
        ASSERT_TRUE((*previous)->claim(1));
      }

      FaultVfs::instance().arm(fault, k);
      auto failing = OfflineStore::open_on_vfs(database_path, clock_, random_, FaultVfs::instance().name());
      const bool fired = FaultVfs::instance().fired();
      FaultVfs::instance().disarm();
      if (!fired) {
        EXPECT_TRUE(failing) << failing.error();
        break;
      }
      ++injected;
      ASSERT_FALSE(failing) << "the open reported success over a failed disk call";
      EXPECT_EQ(failing.error(), expected_text(fault));

      auto next = OfflineStore::open(database_path, clock_);
      ASSERT_TRUE(next) << next.error();
      RawDatabase raw(database_path);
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
