#pragma once
// Who is working: the single row of active_offline_session and the grant
// behind it. Every scoped operation reads and writes its rows with these
// three texts exactly as stored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.hpp"
#include "offline_store/clock.hpp"
#include "offline_store/records.hpp"
#include "offline_store/sqlite_access.hpp"

namespace tendral::offline_store {

struct ActiveScope {
  std::string tenant_id;
  std::string user_id;
  std::string device_id;
};

// The active scope, or nothing when no session is active.
Result<std::optional<ActiveScope>> read_active_session(sqlite::Database& db);

// The active scope whose grant is neither revoked nor expired.
Result<ActiveScope> require_active_grant(sqlite::Database& db, const Clock& clock);

// The same check with its two statements prepared once, for an operation
// that checks again for every element it handles (a claim).
class ActiveGrantGuard {
 public:
  static Result<ActiveGrantGuard> prepare(sqlite::Database& db);
  Result<ActiveScope> check(const Clock& clock);

 private:
  ActiveGrantGuard(sqlite::Statement session, sqlite::Statement grant)
      : session_(std::move(session)), grant_(std::move(grant)) {}

  sqlite::Statement session_;
  sqlite::Statement grant_;
};

// The caller's expected tenant and user must be the active ones, byte for byte.
Status check_expected_scope(const ExpectedScope& expected, const ActiveScope& active);

// Makes the scope the active session, replacing any other.
Status activate_session(sqlite::Database& db, const Clock& clock, std::string_view tenant_id, std::string_view user_id,
                        std::string_view device_id);

// Ends the active session; gives the number of rows deleted.
Result<std::int64_t> clear_active_session(sqlite::Database& db);

}  // namespace tendral::offline_store
