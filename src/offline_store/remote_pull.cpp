// Pulled remote changes, the local projection read and the read-model cache.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "offline_store/active_scope.hpp"
#include "offline_store/cloud_status.hpp"
#include "offline_store/field_rules.hpp"
#include "offline_store/offline_store.hpp"
#include "offline_store/store_texts.hpp"
#include "offline_store/store_writers.hpp"
#include "offline_store/timestamp.hpp"

namespace tendral::offline_store {

using sqlite::RowReader;
using sqlite::Statement;
using sqlite::Transaction;

namespace {

constexpr std::size_t max_pull_changes = 1000;

// Applies the changes of one batch inside its transaction. The statements
// are prepared at their first use and kept for the rest of the batch.
class PullBatchWriter {
 public:
  PullBatchWriter(sqlite::Database& db, const Clock& clock, const ActiveScope& scope) : db_(db), clock_(clock), scope_(scope) {}

  Status apply(const RemoteChange& change) {
    if (auto key = validate_aggregate_key(change.aggregate_key); !key) return key;
    auto payload_json = validate_payload_object(change.payload);
    if (!payload_json) return std::move(payload_json).take_error();
    if (change.aggregate_version > max_safe_integer) return error(std::string(texts::aggregate_version_unsafe));
    auto overlap = unsynced_overlap(change.aggregate_key);
    if (!overlap) return std::move(overlap).take_error();
    if (*overlap != Overlap::None) {
      // Local work that the server has not taken yet keeps its projection.
      // Only another device's change to a shared record contradicts it: this
      // device's own echo, and other records appended beside it, do not.
      if (*overlap != Overlap::SharedRecord) return {};
      auto own = is_own_operation(change.operation_id);
      if (!own) return std::move(own).take_error();
      return *own ? Status{} : mark_overlapping_conflicts(change.aggregate_key, *payload_json);
    }
    if (!projections_) {
      auto prepared = ProjectionWriter::prepare(db_);
      if (!prepared) return std::move(prepared).take_error();
      projections_.emplace(std::move(*prepared));
    }
    const ProjectionWrite projection{change.kind,     change.aggregate_key, *payload_json, change.aggregate_version,
                                     "synced", pulled_cloud_status(change.payload)};
    return projections_->write(clock_, scope_, projection);
  }

 private:
  enum class Overlap { None, AppendedRecords, SharedRecord };

  // What local work of any kind, not yet accepted by the server, the key
  // holds. The keys are read once per batch instead of once per change,
  // since without an index on the key every read walks all the scope's
  // unsynced operations. One read gives every change the answer a read of
  // its own would: the transaction sees one snapshot throughout, and the
  // batch's only outbox write turns unsynced work into 'conflict', which
  // still counts. Keys are compared byte for byte, as the column's binary
  // collation does; a stored non-text key never equals a bound text.
  Result<Overlap> unsynced_overlap(const std::string& aggregate_key) {
    if (!unsynced_keys_) {
      if (auto read = read_unsynced_keys(); !read) return std::move(read).take_error();
    }
    const auto found = unsynced_keys_->find(aggregate_key);
    if (found == unsynced_keys_->end()) return Overlap::None;
    return found->second ? Overlap::SharedRecord : Overlap::AppendedRecords;
  }

  // Fills the map in place: a map handed back inside a Result made GCC 12 at
  // -O3 warn falsely (-Wfree-nonheap-object) on the Result's destruction. It
  // can return the map once the project's compiler no longer gives that warning.
  Status read_unsynced_keys() {
    auto statement = Statement::prepare(
        db_,
        "SELECT aggregate_key, kind FROM outbox\n"
        "                     WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3\n"
        "                       AND state IN ('pending','in_flight','retry_wait','conflict')");
    if (!statement) return std::move(statement).take_error();
    statement->bind(1, scope_.tenant_id).bind(2, scope_.user_id).bind(3, scope_.device_id);
    std::unordered_map<std::string, bool> keys;
    for (;;) {
      auto row = statement->step();
      if (!row) return std::move(row).take_error();
      if (!*row) break;
      if (sqlite3_column_type(statement->handle(), 0) != SQLITE_TEXT) continue;
      RowReader reader(*statement);
      const auto kind = operation_kind_from_text(reader.text(1));
      bool& shared = keys[reader.text(0)];
      shared = shared || kind == shared_record_kind;
    }
    unsynced_keys_.emplace(std::move(keys));
    return {};
  }

  // Whether the server logged the change for an operation of this scope's
  // outbox, which it then only echoes back.
  Result<bool> is_own_operation(const std::optional<std::string>& operation_id) {
    if (!operation_id) return false;
    auto statement = Statement::prepare(
        db_,
        "SELECT EXISTS(SELECT 1 FROM outbox\n"
        "                     WHERE operation_id=?1 AND tenant_id=?2 AND user_id=?3 AND device_id=?4)");
    if (!statement) return std::move(statement).take_error();
    statement->bind(1, *operation_id).bind(2, scope_.tenant_id).bind(3, scope_.user_id).bind(4, scope_.device_id);
    auto row = statement->step();
    if (!row) return std::move(row).take_error();
    RowReader reader(*statement);
    const bool own = *row && reader.integer(0) != 0;
    if (!reader.ok()) return reader.take_error();
    return own;
  }

  Status mark_overlapping_conflicts(const std::string& aggregate_key, const std::string& server_value) {
    if (!mark_conflict_) {
      auto prepared = Statement::prepare(
          db_,
          "UPDATE outbox SET state='conflict', last_error='remote change overlaps unsynced local change',\n"
          "                       server_value_json=?1, updated_at=?2\n"
          "                     WHERE tenant_id=?3 AND user_id=?4 AND device_id=?5 AND aggregate_key=?6\n"
          "                       AND state IN ('pending','in_flight','retry_wait') AND kind=?7");
      if (!prepared) return std::move(prepared).take_error();
      mark_conflict_.emplace(std::move(*prepared));
    }
    mark_conflict_->reset();
    mark_conflict_->bind(1, server_value)
        .bind(2, now_rfc3339(clock_))
        .bind(3, scope_.tenant_id)
        .bind(4, scope_.user_id)
        .bind(5, scope_.device_id)
        .bind(6, aggregate_key)
        .bind(7, operation_kind_text(shared_record_kind));
    return mark_conflict_->run();
  }

  sqlite::Database& db_;
  const Clock& clock_;
  const ActiveScope& scope_;
  // Each unsynced key, and whether its work rewrites a shared record.
  std::optional<std::unordered_map<std::string, bool>> unsynced_keys_;
  std::optional<Statement> mark_conflict_;
  std::optional<ProjectionWriter> projections_;
};

// With an expected scope, the active grant is checked and compared before
// the input is; the scope found then serves the whole call.
Result<std::optional<ActiveScope>> check_cache_scope(sqlite::Database& db, const Clock& clock,
                                                     const std::optional<ExpectedScope>& expected_scope) {
  if (!expected_scope) return std::optional<ActiveScope>();
  auto scope = require_active_grant(db, clock);
  if (!scope) return std::move(scope).take_error();
  if (auto matches = check_expected_scope(*expected_scope, *scope); !matches) return std::move(matches).take_error();
  return std::optional<ActiveScope>(std::move(*scope));
}

// The scope checked up front, or else the active grant checked now.
Result<ActiveScope> cache_scope(sqlite::Database& db, const Clock& clock, std::optional<ActiveScope> checked) {
  if (checked) return std::move(*checked);
  return require_active_grant(db, clock);
}

}  // namespace

Status OfflineStore::apply_pull(const PullBatch& batch) {
  if (batch.next_cursor > max_safe_integer) return error(std::string(texts::cursor_unsafe));
  if (batch.events.size() > max_pull_changes) return error(std::string(texts::pull_batch_too_large));
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();

  auto transaction = Transaction::begin(db());
  if (!transaction) return std::move(transaction).take_error();
  {
    PullBatchWriter writer(db(), clock_, *scope);
    for (const RemoteChange& change : batch.events) {
      if (auto applied = writer.apply(change); !applied) return applied;
    }
  }
  if (auto cursor = upsert_core_cursor(db(), clock_, *scope, batch.next_cursor); !cursor) return cursor;
  return transaction->commit();
}

Result<std::optional<LocalProjection>> OfflineStore::projection(OperationKind kind, const std::string& aggregate_key) {
  if (auto key = validate_aggregate_key(aggregate_key); !key) return std::move(key).take_error();
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();
  auto statement = Statement::prepare(
      db(),
      "SELECT value_json,revision,sync_status,cloud_status FROM local_projections\n"
      "                 WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3 AND kind=?4 AND aggregate_key=?5");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope->tenant_id)
      .bind(2, scope->user_id)
      .bind(3, scope->device_id)
      .bind(4, operation_kind_text(kind))
      .bind(5, aggregate_key);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<LocalProjection>();
  RowReader reader(*statement);
  LocalProjection projection;
  projection.kind = kind;
  projection.aggregate_key = aggregate_key;
  const std::string value_json = reader.text(0);
  projection.aggregate_version = reader.unsigned_integer(1);
  projection.sync_status = reader.text(2);
  projection.cloud_status = reader.optional_text(3);
  if (!reader.ok()) return reader.take_error();
  // An unreadable stored value shows as null rather than hiding the row.
  auto value = json::parse_json(value_json);
  projection.value = value ? std::move(*value) : JsonValue();
  return std::optional<LocalProjection>(std::move(projection));
}

Status OfflineStore::cache_put(const CacheWrite& input, const std::optional<ExpectedScope>& expected_scope) {
  auto checked = check_cache_scope(db(), clock_, expected_scope);
  if (!checked) return std::move(checked).take_error();
  if (auto key = validate_cache_key(input.key); !key) return key;
  auto value_json = validate_payload_object(input.value);
  if (!value_json) return std::move(value_json).take_error();
  auto scope = cache_scope(db(), clock_, std::move(*checked));
  if (!scope) return std::move(scope).take_error();
  auto statement = Statement::prepare(
      db(),
      "INSERT INTO read_model_cache(tenant_id,user_id,device_id,cache_key,value_json,updated_at)\n"
      "             VALUES(?1,?2,?3,?4,?5,?6)\n"
      "             ON CONFLICT(tenant_id,user_id,device_id,cache_key) DO UPDATE SET\n"
      "               value_json=excluded.value_json,updated_at=excluded.updated_at");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope->tenant_id)
      .bind(2, scope->user_id)
      .bind(3, scope->device_id)
      .bind(4, input.key)
      .bind(5, *value_json)
      .bind(6, now_rfc3339(clock_));
  return statement->run();
}

Result<std::optional<JsonValue>> OfflineStore::cache_get(const std::string& key,
                                                         const std::optional<ExpectedScope>& expected_scope) {
  auto checked = check_cache_scope(db(), clock_, expected_scope);
  if (!checked) return std::move(checked).take_error();
  if (auto valid = validate_cache_key(key); !valid) return std::move(valid).take_error();
  auto scope = cache_scope(db(), clock_, std::move(*checked));
  if (!scope) return std::move(scope).take_error();
  auto statement = Statement::prepare(db(),
                                      "SELECT value_json FROM read_model_cache\n"
                                      "             WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3 AND "
                                      "cache_key=?4");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope->tenant_id).bind(2, scope->user_id).bind(3, scope->device_id).bind(4, key);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<JsonValue>();
  RowReader reader(*statement);
  const std::string value_json = reader.text(0);
  if (!reader.ok()) return reader.take_error();
  auto value = json::parse_json(value_json);
  if (!value) return std::move(value).take_error();
  return std::optional<JsonValue>(std::move(*value));
}

}  // namespace tendral::offline_store
