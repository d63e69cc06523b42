#pragma once
// A thin layer over the SQLite C API: a connection handle, a statement that
// is finalized when it goes out of scope, a reader for one result row, and a
// deferred transaction that rolls back unless committed. Every failure
// becomes SQLite's own message for the connection, which the store returns
// unchanged.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/result.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace tendral::offline_store::sqlite {

// SQLite's English message for the last failed call on the connection.
std::string sql_error_text(sqlite3* db);

struct ConnectionCloser {
  void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// Opens read-write, create, URI names, no internal mutex (the store's own
// lock serializes every use). `vfs_name` null means SQLite's default VFS,
// the only one the program uses; tests name a fault-injecting one.
Result<Connection> open_connection(const std::string& path, const char* vfs_name = nullptr);

// Runs a batch of statements, one after the other, as one text.
Status execute_batch(sqlite3* db, const char* sql);

class Statement;

// The store runs the same few statements again and again: each is compiled
// once for the connection's life and handed out again after a reset, so an
// operation pays for binding and stepping only. A statement still in use
// when its text is asked for again (a nested use) gets a copy of its own.
class StatementCache {
 public:
  explicit StatementCache(sqlite3* db) : db_(db) {}
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;
  ~StatementCache();

  Result<Statement> prepare(std::string_view sql);

 private:
  friend class Statement;
  struct Entry {
    sqlite3_stmt* statement = nullptr;
    bool in_use = false;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  sqlite3* db_;
  // Node-based, so an entry's address stays put while statements lease it.
  std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> entries_;
};

// One connection and the statements compiled on it; the statements are
// finalized before the connection closes.
class Database {
 public:
  explicit Database(Connection connection) : connection_(std::move(connection)), statements_(connection_.get()) {}

  sqlite3* handle() const { return connection_.get(); }
  StatementCache& statements() { return statements_; }

 private:
  Connection connection_;
  StatementCache statements_;
};

class Statement {
 public:
  // A statement of the connection's cache.
  static Result<Statement> prepare(Database& db, std::string_view sql) { return db.statements().prepare(sql); }
  // A statement compiled for one use and finalized afterwards.
  static Result<Statement> prepare_once(sqlite3* db, std::string_view sql);

  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters are numbered from 1, as ?1, ?2, ... in the text. A failed
  // bind is kept and reported by the next step.
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t number);
  Statement& bind_unsigned(int index, std::uint64_t number);
  Statement& bind_optional(int index, const std::optional<std::string>& text);
  Statement& bind_null(int index);

  // True when a row is ready, false when the statement is done.
  Result<bool> step();
  // Steps a statement that gives no rows.
  Status run();
  // Rows changed by the last run.
  std::int64_t changes() const;
  // Clears the bindings and rewinds, so one operation can run it again.
  void reset();

  sqlite3_stmt* handle() const { return statement_; }
  sqlite3* connection() const { return db_; }

 private:
  friend class StatementCache;
  Statement(sqlite3* db, sqlite3_stmt* statement, StatementCache::Entry* lease = nullptr)
      : db_(db), statement_(statement), lease_(lease) {}

  sqlite3* db_;
  sqlite3_stmt* statement_;
  // Set for a cached statement: it goes back to the cache instead of being finalized.
  StatementCache::Entry* lease_;
  std::optional<std::string> bind_failure_;
};

// Reads the columns of the current row; the first column of an unexpected
// type or range is remembered and the readers after it give empty values.
class RowReader {
 public:
  explicit RowReader(const Statement& statement) : statement_(statement.handle()) {}

  std::string text(int column);
  std::optional<std::string> optional_text(int column);
  std::int64_t integer(int column);
  std::uint64_t unsigned_integer(int column);
  std::uint32_t unsigned_32(int column);

  bool ok() const { return !failure_; }
  ErrorText take_error() { return error(std::move(*failure_)); }

 private:
  bool expect_integer(int column);
  void fail(std::string text);

  sqlite3_stmt* statement_;
  std::optional<std::string> failure_;
};

// "BEGIN DEFERRED" ... "COMMIT". Rolled back by the destructor unless
// committed; a failed commit rolls back too. Roll-back failures are ignored.
class Transaction {
 public:
  static Result<Transaction> begin(Database& db);

  Transaction(Transaction&& other) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  Status commit();

 private:
  explicit Transaction(Database* db) : db_(db) {}
  void roll_back();

  Database* db_;
};

}  // namespace tendral::offline_store::sqlite
