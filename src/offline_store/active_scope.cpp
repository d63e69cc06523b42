/*
 * Reads, checks, replaces and clears the single active session row. A check first reads the
 * session's three texts, then uses them with the current time to look up a usable grant, and hands
 * back the scope only when both succeed. The state lives in the database, so a later check sees a
 * session or grant that has changed in between. Database errors are passed on as they are, while a
 * missing session or unusable grant gets a fixed text.
 */
#include "offline_store/active_scope.hpp"

#include "offline_store/enqueue_statements.hpp"
#include "offline_store/field_rules.hpp"
#include "offline_store/sqlite_access.hpp"
#include "offline_store/store_texts.hpp"
#include "offline_store/timestamp.hpp"

namespace tendral::offline_store {

using sqlite::RowReader;
using sqlite::Statement;

namespace {

// Resets first so that a statement kept by the guard can run again. No row is a success with an
// empty optional, which leaves each caller to decide whether that is an error.
Result<std::optional<ActiveScope>> read_session_row(Statement& statement) {
  statement.reset();
  auto row = statement.step();
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<ActiveScope>();
  RowReader reader(statement);
  ActiveScope scope{reader.text(0), reader.text(1), reader.text(2)};
  // Column reads report failure through the reader, so the scope must not be used before this
  // test.
  if (!reader.ok()) return reader.take_error();
  return std::optional<ActiveScope>(std::move(scope));
}

}  // namespace

Result<std::optional<ActiveScope>> read_active_session(sqlite::Database& db) {
  auto statement = Statement::prepare(db, statements::select_active_session);
  if (!statement) return std::move(statement).take_error();
  return read_session_row(*statement);
}

// Both statements are prepared up front, so an error in either one appears here and not during a
// check.
Result<ActiveGrantGuard> ActiveGrantGuard::prepare(sqlite::Database& db) {
  auto session = Statement::prepare(db, statements::select_active_session);
  if (!session) return std::move(session).take_error();
  auto grant = Statement::prepare(db, statements::select_usable_grant);
  if (!grant) return std::move(grant).take_error();
  return ActiveGrantGuard(std::move(*session), std::move(*grant));
}

// Runs both queries anew on each call and caches no outcome, so a grant that runs out between two
// elements of a claim is noticed at the next one.
Result<ActiveScope> ActiveGrantGuard::check(const Clock& clock) {
  auto session = read_session_row(session_);
  if (!session) return std::move(session).take_error();
  if (!*session) return error(std::string(texts::no_active_session));
  ActiveScope scope = std::move(**session);
  // Clears the previous run before new values are bound; SQLite refuses to bind to a statement
  // that has been stepped and not reset.
  grant_.reset();
  grant_.bind(1, scope.tenant_id).bind(2, scope.user_id).bind(3, scope.device_id).bind(4, now_rfc3339(clock));
  auto row = grant_.step();
  if (!row) return std::move(row).take_error();
  RowReader reader(grant_);
  // The column is read only when there is a row. No row and a zero both end in the same expired or
  // revoked error.
  const bool usable = *row && reader.integer(0) != 0;
  if (!reader.ok()) return reader.take_error();
  if (!usable) return error(std::string(texts::grant_expired_or_revoked));
  return scope;
}

Result<ActiveScope> require_active_grant(sqlite::Database& db, const Clock& clock) {
  auto guard = ActiveGrantGuard::prepare(db);
  if (!guard) return std::move(guard).take_error();
  return guard->check(clock);
}

// Validates both fields before comparing, so a malformed value gets its own error and not a scope
// mismatch. The device is not compared.
Status check_expected_scope(const ExpectedScope& expected, const ActiveScope& active) {
  if (auto tenant = validate_scope_field(expected.tenant_id, "tenantId"); !tenant) return tenant;
  if (auto user = validate_scope_field(expected.user_id, "userId"); !user) return user;
  if (expected.tenant_id != active.tenant_id || expected.user_id != active.user_id) {
    return error(std::string(texts::scope_mismatch));
  }
  return {};
}

Status activate_session(sqlite::Database& db, const Clock& clock, std::string_view tenant_id, std::string_view user_id,
                        std::string_view device_id) {
  // The key is the constant 1, so a second activation updates the same row instead of adding one.
  // Activating the same scope again still renews activated_at.
  auto statement = Statement::prepare(
      db,
      "INSERT INTO active_offline_session(singleton,tenant_id,user_id,device_id,activated_at)\n"
      "         VALUES (1,?1,?2,?3,?4)\n"
      "         ON CONFLICT(singleton) DO UPDATE SET tenant_id=excluded.tenant_id,\n"
      "           user_id=excluded.user_id,device_id=excluded.device_id,activated_at=excluded.activated_at");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, tenant_id).bind(2, user_id).bind(3, device_id).bind(4, now_rfc3339(clock));
  return statement->run();
}

Result<std::int64_t> clear_active_session(sqlite::Database& db) {
  auto statement = Statement::prepare(db, "DELETE FROM active_offline_session WHERE singleton=1");
  if (!statement) return std::move(statement).take_error();
  if (auto ran = statement->run(); !ran) return std::move(ran).take_error();
  // Gives 1 when a session was active and 0 when there was none, which is not an error.
  return statement->changes();
}

}  // namespace tendral::offline_store
