#pragma once
// A SQLite VFS for tests that wraps the default (unix) one and fails the
// k-th write or sync after it is armed, the way a dying disk or a full one
// would, and records, when asked, every change that reaches the files, for
// the power-cut tests to replay. Registered under its own name and never as
// the default, so only a connection that names it goes through it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tendral::offline_store::testing {

enum class DiskFault {
  write_io_error,  // the k-th xWrite answers SQLITE_IOERR_WRITE, later ones succeed
  sync_io_error,   // the k-th xSync answers SQLITE_IOERR_FSYNC, later ones succeed
  disk_full,       // the k-th xWrite and every later one answer SQLITE_FULL until disarmed
};

const char* disk_fault_name(DiskFault fault);

// One call that changed a database, log or journal file, as it succeeded.
struct FileChange {
  enum class Kind {
    opened,    // the file was opened (created when it did not exist)
    write,     // `bytes` written at `offset`
    truncate,  // the file cut or extended to `offset` bytes
    sync,      // the file's data on the disk; with `directory_synced`, its folder's entries too
    remove,    // the file deleted; with `directory_synced`, the deletion on the disk too
  };
  Kind kind{};
  std::string path;  // the full name SQLite gives the file
  std::int64_t offset = 0;
  std::string bytes;
  bool directory_synced = false;
};

class FaultVfs {
 public:
  // The one instance, registered with SQLite on first use.
  static FaultVfs& instance();

  const std::string& name() const { return name_; }

  // Counts the calls of the fault's kind from zero and fails the k-th (k from 1).
  void arm(DiskFault fault, int k);
  void disarm();
  // Whether a call has been failed since the last arm.
  bool fired() const;

  // Appends every later successful change to `changes` until stopped.
  void record_changes(std::vector<FileChange>* changes);
  void stop_recording();
  // How many changes the record held when the armed fault fired.
  std::size_t changes_before_fault() const;

 private:
  FaultVfs();
  std::string name_;
};

// Records into `changes` for its own lifetime, so that a failing test
// leaves no recording behind.
class RecordingChanges {
 public:
  explicit RecordingChanges(std::vector<FileChange>& changes) { FaultVfs::instance().record_changes(&changes); }
  ~RecordingChanges() { FaultVfs::instance().stop_recording(); }
  RecordingChanges(const RecordingChanges&) = delete;
  RecordingChanges& operator=(const RecordingChanges&) = delete;
};

}  // namespace tendral::offline_store::testing
