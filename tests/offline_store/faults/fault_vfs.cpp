#include "fault_vfs.hpp"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace tendral::offline_store::testing {
namespace {

// What the armed fault counts and when it fires. Tests run one store
// operation at a time, but SQLite may call from any thread, so atomics.
std::atomic<bool> armed{false};
std::atomic<DiskFault> armed_fault{DiskFault::write_io_error};
std::atomic<int> target_call{0};
std::atomic<int> calls_seen{0};
std::atomic<bool> has_fired{false};
// Where successful changes are recorded; null when nothing records.
std::atomic<std::vector<FileChange>*> recording{nullptr};
std::atomic<std::size_t> recorded_before_fault{0};

sqlite3_vfs* real_vfs = nullptr;

// Our file object: the io methods SQLite calls, followed in the same
// allocation by the real VFS's file object.
struct FaultFile {
  sqlite3_file base;
  // SQLite keeps the name of a database, log or journal file unchanged
  // until xClose; null for the other files, whose changes no cut keeps.
  const char* recorded_path;
  // The unix VFS syncs the folder once, at the first sync of a journal or
  // log that it opened with the create flag, so that the new file survives
  // a power cut; the record mirrors that.
  bool directory_sync_pending;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultFile* as_fault(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file); }
sqlite3_file* real_of(sqlite3_file* file) { return as_fault(file)->real(); }

// Whether this call of the given kind is to fail.
bool should_fail(bool is_write) {
  if (!armed.load()) return false;
  const DiskFault fault = armed_fault.load();
  const bool counts = is_write ? fault != DiskFault::sync_io_error : fault == DiskFault::sync_io_error;
  if (!counts) return false;
  const int call = ++calls_seen;
  const bool fails = call == target_call.load() || (fault == DiskFault::disk_full && call > target_call.load());
  if (fails && !has_fired.exchange(true)) {
    const std::vector<FileChange>* changes = recording.load();
    recorded_before_fault = changes ? changes->size() : 0;
  }
  return fails;
}

FileChange change_of(FileChange::Kind kind, std::int64_t offset = 0, std::string bytes = {},
                     bool directory_synced = false) {
  FileChange change;
  change.kind = kind;
  change.offset = offset;
  change.bytes = std::move(bytes);
  change.directory_synced = directory_synced;
  return change;
}

void record(FileChange change) {
  if (std::vector<FileChange>* changes = recording.load()) changes->push_back(std::move(change));
}

void record_for(sqlite3_file* file, FileChange change) {
  if (const char* path = as_fault(file)->recorded_path) {
    change.path = path;
    record(std::move(change));
  }
}

int fault_close(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xClose(real);
}
int fault_read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xRead(real, buffer, amount, offset);
}
int fault_write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (should_fail(true)) return armed_fault.load() == DiskFault::disk_full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  sqlite3_file* real = real_of(file);
  const int code = real->pMethods->xWrite(real, buffer, amount, offset);
  if (code == SQLITE_OK) {
    record_for(file, change_of(FileChange::Kind::write, offset,
                               std::string(static_cast<const char*>(buffer), static_cast<std::size_t>(amount))));
  }
  return code;
}
int fault_truncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_file* real = real_of(file);
  const int code = real->pMethods->xTruncate(real, size);
  if (code == SQLITE_OK) record_for(file, change_of(FileChange::Kind::truncate, size));
  return code;
}
int fault_sync(sqlite3_file* file, int flags) {
  if (should_fail(false)) return SQLITE_IOERR_FSYNC;
  sqlite3_file* real = real_of(file);
  const int code = real->pMethods->xSync(real, flags);
  if (code == SQLITE_OK) {
    FaultFile* fault_file = as_fault(file);
    record_for(file, change_of(FileChange::Kind::sync, 0, {}, fault_file->directory_sync_pending));
    fault_file->directory_sync_pending = false;
  }
  return code;
}
int fault_file_size(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xFileSize(real, size);
}
int fault_lock(sqlite3_file* file, int level) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xLock(real, level);
}
int fault_unlock(sqlite3_file* file, int level) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xUnlock(real, level);
}
int fault_check_reserved_lock(sqlite3_file* file, int* result) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xCheckReservedLock(real, result);
}
int fault_file_control(sqlite3_file* file, int op, void* argument) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xFileControl(real, op, argument);
}
int fault_sector_size(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xSectorSize(real);
}
int fault_device_characteristics(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xDeviceCharacteristics(real);
}
int fault_shm_map(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xShmMap(real, region, size, extend, memory);
}
int fault_shm_lock(sqlite3_file* file, int offset, int count, int flags) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xShmLock(real, offset, count, flags);
}
void fault_shm_barrier(sqlite3_file* file) {
  sqlite3_file* real = real_of(file);
  real->pMethods->xShmBarrier(real);
}
int fault_shm_unmap(sqlite3_file* file, int delete_flag) {
  sqlite3_file* real = real_of(file);
  return real->pMethods->xShmUnmap(real, delete_flag);
}
// Memory-mapped reads, which a file of an older method version lacks.
int fault_fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  sqlite3_file* real = real_of(file);
  if (real->pMethods->iVersion < 3) {
    *pages = nullptr;
    return SQLITE_OK;
  }
  return real->pMethods->xFetch(real, offset, amount, pages);
}
int fault_unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  sqlite3_file* real = real_of(file);
  if (real->pMethods->iVersion < 3) return SQLITE_OK;
  return real->pMethods->xUnfetch(real, offset, pages);
}

const sqlite3_io_methods fault_io_methods = {
    3,
    fault_close,
    fault_read,
    fault_write,
    fault_truncate,
    fault_sync,
    fault_file_size,
    fault_lock,
    fault_unlock,
    fault_check_reserved_lock,
    fault_file_control,
    fault_sector_size,
    fault_device_characteristics,
    fault_shm_map,
    fault_shm_lock,
    fault_shm_barrier,
    fault_shm_unmap,
    fault_fetch,
    fault_unfetch,
};

int fault_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  FaultFile* fault_file = as_fault(file);
  sqlite3_file* real = fault_file->real();
  const int code = real_vfs->xOpen(real_vfs, name, real, flags, out_flags);
  // SQLite calls xClose only on a file whose methods are set.
  fault_file->base.pMethods = real->pMethods ? &fault_io_methods : nullptr;
  constexpr int journals = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
  const bool kept_by_a_cut = name != nullptr && (flags & (SQLITE_OPEN_MAIN_DB | journals)) != 0;
  fault_file->recorded_path = kept_by_a_cut ? name : nullptr;
  fault_file->directory_sync_pending = (flags & SQLITE_OPEN_CREATE) != 0 && (flags & journals) != 0;
  if (code == SQLITE_OK) record_for(file, change_of(FileChange::Kind::opened));
  return code;
}

int fault_delete(sqlite3_vfs*, const char* name, int sync_directory) {
  const int code = real_vfs->xDelete(real_vfs, name, sync_directory);
  if (code == SQLITE_OK) {
    FileChange change = change_of(FileChange::Kind::remove, 0, {}, (sync_directory & 1) != 0);
    change.path = name;
    record(std::move(change));
  }
  return code;
}

// Everything but the file objects is the default VFS's own: its functions
// get our VFS object, which carries the default one's app data unchanged.
sqlite3_vfs fault_vfs;

}  // namespace

const char* disk_fault_name(DiskFault fault) {
  switch (fault) {
    case DiskFault::write_io_error:
      return "write I/O error";
    case DiskFault::sync_io_error:
      return "sync I/O error";
    case DiskFault::disk_full:
      return "disk full";
  }
  return "?";
}

FaultVfs::FaultVfs() : name_("tendral-disk-faults") {
  real_vfs = sqlite3_vfs_find(nullptr);
  if (real_vfs == nullptr) throw std::runtime_error("SQLite has no default VFS");
  fault_vfs = *real_vfs;
  fault_vfs.pNext = nullptr;
  fault_vfs.zName = name_.c_str();
  fault_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + real_vfs->szOsFile;
  fault_vfs.xOpen = fault_open;
  fault_vfs.xDelete = fault_delete;
  if (sqlite3_vfs_register(&fault_vfs, 0) != SQLITE_OK) throw std::runtime_error("cannot register the fault VFS");
}

FaultVfs& FaultVfs::instance() {
  static FaultVfs vfs;
  return vfs;
}

void FaultVfs::arm(DiskFault fault, int k) {
  armed_fault = fault;
  target_call = k;
  calls_seen = 0;
  has_fired = false;
  armed = true;
}

void FaultVfs::disarm() { armed = false; }

bool FaultVfs::fired() const { return has_fired.load(); }

void FaultVfs::record_changes(std::vector<FileChange>* changes) { recording = changes; }

void FaultVfs::stop_recording() { recording = nullptr; }

std::size_t FaultVfs::changes_before_fault() const { return recorded_before_fault.load(); }

}  // namespace tendral::offline_store::testing
