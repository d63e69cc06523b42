/*
 * Walks one recorded run change by change, cuts the power at the chosen points and checks what
 * each cut leaves. Each cut is written to a temporary folder, where the rows are read before the
 * store opens it and soundness is checked again afterwards. The rows must match the last
 * acknowledged state or one that the step in flight may leave; failing that, only an interrupted
 * open can pass, if the next open completes it. The disk model must start as the folder was when
 * recording began, because the sweep applies the record from its first change.
 */
#include "power_cut_sweep.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "offline_store/offline_store.hpp"
#include "store_fixture.hpp"
#include "store_writes.hpp"

namespace tendral::offline_store::testing {
namespace {

namespace fs = std::filesystem;

// Runs on across sweeps; each sweep subtracts its starting value to report its own cuts.
int total_cuts = 0;

// The database's rows, or no_database; a sound database when it has rows.
std::string checked_state_of(const fs::path& database) {
  if (!fs::exists(database)) return no_database;
  RawDatabase raw(database);
  // The store's open that follows reads the log again; a checkpoint here would only cost a sync.
  sqlite3_db_config(raw.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A cut can leave the file without its first transaction. An empty schema then compares equal to
  // the state before any database existed.
  if (raw.number("SELECT COUNT(*) FROM sqlite_schema") == 0) return no_database;
  expect_sound_database(raw);
  return dump(raw);
}

// The first line where two states part, for a readable failure.
std::string first_difference(const std::string& found, const std::string& expected) {
  std::istringstream found_lines(found), expected_lines(expected);
  std::string found_line, expected_line;
  while (true) {
    const bool more_found = static_cast<bool>(std::getline(found_lines, found_line));
    const bool more_expected = static_cast<bool>(std::getline(expected_lines, expected_line));
    if (!more_found && !more_expected) return "none";
    // A side that ends early counts as a difference and shows as <end>; "none" means both ended
    // together.
    if (!more_found || !more_expected || found_line != expected_line) {
      return "found \"" + (more_found ? found_line.substr(0, 300) : "<end>") + "\", expected \"" +
             (more_expected ? expected_line.substr(0, 300) : "<end>") + "\"";
    }
  }
}

std::string describe(const FileChange& change) {
  const std::string file = fs::path(change.path).filename().string();
  switch (change.kind) {
    case FileChange::Kind::write:
      return "write of " + std::to_string(change.bytes.size()) + " bytes at " + std::to_string(change.offset) + " in " +
             file;
    case FileChange::Kind::truncate:
      return "truncation of " + file + " to " + std::to_string(change.offset);
    case FileChange::Kind::sync:
      return std::string("sync of ") + file + (change.directory_synced ? " and its folder" : "");
    case FileChange::Kind::remove:
      return "deletion of " + file;
    case FileChange::Kind::opened:
      break;
  }
  return "opening of " + file;
}

// Opening a file changes nothing on the disk: a cut before it is the cut after the change before.
bool is_cut_point(const std::vector<FileChange>& changes, std::size_t at) {
  // `at` is the number of changes already applied, so changes[at] is the next one. For open,
  // write, sync the points are 1, 2 and 3; the size test comes first because changes[3] does not
  // exist.
  return at == changes.size() || changes[at].kind != FileChange::Kind::opened;
}

// The seed of one cut: the run's seed, the run's name (FNV-1a) and the point.
std::uint64_t cut_seed(const std::string& run_name, std::size_t at) {
  // Depends on nothing drawn for other cuts, so a cut keeps its seed whichever points `cut_here`
  // picks.
  std::uint64_t seed = 14695981039346656037ULL;
  for (unsigned char c : run_name) seed = (seed ^ c) * 1099511628211ULL;
  return std::mt19937_64(seed ^ power_cut_seed() ^ (0x9e3779b97f4a7c15ULL * (at + 1)))();
}

// What the next start finds after one cut, checked against the record.
void check_cut(const PowerCutDisk& disk, const RecordedRun& run, std::size_t at, std::optional<std::uint64_t> seed,
               const Clock& clock) {
  TempFolder cut("tendral-power-cut");
  disk.leave_cut(cut.path(), seed);
  const fs::path database = cut.path() / power_cut_database_name;
  ++total_cuts;

  // Counts the steps answered by this point. With answers after 3, 7 and 12 changes, a cut at 7
  // gives 2: steps[1].state is acknowledged and steps[2] is in flight.
  std::size_t answered = 0;
  while (answered < run.steps.size() && run.steps[answered].changes_before_answer <= at) ++answered;
  const std::string& acknowledged = answered == 0 ? run.start_state : run.steps[answered - 1].state;
  const RecordedRun::Step* in_flight = answered < run.steps.size() ? &run.steps[answered] : nullptr;

  // Read before the store opens, since that open may complete unfinished work and hide what the
  // cut left.
  const std::string found = checked_state_of(database);
  // An unset `state_if_written_whole` equals no string, so it allows a further state only for
  // steps that set it.
  const bool whole_or_not_at_all =
      found == acknowledged ||
      (in_flight != nullptr && (found == in_flight->state || found == in_flight->state_if_written_whole));

  CountingRandom random;
  auto reopened = OfflineStore::open(database, clock, random);
  ASSERT_TRUE(reopened) << "the store does not open after the cut: " << reopened.error();
  reopened->reset();
  RawDatabase raw(database);
  expect_sound_database(raw);
  // Returns only here because the store must open and be sound even when the rows already matched.
  if (whole_or_not_at_all) return;
  // A partly done open is accepted only if this open reaches exactly the recorded state, which
  // needs the same random bytes as the recorded one.
  if (in_flight != nullptr && in_flight->opens_store) {
    const std::string completed = dump(raw);
    EXPECT_EQ(completed, in_flight->state)
        << "the next open did not finish the open the cut stopped: " << first_difference(completed, in_flight->state);
    return;
  }
  ADD_FAILURE() << "the cut changed what was acknowledged"
                << (in_flight ? " or left part of \"" + in_flight->name + "\"" : "") << ": "
                << first_difference(found, in_flight ? in_flight->state : acknowledged);
}

}  // namespace

std::uint64_t power_cut_seed() {
  const char* text = std::getenv("TENDRAL_POWER_CUT_SEED");
  // An unset or empty variable gives the fixed seed; text that does not begin with a number gives
  // 0.
  return text && *text ? std::strtoull(text, nullptr, 10) : 20240611;
}

int power_cuts_simulated() { return total_cuts; }

void sweep_cuts(const std::string& run_name, PowerCutDisk& disk, const RecordedRun& run, const Clock& clock,
                const std::function<bool(std::size_t)>& cut_here) {
  const int cuts_before = total_cuts;
  for (std::size_t at = 0; at <= run.changes.size(); ++at) {
    // Comes before the skip below, so that points passed over still move the disk on.
    if (at > 0) disk.apply(run.changes[at - 1]);
    if (!is_cut_point(run.changes, at) || !cut_here(at)) continue;
    const std::string where = at == run.changes.size()
                                  ? "after the last change"
                                  : "before change " + std::to_string(at + 1) + " of " +
                                        std::to_string(run.changes.size()) + " (" + describe(run.changes[at]) + ")";
    {
      // The enclosing braces end this trace before the second cut, whose failures would otherwise
      // carry both descriptions.
      SCOPED_TRACE("power cut " + where + ", the unsynced writes dropped");
      check_cut(disk, run, at, std::nullopt, clock);
    }
    // With nothing unsynced, a seeded cut would leave the same files as the one above.
    if (disk.holds_unsynced()) {
      const std::uint64_t seed = cut_seed(run_name, at);
      SCOPED_TRACE("power cut " + where + ", a random part of the unsynced writes kept (cut seed " +
                   std::to_string(seed) + ", TENDRAL_POWER_CUT_SEED=" + std::to_string(power_cut_seed()) + ")");
      check_cut(disk, run, at, seed, clock);
    }
    // One failing cut tells the story; the ones after it would repeat it.
    if (::testing::Test::HasFailure()) return;
  }
  // Needs the recorded folder to be still as the last change left it, because the replay is
  // compared with the real files.
  EXPECT_EQ(disk.differences_from_folder(), "") << "the replayed record does not give the files as they are";
  std::cout << "power cuts simulated: " << total_cuts - cuts_before << " (" << run_name << ")" << std::endl;
}

}  // namespace tendral::offline_store::testing
