#pragma once
// Cuts the power at the points of one recorded run and checks what the next
// start finds. A cut leaves what the disk holds (see PowerCutDisk), once
// with nothing of what was not synced and once with a random part of it;
// the folder left is then opened as the next start would: the database is
// sound, the store opens, and it holds everything that was acknowledged
// before the cut, byte for byte as its rows read, with the step in flight
// either whole or not at all. A cut at change k leaves what the first k - 1
// changes leave, whatever the process did afterwards, so one recorded run
// gives every cut.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fault_vfs.hpp"
#include "offline_store/clock.hpp"
#include "offline_store/random_source.hpp"
#include "power_cut_disk.hpp"

namespace tendral::offline_store::testing {

inline constexpr const char* power_cut_database_name = "offline-core.sqlite3";
// The state of a folder that holds no database yet.
inline constexpr const char* no_database = "(no database)\n";

// One recorded run: the database when recording began, each step with the
// length of the record when it answered and the database it left, and the
// record itself.
struct RecordedRun {
  struct Step {
    std::string name;
    std::size_t changes_before_answer = 0;
    // The database the step's answer stands for.
    std::string state;
    // A failed open is finished by the next one (see the disk-fault run): a
    // cut in the middle of an open may leave part of it for the next to complete.
    bool opens_store = false;
    // A step whose sync failed answers that it left nothing, but until it
    // answers its writes may still reach the disk whole: what they leave then.
    std::optional<std::string> state_if_written_whole{};
  };
  std::string start_state;
  std::vector<Step> steps;
  std::vector<FileChange> changes;
};

// Predictable bytes, so that an open after a cut draws the device id that
// the recorded open drew.
class CountingRandom final : public RandomSource {
 public:
  void fill(std::span<unsigned char> bytes) override {
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(next_++);
  }

 private:
  unsigned next_ = 1;
};

// The seed of the cuts that keep a random part (TENDRAL_POWER_CUT_SEED, or a
// fixed one); every failure names it with the cut's own.
std::uint64_t power_cut_seed();
int power_cuts_simulated();

// Replays the record over `disk` (the folder as recording began) and cuts
// the power at every point `cut_here` picks among those before a change and
// the one after the last.
void sweep_cuts(const std::string& run_name, PowerCutDisk& disk, const RecordedRun& run, const Clock& clock,
                const std::function<bool(std::size_t)>& cut_here);

}  // namespace tendral::offline_store::testing
