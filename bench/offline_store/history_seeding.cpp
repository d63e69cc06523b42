/*
 * Writes outbox rows for one scope directly into an existing SQLite database and moves the
 * device's sequence counter past them. A HistorySeeder keeps one connection for its lifetime, and
 * add_operations does a full round on it: lock, read the counter, insert, store the counter,
 * commit, empty the log. The sequence is read afresh on each call, but the id counter lives only
 * in the object, so a second seeder would produce the same operation ids again.
 */
#include "history_seeding.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace tendral::offline_store::bench {

HistorySeeder::HistorySeeder(const std::filesystem::path& database, BenchScope scope) : scope_(std::move(scope)) {
  if (sqlite3_open_v2(database.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot open the benchmark database");
  }
  // Waits up to 5 seconds for a lock held by another connection, such as a store open on the same
  // file.
  sqlite3_busy_timeout(db_, 5000);
}

HistorySeeder::~HistorySeeder() { sqlite3_close_v2(db_); }

void HistorySeeder::execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
}

void HistorySeeder::add_operations(std::uint64_t count, const std::string& state, const std::string& key_prefix) {
  // IMMEDIATE takes the write lock before the counter is read, so no other connection can change
  // it before COMMIT.
  execute("BEGIN IMMEDIATE");
  sqlite3_stmt* current = nullptr;
  sqlite3_prepare_v2(db_, "SELECT next_sequence FROM device_sequences WHERE tenant_id=?1 AND device_id=?2", -1,
                     &current, nullptr);
  sqlite3_bind_text(current, 1, scope_.tenant_id.c_str(), -1, SQLITE_STATIC);
  sqlite3_bind_text(current, 2, scope_.device_id.c_str(), -1, SQLITE_STATIC);
  // Without a row, numbering starts at 1: 200,000 rows leave 200001 in the table, and a next call
  // for 2,000 rows takes 200001 to 202000.
  next_sequence_ = sqlite3_step(current) == SQLITE_ROW ? static_cast<std::uint64_t>(sqlite3_column_int64(current, 0)) : 1;
  sqlite3_finalize(current);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db_,
                     "INSERT INTO outbox(operation_id,tenant_id,user_id,device_id,device_sequence,kind,aggregate_key,"
                     "base_version,occurred_at,payload_json,payload_hash,state,attempts,server_receipt,created_at,"
                     "updated_at) VALUES (?1,?2,?3,?4,?5,'sale.create',?6,0,'2030-01-01T00:00:00+00:00',"
                     "'{\"lines\":[{\"qty\":1,\"sku\":\"A-1\"}],\"total\":125}',"
                     "'7f8f2446d0584c110f30fe78bcd203100f99371020ccd60ac863aa585149f916',?7,1,NULL,"
                     "'2030-01-01T00:00:00+00:00','2030-01-01T00:00:00+00:00')",
                     -1, &insert, nullptr);
  for (std::uint64_t i = 0; i < count; ++i) {
    char id[37];
    // The prefix has 24 characters and the number is padded to 12 digits, which makes 36 plus the
    // closing NUL.
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012llu", static_cast<unsigned long long>(next_id_++));
    const std::string key = key_prefix + std::to_string(i);
    // id and key end with this pass of the loop, so SQLite must copy them; scope_ outlives the
    // statement and needs no copy.
    sqlite3_bind_text(insert, 1, id, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, scope_.tenant_id.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, scope_.user_id.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, scope_.device_id.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int64(insert, 5, static_cast<sqlite3_int64>(next_sequence_++));
    sqlite3_bind_text(insert, 6, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 7, state.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_stmt* sequence = nullptr;
  sqlite3_prepare_v2(db_,
                     "INSERT INTO device_sequences(tenant_id,device_id,next_sequence) VALUES (?1,?2,?3) "
                     "ON CONFLICT(tenant_id,device_id) DO UPDATE SET next_sequence=excluded.next_sequence",
                     -1, &sequence, nullptr);
  sqlite3_bind_text(sequence, 1, scope_.tenant_id.c_str(), -1, SQLITE_STATIC);
  sqlite3_bind_text(sequence, 2, scope_.device_id.c_str(), -1, SQLITE_STATIC);
  sqlite3_bind_int64(sequence, 3, static_cast<sqlite3_int64>(next_sequence_));
  sqlite3_step(sequence);
  sqlite3_finalize(sequence);
  execute("COMMIT");
  // Must follow COMMIT, as a checkpoint cannot run inside a transaction; it moves the new rows out
  // of the write-ahead log and cuts the log to zero length.
  execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace tendral::offline_store::bench
