#pragma once
// A SQLite VFS for tests that wraps the default (unix) one and fails the
// k-th write or sync after it is armed, the way a dying disk or a full one
// would. Registered under its own name and never as the default, so only a
// connection that names it goes through it.

#include <string>

namespace tendral::offline_store::testing {

enum class DiskFault {
  write_io_error,  // the k-th xWrite answers SQLITE_IOERR_WRITE, later ones succeed
  sync_io_error,   // the k-th xSync answers SQLITE_IOERR_FSYNC, later ones succeed
  disk_full,       // the k-th xWrite and every later one answer SQLITE_FULL until disarmed
};

const char* disk_fault_name(DiskFault fault);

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

 private:
  FaultVfs();
  std::string name_;
};

}  // namespace tendral::offline_store::testing
