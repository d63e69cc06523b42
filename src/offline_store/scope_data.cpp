/*
 * Deletes the rows of one tenant, user and device, one table after another, and returns the first
 * failure.
 */
#include "offline_store/scope_data.hpp"

#include <array>
#include <string_view>

#include "offline_store/sqlite_access.hpp"

namespace tendral::offline_store {

Status delete_scope_local_data(sqlite::Database& db, const ActiveScope& scope) {
  // The table names are fixed here; only the scope is bound.
  static constexpr std::array<std::string_view, 3> tables = {"local_projections", "read_model_cache", "sync_cursors"};
  for (std::string_view table : tables) {
    const std::string sql = "DELETE FROM " + std::string(table) + " WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3";
    auto statement = sqlite::Statement::prepare(db, sql);
    if (!statement) return std::move(statement).take_error();
    statement->bind(1, scope.tenant_id).bind(2, scope.user_id).bind(3, scope.device_id);
    // If the second delete fails, the first has already run, so the caller must roll back its
    // transaction to avoid a half-done wipe.
    if (auto ran = statement->run(); !ran) return ran;
  }
  return {};
}

}  // namespace tendral::offline_store
