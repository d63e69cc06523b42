#pragma once
// Copies the write-ahead log back into the database file from a second
// connection on a thread of its own, so that no commit waits for a
// checkpoint: the log is checkpointed once it passes a size, while the
// store's connection goes on committing to it.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/result.hpp"
#include "offline_store/sqlite_access.hpp"

namespace tendral::offline_store {

class BackgroundCheckpoints {
 public:
  // Pages in the log after a commit from which a checkpoint is started; the
  // size SQLite's own automatic checkpoint uses.
  static constexpr int log_pages_before_checkpoint = 1000;
  // A burst of commits can outrun the thread: the log is only restarted once
  // a checkpoint has caught up with it between two commits. Past this size
  // the committing connection checkpoints itself, as SQLite would, so the
  // log stays bounded however fast the writes come.
  static constexpr int log_pages_checkpointed_in_commit = 10 * log_pages_before_checkpoint;

  // Opens the second connection on `database_path` and watches the commits of `store_connection`.
  static Result<std::unique_ptr<BackgroundCheckpoints>> start(const std::string& database_path,
                                                              sqlite3* store_connection);
  BackgroundCheckpoints(const BackgroundCheckpoints&) = delete;
  BackgroundCheckpoints& operator=(const BackgroundCheckpoints&) = delete;
  // Stops the thread; a checkpoint under way is finished first.
  ~BackgroundCheckpoints();

 private:
  BackgroundCheckpoints(sqlite::Connection connection, sqlite3* store_connection);
  static int after_commit(void* self, sqlite3* db, const char* schema, int log_pages);
  void run();

  sqlite::Connection connection_;
  sqlite3* store_connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tendral::offline_store
