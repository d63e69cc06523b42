// Figures of the offline store on a database on disk with its real
// settings (write-ahead log, synchronous FULL), next to the raw floor of
// this machine: one 1 KiB write plus fdatasync in the same folder.
//
//   offline_store_bench [--store-folder=<folder on the disk to measure>] [benchmark flags]
//
// Every figure is a real time per call; p50_ms and p99_ms are taken over
// the calls of the run. The enqueue runs also take one floor sample before
// each call (floor_p50_ms, floor_p99_ms): on a shared machine the disk's
// latency drifts within seconds, and only a floor measured alongside is a
// fair yardstick for the enqueue's own sync.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "history_seeding.hpp"
#include "offline_store/canonical/canonical_json.hpp"
#include "offline_store/canonical/payload_hash.hpp"
#include "offline_store/offline_store.hpp"
#include "raw_enqueue.hpp"
#include "tests/support/rfc3339_text.hpp"
#include "tests/support/temp_folder.hpp"

namespace tendral::offline_store::bench {
namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path store_root = std::filesystem::current_path();

// A fresh folder for one benchmark, removed when it ends.
struct BenchFolder : test_support::TempFolder {
  BenchFolder() : TempFolder("offline-store-bench", store_root) {}
};

// Collects the time of each timed call and reports its percentiles.
class Samples {
 public:
  template <class Call>
  void time(benchmark::State& state, Call&& call) {
    const auto start = Clock::now();
    call();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    milliseconds_.push_back(seconds * 1000.0);
  }
  // Times a call that is not part of the benchmark's own figure.
  template <class Call>
  void time_aside(Call&& call) {
    const auto start = Clock::now();
    call();
    milliseconds_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  void report(benchmark::State& state, const std::string& prefix = "") {
    if (milliseconds_.empty()) return;
    std::sort(milliseconds_.begin(), milliseconds_.end());
    state.counters[prefix + "p50_ms"] = at(0.50);
    state.counters[prefix + "p99_ms"] = at(0.99);
    if (prefix.empty()) state.counters["max_ms"] = milliseconds_.back();
  }
  // After report: the quantile q of the sorted times.
  double at(double q) const { return milliseconds_[static_cast<std::size_t>(q * (milliseconds_.size() - 1))]; }

 private:
  std::vector<double> milliseconds_;
};

// The raw floor: one 1 KiB write at the end of a file plus fdatasync.
class FloorWriter {
 public:
  explicit FloorWriter(const std::filesystem::path& file)
      : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw std::runtime_error("cannot create the floor file");
    std::memset(block_, 'x', sizeof block_);
  }
  ~FloorWriter() { ::close(fd_); }
  FloorWriter(const FloorWriter&) = delete;
  FloorWriter& operator=(const FloorWriter&) = delete;

  void write_and_sync() {
    if (::pwrite(fd_, block_, sizeof block_, offset_) != static_cast<ssize_t>(sizeof block_) || ::fdatasync(fd_) != 0) {
      throw std::runtime_error("write failed");
    }
    offset_ += sizeof block_;
  }

 private:
  int fd_;
  char block_[1024];
  off_t offset_ = 0;
};

template <class T>
T must(Result<T> result, const char* what) {
  if (!result) throw std::runtime_error(std::string(what) + ": " + result.error());
  return std::move(*result);
}

void must(Status status, const char* what) {
  if (!status) throw std::runtime_error(std::string(what) + ": " + status.error());
}

const std::string secret = "secreto123";

// A store on disk with an active offline session.
struct BenchStore {
  BenchFolder folder;
  AdjustableClock clock;
  std::unique_ptr<OfflineStore> store;
  BenchScope scope;

  BenchStore() {
    store = must(OfflineStore::open(database(), clock), "open");
    const auto expires = std::chrono::system_clock::now() + std::chrono::hours(24);
    const auto session = must(store->grant({"tenant-bench", "user-bench", "ana", secret,
                                            json::JsonValue{{"sales", true}}, test_support::rfc3339_utc(expires)}),
                              "grant");
    scope = {session.tenant_id, session.user_id, session.device_id};
  }
  std::filesystem::path database() const { return folder.path() / "offline-core.sqlite3"; }
};

const json::JsonValue sale_payload = json::JsonValue::parse(
    R"({"customerId":"c-1","lines":[{"sku":"A-1","qty":2,"unitPriceCop":12500},{"sku":"B-7","qty":1,)"
    R"("unitPriceCop":4300}],"payments":[{"method":"cash","amountCop":29300}],"requiresDian":true,"totalCop":29300})");

void BM_FsyncFloor(benchmark::State& state) {
  BenchFolder folder;
  FloorWriter floor(folder.path() / "floor.bin");
  Samples samples;
  for (auto _ : state) samples.time(state, [&] { floor.write_and_sync(); });
  samples.report(state);
}

// The enqueue figures of each history size, kept for the goal lines printed at the end.
struct EnqueueFigures {
  double p50_ms = 0;
  double p99_ms = 0;
};
std::map<std::int64_t, EnqueueFigures> store_enqueue;
std::map<std::int64_t, EnqueueFigures> raw_enqueue;

void BM_Enqueue(benchmark::State& state) {
  BenchStore bench;
  if (state.range(0) > 0) {
    HistorySeeder(bench.database(), bench.scope).add_operations(state.range(0), "accepted", "history:");
  }
  FloorWriter floor(bench.folder.path() / "floor.bin");
  Samples samples;
  Samples floor_samples;
  std::uint64_t n = 0;
  for (auto _ : state) {
    const EnqueueOperation input{std::nullopt, OperationKind::SaleCreate, "sale:" + std::to_string(n++), 0,
                                 std::nullopt, sale_payload};
    floor_samples.time_aside([&] { floor.write_and_sync(); });
    samples.time(state, [&] { must(bench.store->enqueue(input), "enqueue"); });
  }
  samples.report(state);
  floor_samples.report(state, "floor_");
  store_enqueue[state.range(0)] = {samples.at(0.50), samples.at(0.99)};
}

// The same enqueues through the floor: the store's statements on the bare C API.
void BM_RawEnqueue(benchmark::State& state) {
  BenchStore bench;
  if (state.range(0) > 0) {
    HistorySeeder(bench.database(), bench.scope).add_operations(state.range(0), "accepted", "history:");
  }
  RawEnqueue raw(bench.database(), bench.scope);
  const std::string payload_json = must(canonical_json(sale_payload), "payload text");
  const std::string payload_hash = must(payload_hash_hex(sale_payload), "payload hash");
  const std::string now = test_support::rfc3339_utc(std::chrono::system_clock::now());
  Samples samples;
  std::uint64_t n = 0;
  for (auto _ : state) {
    char id[37];
    std::snprintf(id, sizeof id, "10000000-0000-4000-8000-%012llu", static_cast<unsigned long long>(n));
    const std::string key = "sale:" + std::to_string(n++);
    samples.time(state, [&] { raw.enqueue(id, key, payload_json, payload_hash, now); });
  }
  samples.report(state);
  raw_enqueue[state.range(0)] = {samples.at(0.50), samples.at(0.99)};
}

void print_enqueue_goals() {
  std::cout << std::fixed << std::setprecision(3);
  for (const auto& [history, store] : store_enqueue) {
    const auto raw = raw_enqueue.find(history);
    if (raw == raw_enqueue.end()) continue;
    std::cout << "enqueue with " << history << " operations of history: p50 " << store.p50_ms << " ms = "
              << store.p50_ms / raw->second.p50_ms << " x the floor's " << raw->second.p50_ms
              << " ms (goal <= 1.2); p99 " << store.p99_ms << " ms = " << store.p99_ms / store.p50_ms
              << " x its own p50 (goal <= 2)\n";
  }
}

void BM_Claim100(benchmark::State& state) {
  BenchStore bench;
  HistorySeeder seeder(bench.database(), bench.scope);
  if (state.range(0) > 0) seeder.add_operations(state.range(0), "accepted", "history:");
  Samples samples;
  for (auto _ : state) {
    seeder.add_operations(100, "pending", "due:");
    samples.time(state, [&] {
      const auto claimed = must(bench.store->claim(100), "claim");
      if (claimed.size() != 100) throw std::runtime_error("claim returned too few");
    });
  }
  samples.report(state);
}

void BM_ApplyPull1000(benchmark::State& state) {
  BenchStore bench;
  if (state.range(0) > 0) {
    HistorySeeder(bench.database(), bench.scope).add_operations(state.range(0), "pending", "unsynced:");
  }
  Samples samples;
  std::uint64_t version = 0;
  for (auto _ : state) {
    PullBatch batch{version + 1, {}};
    ++version;
    for (int i = 0; i < 1000; ++i) {
      batch.events.push_back({OperationKind::InventoryMovement, "product:" + std::to_string(i),
                              json::JsonValue{{"stock", i}, {"version", version}}, version});
    }
    samples.time(state, [&] { must(bench.store->apply_pull(batch), "apply pull"); });
  }
  samples.report(state);
}

void BM_Grant(benchmark::State& state) {
  BenchStore bench;
  Samples samples;
  const std::string expires = test_support::rfc3339_utc(std::chrono::system_clock::now() + std::chrono::hours(24));
  for (auto _ : state) {
    samples.time(state, [&] {
      must(bench.store->grant({"tenant-bench", "user-bench", "ana", secret, json::JsonValue{{"sales", true}}, expires}),
           "grant");
    });
  }
  samples.report(state);
}

void BM_Resume(benchmark::State& state) {
  BenchStore bench;
  Samples samples;
  for (auto _ : state) {
    samples.time(state, [&] { must(bench.store->resume({"ana", secret}), "resume"); });
  }
  samples.report(state);
}

void BM_StatusLargeDatabase(benchmark::State& state) {
  BenchStore bench;
  HistorySeeder seeder(bench.database(), bench.scope);
  seeder.add_operations(200'000, "accepted", "history:");
  seeder.add_operations(2'000, "pending", "unsynced:");
  seeder.add_operations(500, "conflict", "conflict:");
  Samples samples;
  for (auto _ : state) {
    samples.time(state, [&] { must(bench.store->status(), "status"); });
  }
  samples.report(state);
}

BENCHMARK(BM_FsyncFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_Enqueue)->ArgName("history")->Arg(0)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(2000);
BENCHMARK(BM_RawEnqueue)->ArgName("history")->Arg(0)->Arg(100'000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_Claim100)->ArgName("accepted_history")->Arg(0)->Arg(200'000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ApplyPull1000)->ArgName("unsynced")->Arg(0)->Arg(2'000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_Grant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Resume)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StatusLargeDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
}  // namespace tendral::offline_store::bench

int main(int argc, char** argv) {
  // Our own flag is taken out before the library reads the rest.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--store-folder=")) {
      tendral::offline_store::bench::store_root = std::string(arg.substr(std::strlen("--store-folder=")));
    } else {
      rest.push_back(argv[i]);
    }
  }
  int rest_count = static_cast<int>(rest.size());
  benchmark::Initialize(&rest_count, rest.data());
  std::cout << "offline store benchmark in " << tendral::offline_store::bench::store_root << "\n";
  benchmark::RunSpecifiedBenchmarks();
  tendral::offline_store::bench::print_enqueue_goals();
  benchmark::Shutdown();
  return 0;
}
