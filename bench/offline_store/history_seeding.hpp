#pragma once
// Fills a store's database with history straight through SQL, in one
// transaction, so that a benchmark can start from 200,000 operations
// without waiting for 200,000 synced commits. The rows have the shape the
// store itself writes.

#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3;

namespace tendral::offline_store::bench {

struct BenchScope {
  std::string tenant_id;
  std::string user_id;
  std::string device_id;
};

class HistorySeeder {
 public:
  HistorySeeder(const std::filesystem::path& database, BenchScope scope);
  ~HistorySeeder();
  HistorySeeder(const HistorySeeder&) = delete;
  HistorySeeder& operator=(const HistorySeeder&) = delete;

  // Appends `count` outbox operations in `state`, on keys "<key_prefix><n>",
  // continuing the scope's device sequence.
  void add_operations(std::uint64_t count, const std::string& state, const std::string& key_prefix);

 private:
  void execute(const char* sql);

  sqlite3* db_ = nullptr;
  BenchScope scope_;
  std::uint64_t next_sequence_ = 1;
  std::uint64_t next_id_ = 1;
};

}  // namespace tendral::offline_store::bench
