#include "offline_store/background_checkpoints.hpp"

#include <sqlite3.h>

namespace tendral::offline_store {

Result<std::unique_ptr<BackgroundCheckpoints>> BackgroundCheckpoints::start(const std::string& database_path,
                                                                            sqlite3* store_connection) {
  auto connection = sqlite::open_connection(database_path);
  if (!connection) return std::move(connection).take_error();
  // A connection opens the log only once it has read the file; until then
  // a checkpoint on it does nothing.
  if (auto read = sqlite::execute_batch(connection->get(), "SELECT count(*) FROM sqlite_schema"); !read) {
    return std::move(read).take_error();
  }
  return std::unique_ptr<BackgroundCheckpoints>(new BackgroundCheckpoints(std::move(*connection), store_connection));
}

BackgroundCheckpoints::BackgroundCheckpoints(sqlite::Connection connection, sqlite3* store_connection)
    : connection_(std::move(connection)), store_connection_(store_connection) {
  // A commit hook of our own replaces SQLite's automatic checkpoint, which
  // would otherwise run inside the commit that fills the log.
  sqlite3_wal_hook(store_connection_, &BackgroundCheckpoints::after_commit, this);
  thread_ = std::thread([this] { run(); });
}

BackgroundCheckpoints::~BackgroundCheckpoints() {
  sqlite3_wal_hook(store_connection_, nullptr, nullptr);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

int BackgroundCheckpoints::after_commit(void* self, sqlite3* db, const char* schema, int log_pages) {
  if (log_pages < log_pages_before_checkpoint) return SQLITE_OK;
  if (log_pages >= log_pages_checkpointed_in_commit) {
    sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
  }
  auto* checkpoints = static_cast<BackgroundCheckpoints*>(self);
  {
    std::lock_guard lock(checkpoints->mutex_);
    checkpoints->due_ = true;
  }
  checkpoints->wake_.notify_one();
  return SQLITE_OK;
}

void BackgroundCheckpoints::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return due_ || stopping_; });
    if (stopping_) return;
    due_ = false;
    lock.unlock();
    // Passive: it copies what no reader still needs and never blocks the
    // store's writer. A failure leaves the log as it is for the next try.
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

}  // namespace tendral::offline_store
