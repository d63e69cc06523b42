#pragma once
// The floor of an enqueue on this schema: the statements the store runs for
// one enqueue, prepared once and run straight on the SQLite C API on the
// store's own settings, with nothing of the store around them (no checks, no
// canonical text, no records). The store can come near this, never below.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "history_seeding.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace tendral::offline_store::bench {

class RawEnqueue {
 public:
  RawEnqueue(const std::filesystem::path& database, BenchScope scope);
  ~RawEnqueue();
  RawEnqueue(const RawEnqueue&) = delete;
  RawEnqueue& operator=(const RawEnqueue&) = delete;

  // Stores one new operation of `payload_json` on `aggregate_key`, as the store does.
  void enqueue(const std::string& operation_id, const std::string& aggregate_key, const std::string& payload_json,
               const std::string& payload_hash, const std::string& now);

 private:
  sqlite3_stmt* prepared(const char* sql);
  void run(sqlite3_stmt* statement);

  sqlite3* db_ = nullptr;
  BenchScope scope_;
  std::vector<sqlite3_stmt*> statements_;
  sqlite3_stmt* begin_;
  sqlite3_stmt* commit_;
  sqlite3_stmt* active_session_;
  sqlite3_stmt* usable_grant_;
  sqlite3_stmt* identity_;
  sqlite3_stmt* next_sequence_;
  sqlite3_stmt* upsert_sequence_;
  sqlite3_stmt* insert_operation_;
  sqlite3_stmt* upsert_projection_;
  sqlite3_stmt* select_operation_;
};

}  // namespace tendral::offline_store::bench
