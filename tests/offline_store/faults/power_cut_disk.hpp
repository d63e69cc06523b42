#pragma once
// The files of one folder as a disk with a volatile write cache holds them,
// rebuilt from the changes the fault VFS recorded: each file as it was at
// its last successful sync, and the folder's entries as they were at the
// folder's last sync (a file created since may be missing, one deleted
// since may be back). A power cut at any point of the record leaves that,
// either with nothing of what was written since, or with a random part of
// it: any subset of the unsynced writes' 512-byte sectors and of the
// unsynced truncations, applied in their order, and any mix of the folder's
// unsynced entries (a disk keeps whole sectors, in any order, until a sync).
//
// The shared-memory index (-shm) is left out: the first connection after a
// restart rebuilds it from the log whatever the file holds.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fault_vfs.hpp"

namespace tendral::offline_store::testing {

class PowerCutDisk {
 public:
  // What is in `folder` now (which may not exist yet) counts as on the disk.
  explicit PowerCutDisk(const std::filesystem::path& folder);

  // Replays the next recorded change; those to files of other folders are ignored.
  void apply(const FileChange& change);

  // Writes into the empty folder `target` what a cut now leaves: the synced
  // state alone, or, given a seed, with a random part of the rest.
  void leave_cut(const std::filesystem::path& target, std::optional<std::uint64_t> random_part_seed) const;

  // Whether a cut now can keep more than the synced state.
  bool holds_unsynced() const;

  // The names of the files whose content the replay does not give, "" when
  // it gives every file of the folder as it is: the check of the record.
  std::string differences_from_folder() const;

 private:
  // One file's content (an inode): a name may come to stand for another.
  struct Version {
    std::string synced;
    std::vector<FileChange> unsynced;
  };
  struct Entry {
    std::shared_ptr<Version> on_disk;  // what the folder's entry on the disk holds (null: no entry)
    std::shared_ptr<Version> now;      // what it holds now (null: deleted)
  };

  void sync_folder();

  std::filesystem::path folder_;
  std::map<std::string, Entry> entries_;
};

}  // namespace tendral::offline_store::testing
