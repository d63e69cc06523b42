#pragma once
// The offline store: one SQLite connection to offline-core.sqlite3 for the
// life of the process, and every operation behind the offline commands.
// Every operation gives its result or one error text, and leaves the store
// as it was when it fails.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/result.hpp"
#include "offline_store/clock.hpp"
#include "offline_store/random_source.hpp"
#include "offline_store/records.hpp"
#include "offline_store/sqlite_access.hpp"

namespace tendral::offline_store {

class OfflineStore {
 public:
  // Opens (creating when missing) the database file at `database_path`.
  // The clock must outlive the store.
  static Result<std::unique_ptr<OfflineStore>> open(const std::filesystem::path& database_path, const Clock& clock);
  // The same with another source of random bytes; it must outlive the store.
  static Result<std::unique_ptr<OfflineStore>> open(const std::filesystem::path& database_path, const Clock& clock,
                                                    RandomSource& random);
  // Tests only: the same through the SQLite VFS registered under `vfs_name`
  // (the disk-fault tests' fault-injecting one). The program never calls it.
  static Result<std::unique_ptr<OfflineStore>> open_on_vfs(const std::filesystem::path& database_path,
                                                           const Clock& clock, RandomSource& random,
                                                           const std::string& vfs_name);

  OfflineStore(const OfflineStore&) = delete;
  OfflineStore& operator=(const OfflineStore&) = delete;
  ~OfflineStore();

  Result<std::string> device_id();

  // The secret is taken by value so that the store can wipe it after hashing.
  Result<OfflineSession> grant(OnlineSessionGrant input);
  Result<OfflineSession> resume(ResumeSession input);
  Status logout(bool revoke_grant, const std::optional<ExpectedScope>& expected_scope);

  Result<OutboxOperation> enqueue(const EnqueueOperation& input);
  Result<std::vector<OutboxOperation>> claim(std::uint32_t limit);
  Status accept(const AcceptOperation& input);
  Status retry(const RetryOperation& input);
  Status conflict(const ConflictOperation& input);
  Result<OutboxStatus> status();

  Status apply_pull(const PullBatch& batch);
  Result<std::optional<LocalProjection>> projection(OperationKind kind, const std::string& aggregate_key);
  Status cache_put(const CacheWrite& input, const std::optional<ExpectedScope>& expected_scope);
  Result<std::optional<JsonValue>> cache_get(const std::string& key, const std::optional<ExpectedScope>& expected_scope);

 private:
  OfflineStore(sqlite::Connection connection, const Clock& clock, RandomSource& random);
  static Result<std::unique_ptr<OfflineStore>> open_with(const std::filesystem::path& database_path,
                                                         const Clock& clock, RandomSource& random,
                                                         const char* vfs_name);

  sqlite::Database& db() { return database_; }

  sqlite::Database database_;
  const Clock& clock_;
  RandomSource& random_;
};

}  // namespace tendral::offline_store
