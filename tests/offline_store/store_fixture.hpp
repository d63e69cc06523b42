#pragma once
// What the store tests share: a fresh folder per test, a clock that only
// moves when told, and a second connection to the database file that reads
// and writes behind the store's back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "json/json_text.hpp"
#include "offline_store/clock.hpp"
#include "offline_store/offline_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace tendral::offline_store::testing {

// 2030-01-02T03:04:05+00:00, moved only by advance().
class FixedClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return now_; }
  void advance(std::chrono::nanoseconds by) { now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(by); }

 private:
  std::chrono::system_clock::time_point now_{std::chrono::seconds(1893553445)};
};

inline constexpr const char* fixed_clock_text = "2030-01-02T03:04:05+00:00";

// A payload written as JSON text; the tests write only valid text.
inline json::JsonValue parse(const std::string& text) { return json::parse_json(text).value(); }

using test_support::TempFolder;

// A second connection to the database file, for setting up and reading rows.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      throw std::runtime_error("cannot open test connection");
    }
    sqlite3_busy_timeout(db_, 5000);
  }
  ~RawDatabase() { sqlite3_close_v2(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  sqlite3* get() const { return db_; }

  void execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message ? message : "";
      sqlite3_free(message);
      throw std::runtime_error("test SQL failed: " + text + " in " + sql);
    }
  }

  // The error text of a statement that must fail, or "" when it succeeds.
  std::string failure_of(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return "";
    std::string text = message ? message : "?";
    sqlite3_free(message);
    return text;
  }

  // The first column of the first row as text; nullopt for NULL or no row.
  std::optional<std::string> text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("test query failed: ") + sqlite3_errmsg(db_) + " in " + sql);
    }
    std::optional<std::string> value;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return value;
  }

  std::int64_t number(const std::string& sql) { return std::stoll(text(sql).value_or("-1")); }

 private:
  sqlite3* db_ = nullptr;
};

// A store opened on a fresh file, with the fixed clock.
class StoreTest : public ::testing::Test {
 protected:
  std::filesystem::path database_path() const { return folder_.path() / "data" / "offline-core.sqlite3"; }

  OfflineStore& store() {
    if (!store_) reopen();
    return *store_;
  }

  void reopen() {
    store_.reset();
    auto opened = OfflineStore::open(database_path(), clock_);
    if (!opened) throw std::runtime_error("open failed: " + opened.error());
    store_ = std::move(*opened);
  }

  RawDatabase& raw() {
    store();
    if (!raw_) raw_ = std::make_unique<RawDatabase>(database_path());
    return *raw_;
  }

  // Issues a grant for the scope that expires a day after the clock's time.
  OfflineSession grant(const std::string& tenant, const std::string& user, const std::string& login,
                       const std::string& secret = "secreto123",
                       const json::JsonValue& snapshot = json::JsonValue{{"sales", true}}) {
    auto granted = store().grant({tenant, user, login, secret, snapshot, "2030-01-03T03:04:05+00:00"});
    if (!granted) throw std::runtime_error("grant failed: " + granted.error());
    return *granted;
  }

  TempFolder folder_{"tendral-store"};
  FixedClock clock_;
  std::unique_ptr<OfflineStore> store_;
  std::unique_ptr<RawDatabase> raw_;
};

template <class T>
std::string error_of(const Result<T>& result) {
  return result ? std::string("<ok>") : result.error();
}

}  // namespace tendral::offline_store::testing
