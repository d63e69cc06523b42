#include "offline_store/sqlite_access.hpp"

#include <limits>

#include <sqlite3.h>

namespace tendral::offline_store::sqlite {

std::string sql_error_text(sqlite3* db) { return sqlite3_errmsg(db); }

void ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Result<Connection> open_connection(const std::string& path, const char* vfs_name) {
  sqlite3* raw = nullptr;
  constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(path.c_str(), &raw, flags, vfs_name);
  Connection connection(raw);
  if (code != SQLITE_OK) {
    if (!raw) return error(sqlite3_errstr(code));
    return error(sql_error_text(raw));
  }
  return connection;
}

namespace {

// A commit whose sync of the write-ahead log failed can still have put all
// its frames into the log. SQLite has rolled it back, but the first opening
// of the file after a crash would find those frames whole and bring back the
// change that was reported as failed (a sale queued twice once the page sends
// it again). Checkpointing what is committed and truncating the log drops
// them. SQLite does not sync the truncation, and its checkpoint has just
// synced the log with those frames in it, so the log is synced once more:
// otherwise a power cut after the answer would bring them back all the same.
// Best effort: on a disk that keeps failing the checkpoint fails too.
void drop_log_frames_of_failed_commit(sqlite3* db) {
  if (!sqlite3_get_autocommit(db)) return;
  if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) return;
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log && log->pMethods) {
    (void)log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
  }
}

bool failed_on_io(sqlite3* db) { return (sqlite3_extended_errcode(db) & 0xff) == SQLITE_IOERR; }

}  // namespace

Status execute_batch(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return error(sql_error_text(db));
  return {};
}

namespace {

Result<sqlite3_stmt*> compile(sqlite3* db, std::string_view sql, unsigned flags) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return error(sql_error_text(db));
  }
  return raw;
}

}  // namespace

StatementCache::~StatementCache() {
  for (auto& [text, entry] : entries_) sqlite3_finalize(entry.statement);
}

Result<Statement> StatementCache::prepare(std::string_view sql) {
  auto found = entries_.find(sql);
  if (found == entries_.end()) {
    auto compiled = compile(db_, sql, SQLITE_PREPARE_PERSISTENT);
    if (!compiled) return std::move(compiled).take_error();
    found = entries_.emplace(std::string(sql), Entry{*compiled, false}).first;
  }
  Entry& entry = found->second;
  if (entry.in_use) return Statement::prepare_once(db_, sql);
  entry.in_use = true;
  return Statement(db_, entry.statement, &entry);
}

Result<Statement> Statement::prepare_once(sqlite3* db, std::string_view sql) {
  auto compiled = compile(db, sql, 0);
  if (!compiled) return std::move(compiled).take_error();
  return Statement(db, *compiled);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(other.statement_), lease_(other.lease_), bind_failure_(std::move(other.bind_failure_)) {
  other.statement_ = nullptr;
  other.lease_ = nullptr;
}

Statement::~Statement() {
  if (!lease_) {
    sqlite3_finalize(statement_);
    return;
  }
  // Reset at once: a statement left mid-step would keep its read
  // transaction open and hold back the write-ahead log's checkpoints.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  lease_->in_use = false;
}

namespace {
void keep_bind_failure(int code, sqlite3* db, std::optional<std::string>& failure) {
  if (code != SQLITE_OK && !failure) failure = sql_error_text(db);
}
}  // namespace

Statement& Statement::bind(int index, std::string_view text) {
  keep_bind_failure(
      sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8), db_,
      bind_failure_);
  return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
  keep_bind_failure(sqlite3_bind_int64(statement_, index, number), db_, bind_failure_);
  return *this;
}

Statement& Statement::bind_unsigned(int index, std::uint64_t number) {
  // SQLite integers are signed 64-bit; every unsigned value the store binds
  // is checked below 2^53 first, and a larger one must not wrap silently.
  if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    if (!bind_failure_) bind_failure_ = "integer " + std::to_string(number) + " is too large for the database";
    return *this;
  }
  return bind(index, static_cast<std::int64_t>(number));
}

Statement& Statement::bind_optional(int index, const std::optional<std::string>& text) {
  return text ? bind(index, std::string_view(*text)) : bind_null(index);
}

Statement& Statement::bind_null(int index) {
  keep_bind_failure(sqlite3_bind_null(statement_, index), db_, bind_failure_);
  return *this;
}

Result<bool> Statement::step() {
  if (bind_failure_) return error(*bind_failure_);
  switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
      return true;
    case SQLITE_DONE:
      return false;
    default: {
      ErrorText failure = error(sql_error_text(db_));
      if (failed_on_io(db_)) drop_log_frames_of_failed_commit(db_);
      return failure;
    }
  }
}

Status Statement::run() {
  auto stepped = step();
  if (!stepped) return std::move(stepped).take_error();
  return {};
}

std::int64_t Statement::changes() const { return sqlite3_changes64(db_); }

void Statement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  bind_failure_.reset();
}

namespace {
const char* type_name(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "integer";
    case SQLITE_FLOAT:
      return "real";
    case SQLITE_TEXT:
      return "text";
    case SQLITE_BLOB:
      return "blob";
    default:
      return "null";
  }
}
}  // namespace

void RowReader::fail(std::string text) {
  if (!failure_) failure_ = std::move(text);
}

std::string RowReader::text(int column) {
  const int type = sqlite3_column_type(statement_, column);
  if (type != SQLITE_TEXT) {
    fail("column " + std::to_string(column) + " holds " + type_name(type) + ", expected text");
    return {};
  }
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::optional<std::string> RowReader::optional_text(int column) {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return text(column);
}

bool RowReader::expect_integer(int column) {
  const int type = sqlite3_column_type(statement_, column);
  if (type == SQLITE_INTEGER) return true;
  fail("column " + std::to_string(column) + " holds " + type_name(type) + ", expected integer");
  return false;
}

std::int64_t RowReader::integer(int column) {
  return expect_integer(column) ? sqlite3_column_int64(statement_, column) : 0;
}

std::uint64_t RowReader::unsigned_integer(int column) {
  if (!expect_integer(column)) return 0;
  const std::int64_t value = sqlite3_column_int64(statement_, column);
  if (value < 0) {
    fail("integer " + std::to_string(value) + " out of range at column " + std::to_string(column));
    return 0;
  }
  return static_cast<std::uint64_t>(value);
}

std::uint32_t RowReader::unsigned_32(int column) {
  const std::uint64_t value = unsigned_integer(column);
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    fail("integer " + std::to_string(value) + " out of range at column " + std::to_string(column));
    return 0;
  }
  return static_cast<std::uint32_t>(value);
}

namespace {

// The transaction's own statements come from the cache too.
Status run_cached(Database& db, std::string_view sql) {
  auto statement = Statement::prepare(db, sql);
  if (!statement) return std::move(statement).take_error();
  return statement->run();
}

}  // namespace

Result<Transaction> Transaction::begin(Database& db) {
  if (auto begun = run_cached(db, "BEGIN DEFERRED"); !begun) return std::move(begun).take_error();
  return Transaction(&db);
}

Transaction::Transaction(Transaction&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }

Transaction::~Transaction() { roll_back(); }

void Transaction::roll_back() {
  // Only while a transaction is still open: SQLite may already have rolled
  // it back by itself after some errors.
  if (db_ && !sqlite3_get_autocommit(db_->handle())) (void)run_cached(*db_, "ROLLBACK");
  db_ = nullptr;
}

Status Transaction::commit() {
  if (auto committed = run_cached(*db_, "COMMIT"); !committed) {
    auto failure = std::move(committed).take_error();
    sqlite3* db = db_->handle();
    const bool io_error = failed_on_io(db);
    roll_back();
    if (io_error) drop_log_frames_of_failed_commit(db);
    return failure;
  }
  db_ = nullptr;
  return {};
}

}  // namespace tendral::offline_store::sqlite
