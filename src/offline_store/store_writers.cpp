/*
 * Reads an outbox operation back and writes projections and the pull cursor, through statements
 * leased from the connection's cache. The two classes keep their statements across calls, so a
 * loop pays for preparing once, and each call resets the statement before binding. load_operation
 * and upsert_local_projection build such an object for a single call. Nothing here begins or
 * commits a transaction.
 */
#include "offline_store/store_writers.hpp"

#include "offline_store/enqueue_statements.hpp"
#include "offline_store/sqlite_access.hpp"
#include "offline_store/store_texts.hpp"
#include "offline_store/timestamp.hpp"

namespace tendral::offline_store {

using sqlite::RowReader;
using sqlite::Statement;

// The reader holds a lease on a cached statement, so it must be destroyed before the Database: the
// lease is given back by writing to the cache entry.
Result<OperationReader> OperationReader::prepare(sqlite::Database& db) {
  auto guard = ActiveGrantGuard::prepare(db);
  if (!guard) return std::move(guard).take_error();
  auto select = Statement::prepare(db, statements::select_operation);
  if (!select) return std::move(select).take_error();
  return OperationReader(std::move(*guard), std::move(*select));
}

Result<OutboxOperation> load_operation(sqlite::Database& db, const Clock& clock, std::string_view operation_id) {
  auto reader = OperationReader::prepare(db);
  if (!reader) return std::move(reader).take_error();
  return reader->load(clock, operation_id);
}

Result<OutboxOperation> OperationReader::load(const Clock& clock, std::string_view operation_id) {
  auto scope = guard_.check(clock);
  if (!scope) return std::move(scope).take_error();
  // An earlier load leaves the select on its row, and SQLite refuses to bind to a statement that
  // is mid-step. The reset also drops a bind failure kept from that load.
  select_.reset();
  select_.bind(1, operation_id).bind(2, scope->tenant_id).bind(3, scope->user_id).bind(4, scope->device_id);
  auto row = select_.step();
  if (!row) return std::move(row).take_error();
  if (!*row) return error(std::string(texts::operation_not_found));
  RowReader reader(select_);
  OutboxOperation operation;
  operation.id = reader.text(0);
  operation.sequence = reader.unsigned_integer(1);
  operation.device_id = reader.text(2);
  const std::string kind = reader.text(3);
  operation.aggregate_key = reader.text(4);
  operation.base_version = reader.unsigned_integer(5);
  operation.occurred_at = reader.text(6);
  const std::string payload_json = reader.text(7);
  operation.payload_hash = reader.text(8);
  // One check covers the reads above: a null in column 5 leaves base_version at 0 and records
  // "column 5 holds null, expected integer". It must come before kind is used, or a mistyped
  // column 3 would be reported as an unsupported empty kind.
  if (!reader.ok()) return reader.take_error();
  const auto known_kind = operation_kind_from_text(kind);
  if (!known_kind) return error(std::string(texts::unsupported_operation_kind) + kind);
  operation.kind = *known_kind;
  auto payload = json::parse_json(payload_json);
  if (!payload) return std::move(payload).take_error();
  operation.payload = std::move(*payload);
  return operation;
}

Result<ProjectionWriter> ProjectionWriter::prepare(sqlite::Database& db) {
  auto upsert = Statement::prepare(db, statements::upsert_projection);
  if (!upsert) return std::move(upsert).take_error();
  return ProjectionWriter(std::move(*upsert));
}

Status ProjectionWriter::write(const Clock& clock, const ActiveScope& scope, const ProjectionWrite& write) {
  upsert_.reset();
  // A revision above 9223372036854775807 is not bound, and run then returns that failure without
  // executing the upsert.
  upsert_.bind(1, scope.tenant_id)
      .bind(2, scope.user_id)
      .bind(3, scope.device_id)
      .bind(4, operation_kind_text(write.kind))
      .bind(5, write.aggregate_key)
      .bind(6, write.value_json)
      .bind_unsigned(7, write.revision)
      .bind(8, write.sync_status)
      .bind_optional(9, write.cloud_status)
      .bind(10, now_rfc3339(clock));
  return upsert_.run();
}

Status upsert_local_projection(sqlite::Database& db, const Clock& clock, const ActiveScope& scope,
                               const ProjectionWrite& write) {
  auto writer = ProjectionWriter::prepare(db);
  if (!writer) return std::move(writer).take_error();
  return writer->write(clock, scope, write);
}

Status upsert_core_cursor(sqlite::Database& db, const Clock& clock, const ActiveScope& scope, std::uint64_t cursor) {
  // The conflict target needs a unique key on exactly these four columns, or SQLite rejects the
  // text at prepare. The update has no condition: with 40 stored, writing 25 leaves 25.
  auto statement = Statement::prepare(
      db,
      "INSERT INTO sync_cursors(tenant_id,user_id,device_id,stream,cursor,updated_at)\n"
      "         VALUES (?1,?2,?3,'core',?4,?5)\n"
      "         ON CONFLICT(tenant_id,user_id,device_id,stream) DO UPDATE SET\n"
      "           cursor=excluded.cursor,updated_at=excluded.updated_at");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id)
      .bind(2, scope.user_id)
      .bind(3, scope.device_id)
      .bind_unsigned(4, cursor)
      .bind(5, now_rfc3339(clock));
  return statement->run();
}

}  // namespace tendral::offline_store
