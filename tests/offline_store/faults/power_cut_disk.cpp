/*
 * Replays recorded file changes into an in-memory model of one folder and writes out what a power
 * cut would leave of it. Each name has two pointers to a content version, one for the folder's
 * entry on the disk and one for the present. A file sync folds a version's pending changes into
 * its synced bytes; a folder sync makes the two pointers agree. Changes must come in recorded
 * order, starting from the folder as it was when the model was built.
 */
#include "power_cut_disk.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string_view>

namespace tendral::offline_store::testing {
namespace {

namespace fs = std::filesystem;

// The unit a disk writes whole: a cut keeps or loses each one of an unsynced write.
constexpr std::int64_t sector_bytes = 512;

bool is_shared_memory(const std::string& name) { return name.ends_with("-shm"); }

std::string read_whole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_whole(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Fills a gap with zeros, as a file system does: 4 bytes at offset 10 of a 6-byte file give 14
// bytes, with 6 to 9 zero.
void write_at(std::string& content, std::int64_t offset, std::string_view bytes) {
  const auto start = static_cast<std::size_t>(offset);
  if (content.size() < start + bytes.size()) content.resize(start + bytes.size(), '\0');
  std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(start));
}

// Takes only writes and truncations, since apply() deals with the other kinds before it queues a
// change. For a truncation, `offset` is the new size.
void apply_whole(std::string& content, const FileChange& change) {
  if (change.kind == FileChange::Kind::write) {
    write_at(content, change.offset, change.bytes);
  } else {
    content.resize(static_cast<std::size_t>(change.offset), '\0');
  }
}

// Each sector of a write, and a truncation, reaches the disk when `keep` says so.
template <class Keep>
void apply_part(std::string& content, const FileChange& change, Keep& keep) {
  if (change.kind != FileChange::Kind::write) {
    if (keep()) apply_whole(content, change);
    return;
  }
  const std::int64_t end = change.offset + static_cast<std::int64_t>(change.bytes.size());
  // Pieces end at sector boundaries of the file, not of the write: 1000 bytes at offset 300 split
  // into 300-511, 512-1023 and 1024-1299, each with its own draw.
  for (std::int64_t start = change.offset; start < end;) {
    const std::int64_t sector_end = std::min(end, (start / sector_bytes + 1) * sector_bytes);
    if (keep()) {
      const auto from = static_cast<std::size_t>(start - change.offset);
      const auto length = static_cast<std::size_t>(sector_end - start);
      write_at(content, start, std::string_view(change.bytes).substr(from, length));
    }
    start = sector_end;
  }
}

std::string content_now(const std::string& synced, const std::vector<FileChange>& unsynced) {
  std::string content = synced;
  for (const FileChange& change : unsynced) apply_whole(content, change);
  return content;
}

}  // namespace

PowerCutDisk::PowerCutDisk(const fs::path& folder) : folder_(fs::weakly_canonical(folder)) {
  if (!fs::is_directory(folder_)) return;
  for (const auto& item : fs::directory_iterator(folder_)) {
    const std::string name = item.path().filename().string();
    if (!item.is_regular_file() || is_shared_memory(name)) continue;
    auto version = std::make_shared<Version>(Version{read_whole(item.path()), {}});
    // Both pointers share one version, so a later sync of the file also updates what its disk
    // entry holds, without a folder sync.
    entries_[name] = Entry{version, version};
  }
}

void PowerCutDisk::apply(const FileChange& change) {
  const fs::path path(change.path);
  // Paths are compared as text, so a recorded path must have the same canonical form as `folder_`.
  if (path.parent_path() != folder_) return;
  Entry& entry = entries_[path.filename().string()];
  if (change.kind == FileChange::Kind::opened) {
    // A file that was missing (or that the store created empty just before).
    if (!entry.now) entry.now = std::make_shared<Version>();
    return;
  }
  if (change.kind == FileChange::Kind::remove) {
    // The old version lives on through `on_disk`, so until the folder is synced a cut can bring
    // the file back. Opening the name again starts a separate version.
    entry.now = nullptr;
    if (change.directory_synced) sync_folder();
    return;
  }
  if (!entry.now) throw std::logic_error("a recorded change to a file never opened: " + change.path);
  if (change.kind == FileChange::Kind::sync) {
    entry.now->synced = content_now(entry.now->synced, entry.now->unsynced);
    entry.now->unsynced.clear();
    if (change.directory_synced) sync_folder();
    return;
  }
  entry.now->unsynced.push_back(change);
}

void PowerCutDisk::sync_folder() {
  // Covers every name, not just the synced file's. A deleted name stays in the map with both
  // pointers null.
  for (auto& [name, entry] : entries_) entry.on_disk = entry.now;
}

void PowerCutDisk::leave_cut(const fs::path& target, std::optional<std::uint64_t> random_part_seed) const {
  // Each cut keeps every unsynced piece with a chance of its own, so that
  // some cuts keep nearly all of them and some nearly none.
  std::mt19937_64 random(random_part_seed.value_or(0));
  std::bernoulli_distribution kept(std::uniform_real_distribution<double>(0.0, 1.0)(random));
  auto keep = [&] { return random_part_seed && kept(random); };
  for (const auto& [name, entry] : entries_) {
    const Version* version = entry.on_disk.get();
    // One draw settles a creation, deletion or replacement as a whole. A kept deletion gives null,
    // and the file is not written.
    if (entry.now != entry.on_disk && keep()) version = entry.now.get();
    if (!version) continue;
    std::string content = version->synced;
    if (random_part_seed) {
      for (const FileChange& change : version->unsynced) apply_part(content, change, keep);
    }
    write_whole(target / name, content);
  }
}

bool PowerCutDisk::holds_unsynced() const {
  for (const auto& [name, entry] : entries_) {
    // Looking at `now` alone is enough for pending writes, because differing pointers have already
    // answered true.
    if (entry.on_disk != entry.now || (entry.now && !entry.now->unsynced.empty())) return true;
  }
  return false;
}

std::string PowerCutDisk::differences_from_folder() const {
  std::string differences;
  for (const auto& [name, entry] : entries_) {
    const fs::path file = folder_ / name;
    // Pending writes count here, since the running system sees them before any sync.
    const bool matches =
        entry.now ? fs::exists(file) && read_whole(file) == content_now(entry.now->synced, entry.now->unsynced)
                  : !fs::exists(file);
    if (!matches) differences += name + " ";
  }
  if (fs::is_directory(folder_)) {
    for (const auto& item : fs::directory_iterator(folder_)) {
      const std::string name = item.path().filename().string();
      if (!is_shared_memory(name) && !entries_.contains(name)) differences += name + " (never recorded) ";
    }
  }
  return differences;
}

}  // namespace tendral::offline_store::testing
