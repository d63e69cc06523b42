/*
 * Sets up what the fault runs work on: a base database, a table of the operations that write, and
 * a text form of the tables by which two states are compared. build_base_database makes one file;
 * each PreparedStore copies it, opens the copy on the fault VFS, makes the session active again
 * and runs the case's own preparation. The test then runs the case's operation and takes dump
 * texts through the second connection before and after it. Set-up failures throw, so a broken
 * starting point is not taken for an effect of the fault.
 */
#include "store_writes.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "fault_vfs.hpp"

namespace tendral::offline_store::testing {
namespace {

namespace fs = std::filesystem;

// The claim of the store's largest batch, which leaves the rest of a larger outbox pending.
void claim_all(OfflineStore& store) { must(as_status(store.claim(100))); }

// The batch's 9 follows the 5 that build_base_database applies, and item:1 comes again with 8
// after 1, so the pull meets a known key as well as new ones. sale:a is also the key of op_a in
// the outbox.
PullBatch pull_batch() {
  return PullBatch{9,
                   {RemoteChange{OperationKind::InventoryMovement, "item:2", parse(R"({"stock":4})"), 3},
                    RemoteChange{OperationKind::SaleCreate, "sale:a", parse(R"({"total":99})"), 2},
                    RemoteChange{OperationKind::InventoryMovement, "item:1", parse(R"({"stock":1})"), 8}}};
}

}  // namespace

std::string sale_operation_id(int n) {
  char text[37];
  // The 24-character prefix and 12 padded digits make 36 characters, and the 37th byte holds the
  // terminator. For n = 2 the id ends in 000000001002.
  std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", 1000 + n);
  return text;
}

void must(const Status& status) {
  if (!status) throw std::runtime_error("preparation failed: " + status.error());
}

void PrintTo(const StoreWrite& write, std::ostream* os) { *os << write.name; }

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Names also become test name suffixes: keep them unique and to letters, digits and
// underscores.
const std::vector<StoreWrite>& store_writes() {
  static const std::vector<StoreWrite> writes = {
      {"grant", [](OfflineStore&) {},
       [](OfflineStore& s) {
         // Another permission snapshot, so the scope's local data is deleted too.
         return as_status(s.grant({"t1", "u1", "ana", "secreto123", parse(R"({"sales":false})"),
                                   "2030-01-03T03:04:05+00:00"}));
       }},
      {"resume", [](OfflineStore& s) { must(s.logout(false, std::nullopt)); },
       [](OfflineStore& s) { return as_status(s.resume({"ana", "secreto123"})); }},
      {"enqueue", [](OfflineStore&) {},
       [](OfflineStore& s) {
         return as_status(s.enqueue({op_c, OperationKind::SaleCreate, "sale:c", 4, std::nullopt,
                                     parse(R"({"total":1500,"requiresDian":true})")}));
       }},
      {"claim", [](OfflineStore&) {}, [](OfflineStore& s) { return as_status(s.claim(100)); }},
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
  return writes;
}

// The store closes when this function returns, which leaves the data in the main file;
// PreparedStore relies on that, since it copies the main file alone.
void build_base_database(const fs::path& file, int pending_sales) {
  FixedClock clock;
  auto opened = OfflineStore::open(file, clock);
  if (!opened) throw std::runtime_error(opened.error());
  OfflineStore& store = **opened;
  must(as_status(
      store.grant({"t1", "u1", "ana", "secreto123", parse(R"({"sales":true})"), "2030-01-03T03:04:05+00:00"})));
  for (int n = 0; n < pending_sales; ++n) {
    const std::string id = n == 0 ? op_a : n == 1 ? op_b : sale_operation_id(n);
    const std::string key = n == 0 ? "sale:a" : n == 1 ? "sale:b" : "sale:" + std::to_string(n);
    must(as_status(store.enqueue({id, OperationKind::SaleCreate, key, 1, std::nullopt, parse(R"({"total":10})")})));
  }
  must(store.apply_pull({5, {RemoteChange{OperationKind::InventoryMovement, "item:1", parse(R"({"stock":2})"), 1}}}));
  must(store.cache_put({"customers", parse(R"({"rows":[]})")}, std::nullopt));
}

// The folder is the first member, so it exists before this body runs and is removed only after
// both connections have closed.
PreparedStore::PreparedStore(const fs::path& base_file, const StoreWrite& write, const Clock& clock,
                             RandomSource& random) {
  fs::copy_file(base_file, database_path());
  auto opened = OfflineStore::open_on_vfs(database_path(), clock, random, FaultVfs::instance().name());
  if (!opened) throw std::runtime_error("open failed: " + opened.error());
  store = std::move(*opened);
  raw = std::make_unique<RawDatabase>(database_path());
  // Must come before prepare, whose claims and logouts act on the active session. The base
  // database holds one grant, so the SELECT gives one row.
  raw->execute(
      "INSERT INTO active_offline_session SELECT 1, tenant_id, user_id, device_id, issued_at "
      "FROM offline_session_grants");
  write.prepare(*store);
}

std::string dump(RawDatabase& raw) {
  std::string text;
  // A table absent from this list is not compared, so a new one that the store writes belongs
  // here.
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
        // The separator keeps the columns "a", "bc" apart from "ab", "c".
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

void expect_sound_database(RawDatabase& raw) {
  EXPECT_EQ(raw.text("PRAGMA integrity_check"), "ok");
  // Numbers 1, 2, 4 have a maximum of 4 but a count of 3, which shows the gap.
  EXPECT_EQ(raw.number("SELECT COUNT(*) FROM (SELECT tenant_id, device_id FROM outbox GROUP BY tenant_id, device_id "
                       "HAVING MIN(device_sequence) <> 1 OR MAX(device_sequence) <> COUNT(*))"),
            0)
      << "a gap in a device sequence";
  // Outbox rows count whatever their state: 150 recorded sales call for a next number of 151.
  EXPECT_EQ(raw.number("SELECT COUNT(*) FROM device_sequences s WHERE next_sequence <> 1 + "
                       "(SELECT COUNT(*) FROM outbox o WHERE o.tenant_id = s.tenant_id AND o.device_id = s.device_id)"),
            0)
      << "a device sequence that does not follow its operations";
}

}  // namespace tendral::offline_store::testing
