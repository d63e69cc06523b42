// Offline sessions: the grant issued after an online sign-in, the offline
// unlock (resume) with its lock-out, and logout.

#include <limits>

#include "offline_store/active_scope.hpp"
#include "offline_store/field_rules.hpp"
#include "offline_store/offline_store.hpp"
#include "offline_store/scope_data.hpp"
#include "offline_store/secret_wipe.hpp"
#include "offline_store/store_texts.hpp"
#include "offline_store/timestamp.hpp"
#include "offline_store/unlock_verifier.hpp"

namespace tendral::offline_store {

using sqlite::RowReader;
using sqlite::Statement;
using sqlite::Transaction;

namespace {

// The product is 2,592,000 seconds; grant() still accepts an expiry exactly that far ahead.
constexpr std::int64_t max_grant_lifetime_seconds = 30 * 24 * 3600;
constexpr std::int64_t lockout_seconds = 300;
constexpr std::uint32_t failures_before_lockout = 5;

// The stored snapshot of a scope's grant, or nothing without a grant.
Result<std::optional<std::string>> select_grant_snapshot(sqlite::Database& db, const ActiveScope& scope) {
  auto statement = Statement::prepare(
      db, "SELECT permission_snapshot FROM offline_session_grants WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id).bind(2, scope.user_id).bind(3, scope.device_id);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<std::string>();
  RowReader reader(*statement);
  std::string snapshot = reader.text(0);
  if (!reader.ok()) return reader.take_error();
  return std::optional<std::string>(std::move(snapshot));
}

// What upsert_grant writes for a scope. The login is already trimmed and in lower case, and the
// snapshot is compact JSON text, the form in which store_grant compares it with the stored one.
struct GrantRow {
  std::string login;
  std::string unlock_hash;
  std::string snapshot;
  std::string issued_at;
  std::string expires_at;
};

// Inserts the row of a scope or overwrites it. ?7 serves as both the issue time and the last
// online time. The conflict branch also clears the failure count, the block and the revocation, so
// a new online grant makes a blocked or revoked scope usable again.
Status upsert_grant(sqlite::Database& db, const ActiveScope& scope, const GrantRow& grant) {
  auto statement = Statement::prepare(
      db,
      "INSERT INTO offline_session_grants(\n"
      "               tenant_id,user_id,device_id,login_identifier,unlock_hash,permission_snapshot,\n"
      "               issued_at,expires_at,last_online_at,failed_attempts,locked_until,revoked_at\n"
      "             ) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?7,0,NULL,NULL)\n"
      "             ON CONFLICT(tenant_id,user_id,device_id) DO UPDATE SET\n"
      "               login_identifier=excluded.login_identifier,\n"
      "               unlock_hash=excluded.unlock_hash,\n"
      "               permission_snapshot=excluded.permission_snapshot,\n"
      "               issued_at=excluded.issued_at,\n"
      "               expires_at=excluded.expires_at,\n"
      "               last_online_at=excluded.last_online_at,\n"
      "               failed_attempts=0,\n"
      "               locked_until=NULL,\n"
      "               revoked_at=NULL");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id)
      .bind(2, scope.user_id)
      .bind(3, scope.device_id)
      .bind(4, grant.login)
      .bind(5, grant.unlock_hash)
      .bind(6, grant.snapshot)
      .bind(7, grant.issued_at)
      .bind(8, grant.expires_at);
  return statement->run();
}

// The writes of a grant, inside one transaction.
Status store_grant(sqlite::Database& db, const Clock& clock, const ActiveScope& scope, const GrantRow& grant) {
  // The steps share one transaction because a failure between them could otherwise leave the
  // cached data deleted under the old grant, or a new grant without its session. The commit comes
  // last and is not reached after an error.
  auto transaction = Transaction::begin(db);
  if (!transaction) return std::move(transaction).take_error();
  // Has to be read before the upsert, which overwrites the stored snapshot. A first grant finds
  // none, so nothing is deleted; an equal snapshot also leaves the local data alone.
  auto stored_snapshot = select_grant_snapshot(db, scope);
  if (!stored_snapshot) return std::move(stored_snapshot).take_error();
  // Other permissions may no longer allow what the scope cached.
  if (*stored_snapshot && **stored_snapshot != grant.snapshot) {
    if (auto deleted = delete_scope_local_data(db, scope); !deleted) return deleted;
  }
  if (auto upserted = upsert_grant(db, scope, grant); !upserted) return upserted;
  if (auto activated = activate_session(db, clock, scope.tenant_id, scope.user_id, scope.device_id); !activated) {
    return activated;
  }
  return transaction->commit();
}

// The grant row as it was before the current attempt: record_failed_unlock adds 1 to this
// failed_attempts rather than reading the row again.
struct UsableGrant {
  ActiveScope scope;
  std::string snapshot;
  std::string expires_at;
  std::string unlock_hash;
  std::uint32_t failed_attempts = 0;
  std::optional<std::string> locked_until;
};

// The newest grant of the login on this device that is neither revoked nor expired.
Result<std::optional<UsableGrant>> select_usable_grant(sqlite::Database& db, std::string_view login, std::string_view device_id,
                                                       const std::string& now) {
  // The expiry is compared as text, so the stored form must sort in time order; grant() stores it
  // through format_rfc3339, not as received. A grant that expires exactly now is left out. One
  // login may have grants under several tenants or users on the same device, and the ordering with
  // LIMIT 1 picks the one issued last.
  auto statement = Statement::prepare(
      db,
      "SELECT tenant_id,user_id,permission_snapshot,expires_at,unlock_hash,\n"
      "                   failed_attempts,locked_until\n"
      "                 FROM offline_session_grants\n"
      "                 WHERE login_identifier=?1 AND device_id=?2 AND revoked_at IS NULL AND expires_at>?3\n"
      "                 ORDER BY last_online_at DESC LIMIT 1");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, login).bind(2, device_id).bind(3, now);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<UsableGrant>();
  RowReader reader(*statement);
  UsableGrant grant;
  grant.scope = {reader.text(0), reader.text(1), std::string(device_id)};
  grant.snapshot = reader.text(2);
  grant.expires_at = reader.text(3);
  grant.unlock_hash = reader.text(4);
  grant.failed_attempts = reader.unsigned_32(5);
  grant.locked_until = reader.optional_text(6);
  if (!reader.ok()) return reader.take_error();
  return std::optional<UsableGrant>(std::move(grant));
}

// Counts a wrong secret; the fifth and every later one blocks unlocking.
Status record_failed_unlock(sqlite::Database& db, const Clock& clock, const UsableGrant& grant) {
  // Stops at 4294967295, since adding 1 would wrap to 0, which is below the limit and would clear
  // the block.
  const std::uint32_t count = grant.failed_attempts == std::numeric_limits<std::uint32_t>::max()
                                  ? grant.failed_attempts
                                  : grant.failed_attempts + 1;
  std::optional<std::string> block;
  // With 4 failures stored, this one makes 5 and blocks for 300 seconds. The count outlasts the
  // block, so the next wrong secret makes 6 and blocks again at once. Below five the block stays
  // empty and NULL is written.
  if (count >= failures_before_lockout) block = format_rfc3339(instant_of(clock.now()).plus_seconds(lockout_seconds));
  auto statement = Statement::prepare(db,
                                      "UPDATE offline_session_grants SET failed_attempts=?1,locked_until=?2\n"
                                      "                     WHERE tenant_id=?3 AND user_id=?4 AND device_id=?5");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, static_cast<std::int64_t>(count))
      .bind_optional(2, block)
      .bind(3, grant.scope.tenant_id)
      .bind(4, grant.scope.user_id)
      .bind(5, grant.scope.device_id);
  return statement->run();
}

// Runs once a secret is verified, so that wrong ones from before no longer add up: 4 old failures
// and a single new one would otherwise block the login.
Status reset_failed_unlocks(sqlite::Database& db, const ActiveScope& scope) {
  auto statement = Statement::prepare(db,
                                      "UPDATE offline_session_grants SET failed_attempts=0,locked_until=NULL\n"
                                      "                 WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id).bind(2, scope.user_id).bind(3, scope.device_id);
  return statement->run();
}

Status activate_in_transaction(sqlite::Database& db, const Clock& clock, const ActiveScope& scope) {
  auto transaction = Transaction::begin(db);
  if (!transaction) return std::move(transaction).take_error();
  if (auto activated = activate_session(db, clock, scope.tenant_id, scope.user_id, scope.device_id); !activated) {
    return activated;
  }
  return transaction->commit();
}

// Takes the scope's operations out of 'in_flight' when its session ends, as their acknowledgement
// has not been recorded. The next attempt is set to the current time, so no back-off is added.
Status requeue_scope_in_flight(sqlite::Database& db, const Clock& clock, const ActiveScope& scope) {
  auto statement = Statement::prepare(
      db,
      "UPDATE outbox SET state='retry_wait',next_attempt_at=?1,\n"
      "               last_error='session ended before server acknowledgement',updated_at=?1\n"
      "             WHERE state='in_flight' AND tenant_id=?2 AND user_id=?3 AND device_id=?4");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, now_rfc3339(clock)).bind(2, scope.tenant_id).bind(3, scope.user_id).bind(4, scope.device_id);
  return statement->run();
}

// Keeps the row and only marks it: select_usable_grant passes over it while revoked_at is set, and
// a later upsert_grant sets that back to NULL.
Status revoke_scope_grant(sqlite::Database& db, const Clock& clock, const ActiveScope& scope) {
  auto statement = Statement::prepare(db,
                                      "UPDATE offline_session_grants SET revoked_at=?1\n"
                                      "                 WHERE tenant_id=?2 AND user_id=?3 AND device_id=?4");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, now_rfc3339(clock)).bind(2, scope.tenant_id).bind(3, scope.user_id).bind(4, scope.device_id);
  return statement->run();
}

}  // namespace

// Checks every input first, then derives the hash, and writes only in store_grant at the end, so a
// rejected field leaves the stored grant as it was. The input is taken by value because the secret
// is wiped in it and the snapshot is moved out of it.
Result<OfflineSession> OfflineStore::grant(OnlineSessionGrant input) {
  SecretWipe secret_wipe(input.offline_unlock_secret);
  if (auto tenant = validate_scope_field(input.tenant_id, "tenantId"); !tenant) return std::move(tenant).take_error();
  if (auto user = validate_scope_field(input.user_id, "userId"); !user) return std::move(user).take_error();
  auto login = validate_login_identifier(input.login_identifier);
  if (!login) return std::move(login).take_error();
  if (auto secret = validate_unlock_secret(input.offline_unlock_secret); !secret) return std::move(secret).take_error();
  auto snapshot = validate_payload_object(input.permission_snapshot);
  if (!snapshot) return std::move(snapshot).take_error();
  auto expiry = parse_rfc3339(input.expires_at);
  if (!expiry) return std::move(expiry).take_error();
  const Instant now = instant_of(clock_.now());
  // The expiry must be later than now and at most 2,592,000 seconds ahead: an expiry equal to now
  // fails, one second later passes, and 2,592,001 seconds ahead fails.
  if (!(*expiry > now) || *expiry > now.plus_seconds(max_grant_lifetime_seconds)) {
    return error(std::string(texts::grant_expiry_window));
  }
  auto device = device_id();
  if (!device) return std::move(device).take_error();
  const std::string issued_at = now_rfc3339(clock_);
  auto unlock_hash = hash_unlock_secret(input.offline_unlock_secret, generate_unlock_salt(random_));
  // Called before the hash result is tested, so that success and failure both reach it. The secret
  // is not read after this point.
  secret_wipe.wipe();
  if (!unlock_hash) return error(std::string(texts::cannot_derive_unlock_hash) + unlock_hash.error());

  const ActiveScope scope{input.tenant_id, input.user_id, *device};
  const GrantRow row{*login, *unlock_hash, *snapshot, issued_at, format_rfc3339(*expiry)};
  if (auto stored = store_grant(db(), clock_, scope, row); !stored) return std::move(stored).take_error();
  return OfflineSession{scope.tenant_id, scope.user_id, scope.device_id, std::move(input.permission_snapshot),
                        row.expires_at};
}

// Opens a session from the stored grant alone. The order matters: find the grant, test the block,
// check the secret, reset the failures, then activate. Only a wrong secret is counted; a malformed
// login, a short secret or a missing grant returns before that.
Result<OfflineSession> OfflineStore::resume(ResumeSession input) {
  SecretWipe secret_wipe(input.offline_unlock_secret);
  // Must be the same normalisation as in grant(), because the lookup compares the login for
  // equality: " ABC " is stored and searched as "abc".
  auto login = validate_login_identifier(input.login_identifier);
  if (!login) return std::move(login).take_error();
  if (auto secret = validate_unlock_secret(input.offline_unlock_secret); !secret) return std::move(secret).take_error();
  auto device = device_id();
  if (!device) return std::move(device).take_error();
  auto found = select_usable_grant(db(), *login, *device, now_rfc3339(clock_));
  if (!found) return std::move(found).take_error();
  if (!*found) return error(std::string(texts::no_grant_for_login));
  const UsableGrant& grant = **found;

  // Tested before the secret, so an attempt during a block is neither verified nor counted and
  // cannot extend it. The comparison is strict, so the instant at which the block ends is already
  // allowed. A past locked_until stays in the row until a later attempt or a new grant rewrites
  // it.
  if (grant.locked_until) {
    auto block_end = parse_rfc3339(*grant.locked_until);
    if (!block_end) return std::move(block_end).take_error();
    if (instant_of(clock_.now()) < *block_end) return error(std::string(texts::unlock_blocked));
  }
  // A stored verifier that cannot be parsed ends the attempt here, without counting as a wrong
  // secret.
  const auto verifier = parse_unlock_verifier(grant.unlock_hash);
  if (!verifier) return error(std::string(texts::stored_verifier_invalid));
  const bool verified = verify_unlock_secret(*verifier, input.offline_unlock_secret);
  secret_wipe.wipe();
  if (!verified) {
    // If the count cannot be stored, that error is returned in place of the wrong-secret one.
    if (auto recorded = record_failed_unlock(db(), clock_, grant); !recorded) return std::move(recorded).take_error();
    return error(std::string(texts::unlock_secret_invalid));
  }
  // Runs ahead of the activation transaction and apart from it, so a failure in a later step does
  // not bring the old count back.
  if (auto reset = reset_failed_unlocks(db(), grant.scope); !reset) return std::move(reset).take_error();
  // Read before activating, so that an unreadable snapshot fails the unlock
  // without leaving a session active behind the error.
  auto snapshot = json::parse_json(grant.snapshot);
  if (!snapshot) return std::move(snapshot).take_error();
  if (auto activated = activate_in_transaction(db(), clock_, grant.scope); !activated) {
    return std::move(activated).take_error();
  }
  return OfflineSession{grant.scope.tenant_id, grant.scope.user_id, grant.scope.device_id, std::move(*snapshot),
                        grant.expires_at};
}

// Having no active session counts as success, even with an expected scope, whose fields are then
// validated but not compared. Without revoke_grant the grant is not marked as revoked, so resume()
// can still find it until it expires; with it, the local data is deleted and the grant marked in
// the same transaction.
Status OfflineStore::logout(bool revoke_grant, const std::optional<ExpectedScope>& expected_scope) {
  if (expected_scope) {
    if (auto tenant = validate_scope_field(expected_scope->tenant_id, "tenantId"); !tenant) return tenant;
    if (auto user = validate_scope_field(expected_scope->user_id, "userId"); !user) return user;
  }
  auto session = read_active_session(db());
  if (!session) return std::move(session).take_error();
  if (!*session) return {};
  if (expected_scope) {
    if (auto matches = check_expected_scope(*expected_scope, **session); !matches) return matches;
  }
  // Refers to the session value read above, not to the database row, so it still names the scope
  // for the statements that follow clear_active_session.
  const ActiveScope& scope = **session;

  auto transaction = Transaction::begin(db());
  if (!transaction) return std::move(transaction).take_error();
  if (auto cleared = clear_active_session(db()); !cleared) return std::move(cleared).take_error();
  if (auto requeued = requeue_scope_in_flight(db(), clock_, scope); !requeued) return requeued;
  if (revoke_grant) {
    if (auto deleted = delete_scope_local_data(db(), scope); !deleted) return deleted;
    if (auto revoked = revoke_scope_grant(db(), clock_, scope); !revoked) return revoked;
  }
  return transaction->commit();
}

}  // namespace tendral::offline_store
