// The power goes while the store writes. A killed process leaves what it
// wrote in the operating system's cache; a power cut leaves only what the
// disk holds: each file as of its last sync, perhaps with part of what came
// after. The fault VFS records every change a run makes to the files, and
// the sweep cuts the power before each of them and after the last (see
// power_cut_sweep.hpp for what every cut must leave).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "fault_vfs.hpp"
#include "power_cut_disk.hpp"
#include "power_cut_sweep.hpp"
#include "store_fixture.hpp"
#include "store_writes.hpp"

namespace tendral::offline_store::testing {
namespace {

namespace fs = std::filesystem;

// Printed once at the start and the end of the run, for the CI log.
class CutCountReport : public ::testing::Environment {
 public:
  void SetUp() override { std::cout << "power cut seed: " << power_cut_seed() << std::endl; }
  void TearDown() override { std::cout << "power cuts simulated: " << power_cuts_simulated() << std::endl; }
};
const auto* const report = ::testing::AddGlobalTestEnvironment(new CutCountReport);

// Every store operation that writes, cut at every point.
class PowerCuts : public ::testing::TestWithParam<StoreWrite> {
 protected:
  // More pending sales than the store's largest claim, so that a claim
  // leaves some pending and a logout requeues a full batch.
  static void SetUpTestSuite() {
    FaultVfs::instance();
    base_folder_ = new TempFolder;
    build_base_database(base_file(), 150);
  }
  static void TearDownTestSuite() {
    delete base_folder_;
    base_folder_ = nullptr;
  }
  static fs::path base_file() { return base_folder_->path() / power_cut_database_name; }

  FixedClock clock_;
  CountingRandom random_;

  static TempFolder* base_folder_;
};

TempFolder* PowerCuts::base_folder_ = nullptr;

TEST_P(PowerCuts, WhatWasAcknowledgedSurvivesEveryCut) {
  const StoreWrite& write = GetParam();
  PreparedStore run(base_file(), write, clock_, random_);
  RecordedRun recorded{dump(*run.raw), {}, {}};
  PowerCutDisk disk(run.folder.path());
  {
    RecordingChanges recording(recorded.changes);
    const Status outcome = write.operation(*run.store);
    ASSERT_TRUE(outcome) << outcome.error();
  }
  recorded.steps.push_back({write.name, recorded.changes.size(), dump(*run.raw)});
  ASSERT_TRUE(recorded.steps.back().state != recorded.start_state) << "the operation changed nothing";

  sweep_cuts(write.name, disk, recorded, clock_, [](std::size_t) { return true; });
}

// A sync that fails leaves the log holding the commit's frames whole, which
// the first open after a cut would replay; the store drops them before it
// answers. Once it has answered, no cut may bring the change back.
TEST_P(PowerCuts, AChangeWhoseSyncFailedStaysUndoneOnceAnswered) {
  const StoreWrite& write = GetParam();
  std::string written_whole;
  {
    PreparedStore clean(base_file(), write, clock_, random_);
    ASSERT_TRUE(write.operation(*clean.store));
    written_whole = dump(*clean.raw);
  }
  for (int k = 1;; ++k) {
    ASSERT_LT(k, 50) << "the fault never stopped firing";
    PreparedStore run(base_file(), write, clock_, random_);
    RecordedRun recorded{dump(*run.raw), {}, {}};
    PowerCutDisk disk(run.folder.path());
    bool fired = false;
    std::size_t failed_sync_at = 0;
    {
      RecordingChanges recording(recorded.changes);
      FaultVfs::instance().arm(DiskFault::sync_io_error, k);
      const Status outcome = write.operation(*run.store);
      fired = FaultVfs::instance().fired();
      failed_sync_at = FaultVfs::instance().changes_before_fault();
      FaultVfs::instance().disarm();
      if (fired) {
        ASSERT_FALSE(outcome) << "the operation reported success over a failed sync";
      }
    }
    if (!fired) break;
    const std::string name = write.name + ", sync " + std::to_string(k) + " failing";
    recorded.steps.push_back({name, recorded.changes.size(), dump(*run.raw), false, written_whole});
    // The cuts before the failed sync are those of the sweep without a fault.
    sweep_cuts(name, disk, recorded, clock_, [&](std::size_t at) { return at >= failed_sync_at; });
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, PowerCuts, ::testing::ValuesIn(store_writes()),
                         [](const auto& info) { return info.param.name; });

// From the first start in an empty folder (the store creates the folder
// and the file, SQLite the log) through a day past the store's limits: more
// sales than one claim takes, a pull of the largest batch, a log grown past
// SQLite's automatic checkpoint (the main file written, the log begun again
// from its start), and a restart (closing checkpoints and deletes the log,
// without syncing the folder; the next open creates it again). Every answer
// is followed by a cut, and a seeded sample of the other points gets one.
class PowerCutDay : public ::testing::Test {
 protected:
  fs::path folder() const { return root_.path() / "data"; }
  fs::path database() const { return folder() / power_cut_database_name; }

  // Runs one step on the recording store and notes its answer.
  void step(const std::string& name, const std::function<Status()>& action, bool opens_store = false) {
    const Status outcome = action();
    if (!outcome) throw std::runtime_error(name + " failed: " + outcome.error());
    RawDatabase raw(database());
    recorded_.steps.push_back({name, recorded_.changes.size(), dump(raw), opens_store});
  }

  Status open_store() {
    auto opened = OfflineStore::open_on_vfs(database(), clock_, random_, FaultVfs::instance().name());
    if (!opened) return error(opened.error());
    store_ = std::move(*opened);
    return {};
  }

  Status enqueue(int n) {
    // One sale in twenty-five is large, so that transactions span many pages of the log.
    const std::size_t note_size = n % 25 == 0 ? 60000 : 200;
    const json::JsonValue payload{{"n", n}, {"totalCop", n * 1000}, {"note", std::string(note_size, 'a' + n % 26)}};
    return as_status(store_->enqueue({sale_operation_id(n), OperationKind::SaleCreate, "sale:" + std::to_string(n),
                                      static_cast<std::uint64_t>(n), std::nullopt, payload}));
  }

  std::size_t main_file_writes(std::size_t from, std::size_t to) const {
    std::size_t writes = 0;
    for (std::size_t at = from; at < to; ++at) {
      const FileChange& change = recorded_.changes[at];
      if (change.kind == FileChange::Kind::write && fs::path(change.path).filename() == power_cut_database_name) {
        ++writes;
      }
    }
    return writes;
  }

  TempFolder root_{"tendral-power-cut-day"};
  FixedClock clock_;
  CountingRandom random_;
  std::unique_ptr<OfflineStore> store_;
  RecordedRun recorded_{no_database, {}, {}};
};

TEST_F(PowerCutDay, FirstStartAndADayPastTheLimits) {
  PowerCutDisk disk(folder());
  constexpr int sales = 120;
  std::size_t before_restart = 0;
  {
    RecordingChanges recording(recorded_.changes);
    step("first open", [&] { return open_store(); }, true);
    step("grant", [&] {
      return as_status(store_->grant(
          {"t1", "u1", "ana", "secreto123", parse(R"({"sales":true})"), "2030-01-03T03:04:05+00:00"}));
    });
    for (int n = 1; n <= sales; ++n) step("enqueue " + std::to_string(n), [&] { return enqueue(n); });
    step("claim", [&] { return as_status(store_->claim(100)); });
    for (int n = 1; n <= 20; ++n) {
      step("accept " + std::to_string(n), [&] {
        return store_->accept(
            {sale_operation_id(n), AcceptedPushStatus::Applied, static_cast<std::uint64_t>(n), std::nullopt});
      });
    }
    for (int n = 21; n <= 29; ++n) {
      step("retry " + std::to_string(n), [&] { return store_->retry({sale_operation_id(n), "network timeout"}); });
    }
    step("conflict", [&] { return store_->conflict({sale_operation_id(30), "stock changed", std::nullopt}); });
    step("apply pull", [&] {
      PullBatch batch{40, {}};
      for (int n = 0; n < 1000; ++n) {
        batch.events.push_back({OperationKind::InventoryMovement, "item:" + std::to_string(n),
                                json::JsonValue{{"stock", n}}, static_cast<std::uint64_t>(n + 1)});
      }
      return store_->apply_pull(batch);
    });
    step("cache put", [&] {
      json::JsonValue::array_t items;
      for (int n = 0; n < 2000; ++n) {
        items.push_back(json::JsonValue{{"sku", n}, {"name", "producto " + std::to_string(n)}});
      }
      return store_->cache_put({"products", json::JsonValue{{"items", items}}}, ExpectedScope{"t1", "u1"});
    });
    before_restart = recorded_.changes.size();
    step("restart", [&] {
      store_.reset();
      return open_store();
    }, true);
    step("resume", [&] { return as_status(store_->resume({"ana", "secreto123"})); });
    for (int n = sales + 1; n <= sales + 5; ++n) step("enqueue " + std::to_string(n), [&] { return enqueue(n); });
    step("claim again", [&] { return as_status(store_->claim(100)); });
    step("logout", [&] { return store_->logout(true, ExpectedScope{"t1", "u1"}); });
  }
  ASSERT_GT(main_file_writes(recorded_.steps[0].changes_before_answer, before_restart), 0u)
      << "the day never reached an automatic checkpoint";

  std::vector<bool> answer(recorded_.changes.size() + 1, false);
  for (const auto& done : recorded_.steps) answer[done.changes_before_answer] = true;
  // About 150 sampled cuts besides the answers, whatever the day's length.
  std::mt19937_64 sample(power_cut_seed());
  std::bernoulli_distribution sampled(std::min(1.0, 150.0 / static_cast<double>(recorded_.changes.size())));
  sweep_cuts("day", disk, recorded_, clock_, [&](std::size_t at) { return answer[at] || sampled(sample); });
}

}  // namespace
}  // namespace tendral::offline_store::testing
