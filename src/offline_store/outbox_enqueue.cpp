// Enqueue: an operation recorded offline is stored once, numbered in the
// sequence of its tenant and device, with the hash of its canonical payload,
// and its object's new value is written to the local projections.

#include "offline_store/active_scope.hpp"
#include "offline_store/canonical/payload_hash.hpp"
#include "offline_store/canonical/uuid_text.hpp"
#include "offline_store/cloud_status.hpp"
#include "offline_store/enqueue_statements.hpp"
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

// What makes a second enqueue of one id a replay of the first.
struct OperationIdentity {
  std::string payload_hash;
  std::string tenant_id;
  std::string device_id;
  std::string kind;
  std::string aggregate_key;
  // Signed because it is read as a plain SQLite integer. The replay check tests that it is not
  // negative before casting, as a cast of -1 would become a huge unsigned number.
  std::int64_t base_version = 0;
};

// The stored identity of an id, found by the id alone, whatever its scope.
Result<std::optional<OperationIdentity>> select_operation_identity(sqlite::Database& db, std::string_view operation_id) {
  // Looking beyond the scope is what lets enqueue refuse an id already used by another tenant or
  // device, instead of taking it for new.
  auto statement = Statement::prepare(db, statements::select_operation_identity);
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, operation_id);
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  if (!*row) return std::optional<OperationIdentity>();
  RowReader reader(*statement);
  // The positions must match the column order of the SELECT in the statements header: hash,
  // tenant, device, kind, key, base version.
  OperationIdentity identity{reader.text(0), reader.text(1), reader.text(2),
                             reader.text(3), reader.text(4), reader.integer(5)};
  if (!reader.ok()) return reader.take_error();
  return std::optional<OperationIdentity>(std::move(identity));
}

// Hands out the next number of the tenant and device; inside the caller's transaction.
Result<std::uint64_t> next_device_sequence(sqlite::Database& db, const ActiveScope& scope) {
  // The stored value is the next number to hand out. With no row yet this gives 1 and stores 2;
  // with 7 stored it gives 7 and stores 8.
  std::uint64_t number = 1;
  {
    auto statement = Statement::prepare(db, statements::select_next_sequence);
    if (!statement) return std::move(statement).take_error();
    statement->bind(1, scope.tenant_id).bind(2, scope.device_id);
    auto row = statement->step();
    if (!row) return std::move(row).take_error();
    if (*row) {
      RowReader reader(*statement);
      number = reader.unsigned_integer(0);
      if (!reader.ok()) return reader.take_error();
      // The largest allowed number is still handed out. The value stored after it is one too high,
      // so the following call stops here, before anything is written.
      if (number > max_safe_integer) return error(std::string(texts::device_sequence_unsafe));
    }
  }
  auto statement = Statement::prepare(db, statements::upsert_next_sequence);
  if (!statement) return std::move(statement).take_error();
  statement->bind(1, scope.tenant_id).bind(2, scope.device_id).bind_unsigned(3, number + 1);
  if (auto ran = statement->run(); !ran) return std::move(ran).take_error();
  return number;
}

// Groups the column values for the insert. The text members are views that own nothing, so the
// strings behind them must live until insert_operation returns.
struct NewOperation {
  std::string_view operation_id;
  std::string_view kind;
  std::string_view aggregate_key;
  std::uint64_t base_version = 0;
  std::string_view occurred_at;
  std::string_view payload_json;
  std::string_view payload_hash;
  std::string_view now;
};

Status insert_operation(sqlite::Database& db, const ActiveScope& scope, std::uint64_t sequence, const NewOperation& op) {
  auto statement = Statement::prepare(db, statements::insert_operation_row);
  if (!statement) return std::move(statement).take_error();
  // The bind positions follow the parameter numbers of insert_operation_row, so a change to that
  // statement has to be made here too.
  statement->bind(1, op.operation_id)
      .bind(2, scope.tenant_id)
      .bind(3, scope.user_id)
      .bind(4, scope.device_id)
      .bind_unsigned(5, sequence)
      .bind(6, op.kind)
      .bind(7, op.aggregate_key)
      .bind_unsigned(8, op.base_version)
      .bind(9, op.occurred_at)
      .bind(10, op.payload_json)
      .bind(11, op.payload_hash)
      .bind(12, op.now);
  return statement->run();
}

}  // namespace

// Validates all input and computes the hash before opening the transaction. Inside it, an id that
// is already stored is either a replay or an error; a new id gets its sequence number, outbox row
// and projection, committed together. Both good outcomes answer with the operation as read back
// from the database.
Result<OutboxOperation> OfflineStore::enqueue(const EnqueueOperation& input) {
  if (auto key = validate_aggregate_key(input.aggregate_key); !key) return std::move(key).take_error();
  auto payload_json = validate_payload_object(input.payload);
  if (!payload_json) return std::move(payload_json).take_error();
  if (input.base_version > max_safe_integer) return error(std::string(texts::base_version_unsafe));
  const std::string operation_id = input.operation_id ? *input.operation_id : random_uuid_v4(random_);
  // A generated id passes through the same check as one given by the caller.
  if (!is_uuid_text(operation_id)) return error(std::string(texts::invalid_uuid) + operation_id);
  auto scope = require_active_grant(db(), clock_);
  if (!scope) return std::move(scope).take_error();
  auto payload_hash = payload_hash_hex(input.payload);
  if (!payload_hash) return std::move(payload_hash).take_error();
  const std::string now = now_rfc3339(clock_);
  const std::string occurred_at = input.occurred_at ? *input.occurred_at : now;
  // Parsed only to reject a malformed time; the text is stored as given.
  if (auto parsed = parse_rfc3339(occurred_at); !parsed) return std::move(parsed).take_error();
  const std::string_view kind = operation_kind_text(input.kind);

  auto transaction = Transaction::begin(db());
  if (!transaction) return std::move(transaction).take_error();
  auto stored = select_operation_identity(db(), operation_id);
  if (!stored) return std::move(stored).take_error();
  if (*stored) {
    const OperationIdentity& identity = **stored;
    // All of these must agree for a replay. The time of occurrence is not compared, so repeating a
    // call with another occurred_at still returns the first operation with its stored time.
    const bool replay = identity.payload_hash == *payload_hash && identity.tenant_id == scope->tenant_id &&
                        identity.device_id == scope->device_id && identity.kind == kind &&
                        identity.aggregate_key == input.aggregate_key &&
                        identity.base_version >= 0 &&
                        static_cast<std::uint64_t>(identity.base_version) == input.base_version;
    if (!replay) return error(std::string(texts::operation_id_reused));
    // A replay has written nothing; the commit just ends the transaction before the stored
    // operation is loaded. No sequence number is used up.
    if (auto committed = transaction->commit(); !committed) return std::move(committed).take_error();
    return load_operation(db(), clock_, operation_id);
  }
  // Taken only after the replay check and in the same transaction as the row that uses it.
  auto sequence = next_device_sequence(db(), *scope);
  if (!sequence) return std::move(sequence).take_error();
  const NewOperation row{operation_id, kind, input.aggregate_key, input.base_version, occurred_at, *payload_json,
                         *payload_hash, now};
  if (auto inserted = insert_operation(db(), *scope, *sequence, row); !inserted) return std::move(inserted).take_error();
  // The projection carries the same payload text as the outbox row and starts as pending;
  // mark_projection_accepted later finds it by its kind and aggregate key.
  const ProjectionWrite projection{input.kind,        input.aggregate_key, *payload_json, input.base_version,
                                   "pending", fiscal_cloud_status(input.kind, input.payload)};
  if (auto projected = upsert_local_projection(db(), clock_, *scope, projection); !projected) {
    return std::move(projected).take_error();
  }
  if (auto committed = transaction->commit(); !committed) return std::move(committed).take_error();
  return load_operation(db(), clock_, operation_id);
}

}  // namespace tendral::offline_store
