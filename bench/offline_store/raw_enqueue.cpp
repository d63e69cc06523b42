/*
 * Runs the SQL of one enqueue through statements that are prepared once and reused for each call.
 * The constructor opens the database, applies the connection settings and prepares the statements;
 * enqueue then binds and runs them in a fixed order, with the writes between BEGIN and COMMIT and
 * a read-back after it. Query results are discarded except for the next sequence number, so the
 * caller gets the cost of the checks but no verdict from them.
 */
#include "raw_enqueue.hpp"

#include <sqlite3.h>

#include <stdexcept>

#include "offline_store/enqueue_statements.hpp"
#include "offline_store/schema.hpp"

namespace tendral::offline_store::bench {

namespace {

// Binds without copying, so the text must stay alive and unchanged until run clears the bindings;
// enqueue's arguments and scope_ do.
void bind(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

RawEnqueue::RawEnqueue(const std::filesystem::path& database, BenchScope scope) : scope_(std::move(scope)) {
  // The file must already exist, since there is no CREATE flag. NOMUTEX leaves out SQLite's own
  // locking, so two threads must not use this connection at the same time.
  if (sqlite3_open_v2(database.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot open the benchmark database");
  }
  if (sqlite3_exec(db_, schema::connection_settings, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db_));
  }
  // Preparing compiles against the schema, so the tables must be in the database before this
  // object is made.
  begin_ = prepared("BEGIN DEFERRED");
  commit_ = prepared("COMMIT");
  active_session_ = prepared(statements::select_active_session);
  usable_grant_ = prepared(statements::select_usable_grant);
  identity_ = prepared(statements::select_operation_identity);
  next_sequence_ = prepared(statements::select_next_sequence);
  upsert_sequence_ = prepared(statements::upsert_next_sequence);
  insert_operation_ = prepared(statements::insert_operation_row);
  upsert_projection_ = prepared(statements::upsert_projection);
  select_operation_ = prepared(statements::select_operation);
}

RawEnqueue::~RawEnqueue() {
  // Statements go first, because sqlite3_close_v2 keeps a connection alive until its last
  // statement is finalized.
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close_v2(db_);
}

sqlite3_stmt* RawEnqueue::prepared(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // PERSISTENT tells SQLite that the statement will be kept and reused many times.
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db_));
  }
  statements_.push_back(statement);
  return statement;
}

// Steps once, so a query yields at most its first row, and having no row is no error. The reset
// ends the read that an unfinished SELECT would hold open, and clearing drops the pointers that
// bind stored.
void RawEnqueue::run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

// The grant check runs before the transaction and again when the stored
// operation is read back, as in the store.
void RawEnqueue::enqueue(const std::string& operation_id, const std::string& aggregate_key,
                         const std::string& payload_json, const std::string& payload_hash, const std::string& now) {
  // Finding no usable grant does not stop the enqueue, because run accepts an empty result.
  auto check_grant = [&] {
    run(active_session_);
    bind(usable_grant_, 1, scope_.tenant_id);
    bind(usable_grant_, 2, scope_.user_id);
    bind(usable_grant_, 3, scope_.device_id);
    bind(usable_grant_, 4, now);
    run(usable_grant_);
  };
  check_grant();
  run(begin_);
  bind(identity_, 1, operation_id);
  run(identity_);
  bind(next_sequence_, 1, scope_.tenant_id);
  bind(next_sequence_, 2, scope_.device_id);
  // Stepped by hand, because run would reset the statement before the column could be read. A
  // device without a row starts at 1; if the row holds 7, this operation takes 7 and 8 is stored.
  sqlite3_int64 sequence = 1;
  if (sqlite3_step(next_sequence_) == SQLITE_ROW) sequence = sqlite3_column_int64(next_sequence_, 0);
  sqlite3_reset(next_sequence_);
  sqlite3_clear_bindings(next_sequence_);
  bind(upsert_sequence_, 1, scope_.tenant_id);
  bind(upsert_sequence_, 2, scope_.device_id);
  sqlite3_bind_int64(upsert_sequence_, 3, sequence + 1);
  run(upsert_sequence_);
  // The indexes must match the parameters in enqueue_statements.hpp; one left unbound is NULL,
  // since run cleared the previous values.
  bind(insert_operation_, 1, operation_id);
  bind(insert_operation_, 2, scope_.tenant_id);
  bind(insert_operation_, 3, scope_.user_id);
  bind(insert_operation_, 4, scope_.device_id);
  sqlite3_bind_int64(insert_operation_, 5, sequence);
  sqlite3_bind_text(insert_operation_, 6, "sale.create", -1, SQLITE_STATIC);
  bind(insert_operation_, 7, aggregate_key);
  sqlite3_bind_int64(insert_operation_, 8, 0);
  bind(insert_operation_, 9, now);
  bind(insert_operation_, 10, payload_json);
  bind(insert_operation_, 11, payload_hash);
  bind(insert_operation_, 12, now);
  run(insert_operation_);
  bind(upsert_projection_, 1, scope_.tenant_id);
  bind(upsert_projection_, 2, scope_.user_id);
  bind(upsert_projection_, 3, scope_.device_id);
  sqlite3_bind_text(upsert_projection_, 4, "sale.create", -1, SQLITE_STATIC);
  bind(upsert_projection_, 5, aggregate_key);
  bind(upsert_projection_, 6, payload_json);
  sqlite3_bind_int64(upsert_projection_, 7, 0);
  sqlite3_bind_text(upsert_projection_, 8, "pending", -1, SQLITE_STATIC);
  sqlite3_bind_null(upsert_projection_, 9);
  bind(upsert_projection_, 10, now);
  run(upsert_projection_);
  run(commit_);
  check_grant();
  bind(select_operation_, 1, operation_id);
  bind(select_operation_, 2, scope_.tenant_id);
  bind(select_operation_, 3, scope_.user_id);
  bind(select_operation_, 4, scope_.device_id);
  run(select_operation_);
}

}  // namespace tendral::offline_store::bench
