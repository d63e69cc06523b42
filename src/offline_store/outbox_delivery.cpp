// Delivery: the sync engine claims due operations, pushes them itself and
// reports each outcome (accepted, retry later, conflict); status gives the
// counts per state and the pull cursor of the active scope. The states and
// every move between them are drawn at the head of schema.hpp.

#include <algorithm>
#include <array>

#include "offline_store/active_scope.hpp"
#include "offline_store/canonical/uuid_text.hpp"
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

// Upper bound on the operations one claim hands out, whatever limit the caller asks for.
constexpr std::uint32_t max_claim = 100;
// Ceiling of the growing delay computed in retry, equal to five minutes.
constexpr std::int64_t max_retry_delay_seconds = 300;

// Runs first in accept, retry and conflict, so a malformed id is reported as such and never
// reaches a query, where it would look like an unknown operation.
Status check_operation_id(const std::string& operation_id) {
  if (!is_uuid_text(operation_id)) return error(std::string(texts::invalid_uuid) + operation_id);
  return {};
}

// The ServerReceipt: operationId, status, cursor, serverResult, in this order.
Result<std::string> serialize_server_receipt(const AcceptOperation& input) {
  auto id = json::write_json_string(input.operation_id);
  if (!id) return id;
  // Without a server result the receipt still has the field, holding a JSON null.
  std::string result = "null";
  if (input.server_result) {
    auto written = json::write_json(*input.server_result);
    if (!written) return written;
    result = std::move(*written);
  }
  // With cursor 7 and no result, the text ends in "cursor":7,"serverResult":null}. The status text
  // is put between quotes without escaping, so accepted_push_status_text must give only characters
  // that JSON allows as they are.
  return "{\"operationId\":" + *id + ",\"status\":\"" + std::string(accepted_push_status_text(input.status)) +
         "\",\"cursor\":" + (input.cursor ? std::to_string(*input.cursor) : std::string("null")) +
         ",\"serverResult\":" + result + "}";
}

// Gives only the ids. The caller marks them in the same transaction and loads the full operations
// later; when nothing is due the list is empty, which is not an error.
Result<std::vector<std::string>> select_claimable(sqlite::Database& db, const Clock& clock, const ActiveScope& scope,
                                                  std::uint32_t count) {
  // The due operations in sequence order. Written so that SQLite searches the
  // scope-and-state index instead of walking the scope's whole sequence
  // (every accepted operation ever stored): the state list makes the index
  // usable, and the unary plus keeps the sequence index from being chosen
  // for the order. Same rows, same order as the plain
  // "(state='pending' OR (state='retry_wait' AND next_attempt_at<=?4))
  // ORDER BY device_sequence ASC": the two conditions are one by the
  // distributive law, also where next_attempt_at is NULL (state never is),
  // and the sequence is unique within a scope, so the order has no ties.
  auto statement = Statement::prepare(
      db,
      "SELECT operation_id FROM outbox\n"
      "                 WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3\n"
      "                   AND state IN ('pending','retry_wait') AND (state='pending' OR next_attempt_at<=?4)\n"
      "                 ORDER BY +device_sequence ASC LIMIT ?5");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id)
      .bind(2, scope.user_id)
      .bind(3, scope.device_id)
      .bind(4, now_rfc3339(clock))
      .bind(5, static_cast<std::int64_t>(count));
  std::vector<std::string> ids;
  for (;;) {
    auto row = statement->step();
    if (!row) return std::move(row).take_error();
    if (!*row) return ids;
    RowReader reader(*statement);
    ids.push_back(reader.text(0));
    if (!reader.ok()) return reader.take_error();
  }
}

// Adds one to the attempts as the delivery starts, not when its outcome arrives; retry later
// derives its delay from that raised count. Must run in the transaction that selected the ids, so
// that the rows chosen and the rows marked are the same.
Status mark_claimed(sqlite::Database& db, const Clock& clock, const ActiveScope& scope, const std::vector<std::string>& ids) {
  auto statement = Statement::prepare(
      db,
      "UPDATE outbox SET state='in_flight', attempts=attempts+1, updated_at=?1\n"
      "                 WHERE operation_id=?2 AND tenant_id=?3 AND user_id=?4 AND device_id=?5");
  if (!statement) return std::move(statement).take_error();
  for (const std::string& id : ids) {
    // One prepared statement serves all ids. SQLite refuses new bindings on a statement that has
    // been stepped and not reset, so the reset comes before the binds; on the first pass it
    // changes nothing.
    statement->reset();
    // Each claimed row takes its own time, as every other step of the store does.
    statement->bind(1, now_rfc3339(clock)).bind(2, id).bind(3, scope.tenant_id).bind(4, scope.user_id).bind(5, scope.device_id);
    if (auto ran = statement->run(); !ran) return ran;
  }
  return {};
}

struct OperationTarget {
  std::string kind;
  std::string aggregate_key;
};

// The columns of the scope's outbox row of the operation, stepped onto that
// row; none when the scope has no such operation.
Result<std::optional<Statement>> select_own_operation(sqlite::Database& db, const ActiveScope& scope,
                                                      const std::string& operation_id, std::string_view columns) {
  // Column names cannot be bound as parameters, so they become part of the SQL text. Pass only
  // fixed text written in the code, as both callers here do; the id and the scope are bound.
  auto statement = Statement::prepare(db, "SELECT " + std::string(columns) +
                                              " FROM outbox\n"
                                              "                 WHERE operation_id=?1 AND tenant_id=?2 AND user_id=?3 "
                                              "AND device_id=?4");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, operation_id).bind(2, scope.tenant_id).bind(3, scope.user_id).bind(4, scope.device_id);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  // An id that exists under another tenant, user or device also ends here, so callers report it
  // exactly like an id that does not exist.
  if (!*row) return std::optional<Statement>();
  // The statement is handed over while it stands on the row, because the columns can be read only
  // until it is stepped again, reset or destroyed. The caller must keep it alive while reading.
  return std::optional<Statement>(std::move(statement).value());
}

// Copies the kind and key into owned strings, which accept needs to find the matching projection.
// The SELECT ends with this function, so it is no longer open when accept writes and commits.
Result<std::optional<OperationTarget>> select_operation_target(sqlite::Database& db, const ActiveScope& scope,
                                                               const std::string& operation_id) {
  auto row = select_own_operation(db, scope, operation_id, "kind, aggregate_key");
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<OperationTarget>();
  RowReader reader(**row);
  OperationTarget target{reader.text(0), reader.text(1)};
  if (!reader.ok()) return reader.take_error();
  return std::optional<OperationTarget>(std::move(target));
}

// The WHERE clause names the id but not the scope, so the caller must first have found the
// operation in its own scope, as accept does. A row that is already accepted matches no state in
// the list and keeps its first receipt; changing no row is not a failure, so a repeated accept
// passes here. Clearing next_attempt_at and last_error removes what an earlier retry left.
Status mark_accepted(sqlite::Database& db, const Clock& clock, const std::string& receipt, const std::string& operation_id) {
  auto statement = Statement::prepare(
      db,
      "UPDATE outbox SET state='accepted', server_receipt=?1, next_attempt_at=NULL,\n"
      "               last_error=NULL, updated_at=?2\n"
      "             WHERE operation_id=?3 AND state IN ('in_flight','retry_wait','pending')");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, receipt).bind(2, now_rfc3339(clock)).bind(3, operation_id);
  return statement->run();
}

// Moves the object's local value along with its operation. Only a cloud_status of
// pending_reconnect changes, to pending_cloud; any other value, NULL included, falls to the ELSE
// branch and stays. Since status() counts both of these values, accepting a sale does not lower
// its pending cloud count.
Status mark_projection_accepted(sqlite::Database& db, const Clock& clock, const ActiveScope& scope,
                                const OperationTarget& target) {
  auto statement = Statement::prepare(
      db,
      "UPDATE local_projections SET sync_status='accepted',\n"
      "               cloud_status=CASE WHEN cloud_status='pending_reconnect' THEN 'pending_cloud' ELSE cloud_status "
      "END,\n"
      "               updated_at=?1\n"
      "             WHERE tenant_id=?2 AND user_id=?3 AND device_id=?4 AND kind=?5 AND aggregate_key=?6");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, now_rfc3339(clock))
      .bind(2, scope.tenant_id)
      .bind(3, scope.user_id)
      .bind(4, scope.device_id)
      .bind(5, target.kind)
      .bind(6, target.aggregate_key);
  return statement->run();
}

// An empty optional means the scope has no such operation, while 0 is a real count of an operation
// not claimed so far. Callers must test the optional, not the number.
Result<std::optional<std::uint32_t>> select_attempts(sqlite::Database& db, const ActiveScope& scope,
                                                     const std::string& operation_id) {
  auto row = select_own_operation(db, scope, operation_id, "attempts");
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<std::uint32_t>();
  RowReader reader(**row);
  const std::uint32_t attempts = reader.unsigned_32(0);
  if (!reader.ok()) return reader.take_error();
  return std::optional<std::uint32_t>(attempts);
}

Result<std::uint64_t> select_core_cursor(sqlite::Database& db, const ActiveScope& scope) {
  auto statement = Statement::prepare(db,
                                      "SELECT cursor FROM sync_cursors\n"
                                      "                 WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3 AND "
                                      "stream='core'");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id).bind(2, scope.user_id).bind(3, scope.device_id);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  // A scope without a stored cursor row reports position 0 instead of an error.
  if (!*row) return std::uint64_t{0};
  RowReader reader(*statement);
  const std::uint64_t cursor = reader.unsigned_integer(0);
  if (!reader.ok()) return reader.take_error();
  return cursor;
}

// Runs a COUNT(*) statement bound with the scope and, when given, ?4.
Result<std::uint32_t> count_rows(sqlite::Database& db, const char* sql, const ActiveScope& scope,
                                 std::optional<std::string_view> fourth = std::nullopt) {
  // The SQL must use ?1, ?2 and ?3 for tenant, user and device, and ?4 only when a fourth value is
  // passed. A ?4 left unbound would be NULL, and comparing with NULL matches no row, so the count
  // would quietly be 0.
  auto statement = Statement::prepare(db, sql);
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id).bind(2, scope.user_id).bind(3, scope.device_id);
  if (fourth) statement->bind(4, *fourth);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  RowReader reader(*statement);
  // COUNT(*) without GROUP BY gives one row even over an empty table; the 0 keeps the reader from
  // touching a column when there is no row.
  const std::uint32_t count = *row ? reader.unsigned_32(0) : 0;
  if (!reader.ok()) return reader.take_error();
  return count;
}

Result<std::uint32_t> count_operations_in_state(sqlite::Database& db, const ActiveScope& scope, std::string_view state) {
  return count_rows(db,
                    "SELECT COUNT(*) FROM outbox\n"
                    "                     WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3 AND state=?4",
                    scope, state);
}

}  // namespace

// Works in two stages: one transaction picks the due ids and marks them in flight, then the full
// operations are loaded from the marked rows. An operation claimed here is not picked again until
// retry, or the requeue at the next open, moves it to retry_wait.
Result<std::vector<OutboxOperation>> OfflineStore::claim(std::uint32_t limit) {
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();
  // A limit of 0 is taken as 1, 20 stays 20, and 250 is cut to 100.
  const std::uint32_t count = limit == 0 ? 1 : std::min(limit, max_claim);
  std::vector<std::string> ids;
  {
    // Selecting and marking share this transaction, and its block closes before the loading
    // starts.
    auto transaction = Transaction::begin(db());
    if (!transaction) return std::move(transaction).take_error();
    auto claimable = select_claimable(db(), clock_, *scope, count);
    if (!claimable) return std::move(claimable).take_error();
    ids = std::move(*claimable);
    if (auto claimed = mark_claimed(db(), clock_, *scope, ids); !claimed) return std::move(claimed).take_error();
    if (auto committed = transaction->commit(); !committed) return std::move(committed).take_error();
  }
  std::vector<OutboxOperation> operations;
  // Nothing due is a normal result, so the empty list is returned without preparing a reader.
  if (ids.empty()) return operations;
  auto reader = OperationReader::prepare(db());
  if (!reader) return std::move(reader).take_error();
  operations.reserve(ids.size());
  // Loaded after the commit, so each operation shows its in_flight state and raised attempt count.
  // Following the id list keeps the device sequence order.
  for (const std::string& id : ids) {
    auto operation = reader->load(clock_, id);
    if (!operation) return std::move(operation).take_error();
    operations.push_back(std::move(*operation));
  }
  return operations;
}

// Checks the input before touching the database, then records the receipt, the projection's new
// status and the cursor in one transaction, so that a stored cursor cannot run ahead of the
// acceptance it came with.
Status OfflineStore::accept(const AcceptOperation& input) {
  if (auto id = check_operation_id(input.operation_id); !id) return id;
  // A cursor equal to max_safe_integer still passes; only larger ones are refused.
  if (input.cursor && *input.cursor > max_safe_integer) return error(std::string(texts::cursor_unsafe));
  if (input.server_result) {
    // Only the verdict matters here. The checked text is dropped, and serialize_server_receipt
    // writes the value again as part of the receipt.
    if (auto result = validate_payload_object(*input.server_result); !result) return std::move(result).take_error();
  }
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();

  auto transaction = Transaction::begin(db());
  if (!transaction) return std::move(transaction).take_error();
  auto target = select_operation_target(db(), *scope, input.operation_id);
  if (!target) return std::move(target).take_error();
  // This lookup is what ties the operation to the active scope, since mark_accepted goes by the id
  // alone.
  if (!*target) return error(std::string(texts::operation_not_found));
  auto receipt = serialize_server_receipt(input);
  if (!receipt) return std::move(receipt).take_error();
  if (auto accepted = mark_accepted(db(), clock_, *receipt, input.operation_id); !accepted) return accepted;
  if (auto projected = mark_projection_accepted(db(), clock_, *scope, **target); !projected) return projected;
  // Without a cursor in the answer, the stored one is left as it is.
  if (input.cursor) {
    if (auto cursor = upsert_core_cursor(db(), clock_, *scope, *input.cursor); !cursor) return cursor;
  }
  return transaction->commit();
}

// Puts the operation back in the queue with a later due time. The attempt count is read but not
// changed, because the claim has already raised it. The write is a single UPDATE, so no explicit
// transaction is opened.
Status OfflineStore::retry(const RetryOperation& input) {
  if (auto id = check_operation_id(input.operation_id); !id) return id;
  if (!is_valid_report_text(input.error)) return error(std::string(texts::retry_error_rule));
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();
  auto attempts = select_attempts(db(), *scope, input.operation_id);
  if (!attempts) return std::move(attempts).take_error();
  if (!*attempts) return error(std::string(texts::operation_not_found));
  // The delay doubles with each attempt: 1 attempt gives 4 seconds, 3 give 16 and 7 give 256,
  // while 8 give 512, cut to 300. Capping the shift at 8 matters as well, since shifting a 64-bit
  // value by 64 or more is undefined and the attempt count has no bound of its own here.
  const std::int64_t delay = std::min<std::int64_t>(std::int64_t{2} << std::min<std::uint32_t>(**attempts, 8),
                                                    max_retry_delay_seconds);
  const std::string next_attempt = format_rfc3339(instant_of(clock_.now()).plus_seconds(delay));

  auto statement = Statement::prepare(
      db(),
      "UPDATE outbox SET state='retry_wait', next_attempt_at=?1, last_error=?2, updated_at=?3\n"
      "                 WHERE operation_id=?4 AND tenant_id=?5 AND user_id=?6 AND device_id=?7");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, next_attempt)
      .bind(2, input.error)
      .bind(3, now_rfc3339(clock_))
      .bind(4, input.operation_id)
      .bind(5, scope->tenant_id)
      .bind(6, scope->user_id)
      .bind(7, scope->device_id);
  return statement->run();
}

// Records the server's refusal with its reason and, when given, the server's value. The conflict
// state is not among those select_claimable looks for, so the operation is no longer handed out by
// claim.
Status OfflineStore::conflict(const ConflictOperation& input) {
  if (auto id = check_operation_id(input.operation_id); !id) return id;
  if (!is_valid_report_text(input.reason)) return error(std::string(texts::conflict_reason_rule));
  // Stays empty when the server sent no value, and the column then becomes NULL. Otherwise it
  // holds the text the validation returned, not the input itself.
  std::optional<std::string> server_value;
  if (input.server_value) {
    auto written = validate_payload_object(*input.server_value);
    if (!written) return std::move(written).take_error();
    server_value = std::move(*written);
  }
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();

  auto statement = Statement::prepare(
      db(),
      "UPDATE outbox SET state='conflict', last_error=?1, server_value_json=?2, updated_at=?3\n"
      "                 WHERE operation_id=?4 AND tenant_id=?5 AND user_id=?6 AND device_id=?7");
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, input.reason)
      .bind_optional(2, server_value)
      .bind(3, now_rfc3339(clock_))
      .bind(4, input.operation_id)
      .bind(5, scope->tenant_id)
      .bind(6, scope->user_id)
      .bind(7, scope->device_id);
  if (auto ran = statement->run(); !ran) return ran;
  // An UPDATE that matches no row still succeeds, so the change count is the only sign here that
  // the scope has no such operation. No lookup comes first, unlike in retry, which needs the
  // stored attempts anyway.
  if (statement->changes() == 0) return error(std::string(texts::operation_not_found));
  return {};
}

// Builds the report from separate queries, all limited to the active scope; the first failing one
// ends it with an error instead of a partly filled report.
Result<OutboxStatus> OfflineStore::status() {
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();
  OutboxStatus status;
  auto cursor = select_core_cursor(db(), *scope);
  if (!cursor) return std::move(cursor).take_error();
  status.cursor = *cursor;
  // Counts local sale values, not outbox rows. A sale is included both before its operation is
  // accepted (pending_reconnect) and after (pending_cloud).
  auto pending_cloud = count_rows(db(),
                                  "SELECT COUNT(*) FROM local_projections\n"
                                  "                 WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3 AND "
                                  "kind='sale.create'\n"
                                  "                   AND cloud_status IN ('pending_reconnect','pending_cloud')",
                                  *scope);
  if (!pending_cloud) return std::move(pending_cloud).take_error();
  status.dian_pending_cloud = *pending_cloud;
  // Pairs each state text with the field that receives its count, so reporting another state takes
  // one more pair and a larger array size. The pointers refer to the local status above, which
  // must not be moved before the loop is done. Accepted operations are not reported.
  const std::array<std::pair<std::string_view, std::uint32_t*>, 5> counts = {{{"pending", &status.pending},
                                                                              {"in_flight", &status.in_flight},
                                                                              {"retry_wait", &status.retry_wait},
                                                                              {"conflict", &status.conflicts},
                                                                              {"failed", &status.failed}}};
  for (const auto& [state, slot] : counts) {
    auto counted = count_operations_in_state(db(), *scope, state);
    if (!counted) return std::move(counted).take_error();
    *slot = *counted;
  }
  return status;
}

}  // namespace tendral::offline_store
