// The real tendral-ipc records sales in a loop, claims, accepts and retries
// some, and is killed with SIGKILL at a random moment, again and again.
// After every kill the test opens the store as the next start would and
// checks that nothing it acknowledged was lost: a sound file, every
// acknowledged operation with its sequence, hash and projection, sequences
// without gaps, work left in flight back in the retry queue, no session.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "driver_child.hpp"
#include "json/json_text.hpp"
#include "offline_store/clock.hpp"
#include "offline_store/offline_store.hpp"
#include "store_fixture.hpp"
#include "tests/support/rfc3339_text.hpp"

namespace tendral::reliability {
namespace {

namespace fs = std::filesystem;
using json::JsonValue;
using offline_store::testing::RawDatabase;
using offline_store::testing::TempFolder;
using Clock = DriverChild::Clock;
using std::chrono::milliseconds;

int setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

std::string operation_id(int n) {
  char text[37];
  std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
  return text;
}

std::string in_a_day() {
  return test_support::rfc3339_utc(std::chrono::system_clock::now() + std::chrono::hours(24));
}

const char* const restart_text = "desktop restarted before server acknowledgement";
const char* const unlock_secret = "secreto-de-caja-123";

// What the test knows of one operation from the answers it has read.
struct KnownOperation {
  std::uint64_t sequence = 0;
  std::string payload_hash;
  std::string state;  // as last acknowledged; "in_flight" after an answered claim
};

// The one command whose answer had not arrived when the child was killed.
struct Unanswered {
  enum Kind { none, grant, enqueue, claim, accept, retry } kind = none;
  std::string id;
};

class CrashLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ::signal(SIGPIPE, SIG_IGN);
    fs::create_directories(folder_.path() / "home");
    environment_ = {"HOME=" + (folder_.path() / "home").string(),
                    "XDG_DATA_HOME=" + (folder_.path() / "data").string()};
  }

  fs::path database_path() const { return folder_.path() / "data" / "com.tendral.pos" / "offline-core.sqlite3"; }
  std::string error_file() const { return (folder_.path() / "driver-errors.txt").string(); }

  // The next command of the child's working loop: mostly new sales, with
  // claims, accepts and retries among them so that work is in flight.
  std::string next_command(Unanswered& unanswered) {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    std::vector<std::string> in_flight;
    for (const auto& [id, operation] : known_)
      if (operation.state == "in_flight") in_flight.push_back(id);
    if (roll < 12) {
      unanswered = {Unanswered::claim, ""};
      return R"({"cmd":"desktop_offline_claim","args":{"limit":)" +
             std::to_string(std::uniform_int_distribution<int>(1, 5)(random_)) + "}}";
    }
    if (roll < 22 && !in_flight.empty()) {
      const std::string& id = in_flight[std::uniform_int_distribution<std::size_t>(0, in_flight.size() - 1)(random_)];
      if (roll < 18) {
        unanswered = {Unanswered::accept, id};
        return R"({"cmd":"desktop_offline_accept","args":{"input":{"operationId":")" + id +
               R"(","status":"applied","cursor":)" + std::to_string(next_id_) + "}}}";
      }
      unanswered = {Unanswered::retry, id};
      return R"({"cmd":"desktop_offline_retry","args":{"input":{"operationId":")" + id +
             R"(","error":"network timeout"}}})";
    }
    const int n = next_id_++;
    unanswered = {Unanswered::enqueue, operation_id(n)};
    // A few large payloads make transactions that span many pages of the log.
    const std::size_t note_size = std::uniform_int_distribution<int>(0, 9)(random_) == 0
                                      ? std::uniform_int_distribution<std::size_t>(20000, 200000)(random_)
                                      : std::uniform_int_distribution<std::size_t>(0, 200)(random_);
    static const char* kinds[] = {"sale.create", "cash.open", "cash.close", "portfolio.payment", "inventory.movement"};
    const JsonValue payload{{"n", n}, {"totalCop", n * 1000}, {"note", std::string(note_size, 'a' + n % 26)}};
    const JsonValue args{{"input",
                          {{"operationId", operation_id(n)},
                           {"kind", kinds[n % 5]},
                           {"aggregateKey", "sale:" + std::to_string(n)},
                           {"baseVersion", n},
                           {"payload", payload}}}};
    return R"({"cmd":"desktop_offline_enqueue","args":)" + *json::write_json(args) + "}";
  }

  // Takes in the answer to the command that was outstanding.
  void take_answer(const std::string& line, Unanswered& unanswered) {
    auto parsed = json::parse_json(line);
    ASSERT_TRUE(parsed && parsed->is_object()) << line;
    ASSERT_TRUE(parsed->contains("ok")) << "the driver refused a sound command: " << line;
    const JsonValue& result = parsed->at("ok");
    switch (unanswered.kind) {
      case Unanswered::grant:
        break;
      case Unanswered::enqueue:
        known_[unanswered.id] = {result.at("sequence").get<std::uint64_t>(),
                                 result.at("payloadHash").get<std::string>(), "pending"};
        ++acknowledged_;
        break;
      case Unanswered::claim:
        for (const JsonValue& operation : result) known_.at(operation.at("id").get<std::string>()).state = "in_flight";
        break;
      case Unanswered::accept:
        known_.at(unanswered.id).state = "accepted";
        break;
      case Unanswered::retry:
        known_.at(unanswered.id).state = "retry_wait";
        break;
      case Unanswered::none:
        FAIL() << "an answer without a command: " << line;
    }
    unanswered = {};
  }

  // One life of the child, from its start to the kill.
  void run_until_killed(bool kill_during_start) {
    DriverChild child(TENDRAL_IPC_PATH, environment_, error_file());
    const auto started = Clock::now();
    auto deadline = started + milliseconds(std::uniform_int_distribution<int>(0, 150)(random_));
    Unanswered unanswered{Unanswered::grant, ""};
    ASSERT_TRUE(child.send(R"({"cmd":"desktop_offline_grant","args":{"input":{"tenantId":"tienda-1",)"
                           R"("userId":"cajera-1","loginIdentifier":"cajera@tienda.co",)"
                           R"("offlineUnlockSecret":")" + std::string(unlock_secret) +
                           R"(","permissionSnapshot":{"sales":true},"expiresAt":")" + in_a_day() + R"("}}})"));
    if (!kill_during_start) deadline = Clock::time_point::max();
    for (;;) {
      std::string answer;
      const auto waited = child.next_answer(deadline, answer);
      if (waited == DriverChild::Wait::deadline) break;
      ASSERT_EQ(waited, DriverChild::Wait::answered) << "the driver died by itself";
      const bool first_answer = unanswered.kind == Unanswered::grant;
      take_answer(answer, unanswered);
      if (::testing::Test::HasFatalFailure()) return;
      if (first_answer && !kill_during_start) {
        deadline = Clock::now() + milliseconds(std::uniform_int_distribution<int>(0, 80)(random_));
      }
      ASSERT_TRUE(child.send(next_command(unanswered))) << "the driver died by itself";
    }
    for (const std::string& answer : child.kill_and_collect()) take_answer(answer, unanswered);
    unanswered_ = unanswered;
  }

  // Opens the store as the next start does and compares it with what was acknowledged.
  void check_after_kill() {
    offline_store::AdjustableClock clock;
    auto reopened = offline_store::OfflineStore::open(database_path(), clock);
    ASSERT_TRUE(reopened) << reopened.error();
    RawDatabase raw(database_path());
    ASSERT_EQ(raw.text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM active_offline_session"), 0);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM outbox WHERE state='in_flight'"), 0);

    struct StoredOperation {
      std::uint64_t sequence;
      std::string payload_hash, state, last_error;
      bool due_now, projected;
    };
    std::map<std::string, StoredOperation> stored;
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw.get(),
                                 "SELECT o.operation_id, o.device_sequence, o.payload_hash, o.state,"
                                 " COALESCE(o.last_error,''), o.next_attempt_at IS o.updated_at,"
                                 " EXISTS(SELECT 1 FROM local_projections p WHERE p.tenant_id=o.tenant_id"
                                 "  AND p.user_id=o.user_id AND p.device_id=o.device_id AND p.kind=o.kind"
                                 "  AND p.aggregate_key=o.aggregate_key AND p.value_json=o.payload_json)"
                                 " FROM outbox o",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      auto text = [&](int column) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))); };
      stored[text(0)] = {static_cast<std::uint64_t>(sqlite3_column_int64(statement, 1)), text(2), text(3), text(4),
                         sqlite3_column_int(statement, 5) != 0, sqlite3_column_int(statement, 6) != 0};
    }
    sqlite3_finalize(statement);

    // Sequences 1..N without a gap, and the next number N + 1.
    std::set<std::uint64_t> sequences;
    for (const auto& [id, row] : stored) sequences.insert(row.sequence);
    ASSERT_EQ(sequences.size(), stored.size());
    if (!stored.empty()) {
      EXPECT_EQ(*sequences.begin(), 1u);
      EXPECT_EQ(*sequences.rbegin(), stored.size()) << "a gap in the device sequence";
      EXPECT_EQ(raw.number("SELECT next_sequence FROM device_sequences"), static_cast<std::int64_t>(stored.size()) + 1);
    }

    for (const auto& [id, row] : stored) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(row.projected) << "an operation without its projection";
      auto known = known_.find(id);
      if (known == known_.end()) {
        // Only the enqueue the kill interrupted may have been stored unanswered.
        EXPECT_TRUE(unanswered_.kind == Unanswered::enqueue && unanswered_.id == id) << "an operation nobody sent";
        EXPECT_EQ(row.state, "pending");
        ++stored_unanswered_;
        continue;
      }
      EXPECT_EQ(row.sequence, known->second.sequence);
      EXPECT_EQ(row.payload_hash, known->second.payload_hash);
      const std::string& acknowledged = known->second.state;
      const bool interrupted = unanswered_.id == id ||
                               (unanswered_.kind == Unanswered::claim &&
                                (acknowledged == "pending" || acknowledged == "retry_wait"));
      if (acknowledged == "in_flight") {
        // The interrupted report on it may have been stored before the kill.
        if (interrupted && unanswered_.kind == Unanswered::accept && row.state == "accepted") continue;
        if (interrupted && unanswered_.kind == Unanswered::retry && row.state == "retry_wait" &&
            row.last_error == "network timeout") {
          continue;
        }
        // Otherwise it was claimed and never answered: due again at once, with the restart as its error.
        EXPECT_EQ(row.state, "retry_wait");
        EXPECT_EQ(row.last_error, restart_text);
        EXPECT_TRUE(row.due_now);
      } else if (row.state != acknowledged) {
        EXPECT_TRUE(interrupted && row.state == "retry_wait" && row.last_error == restart_text)
            << "acknowledged " << acknowledged << ", stored " << row.state;
      }
    }
    for (const auto& [id, known] : known_) EXPECT_TRUE(stored.count(id)) << "acknowledged operation lost: " << id;

    // The next life starts from what the store now holds.
    for (auto& [id, row] : stored) {
      auto& known = known_[id];
      known.sequence = row.sequence;
      known.payload_hash = row.payload_hash;
      known.state = row.state;
    }
  }

  TempFolder folder_;
  std::vector<std::string> environment_;
  std::mt19937 random_{static_cast<std::mt19937::result_type>(setting("TENDRAL_CRASH_SEED", 20240501))};
  std::map<std::string, KnownOperation> known_;
  Unanswered unanswered_;
  int next_id_ = 1;
  int acknowledged_ = 0;
  int stored_unanswered_ = 0;
};

TEST_F(CrashLoop, AcknowledgedWorkSurvivesEveryKill) {
  const int kills = setting("TENDRAL_CRASH_KILLS", 120);
  int survived = 0;
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    // One life in ten is killed anywhere from its start, opening and grant included.
    run_until_killed(round % 10 == 9);
    if (HasFatalFailure()) break;
    check_after_kill();
    if (HasFailure()) break;
    ++survived;
  }
  // Kills during grants never leave the unlock secret behind in any of the files.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::ifstream file(database_path().string() + suffix, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(unlock_secret), std::string::npos) << suffix;
  }
  std::cout << "kills survived: " << survived << std::endl;
  std::cout << "operations acknowledged: " << acknowledged_ << std::endl;
  // Kills that fell between an enqueue's commit and its answer.
  std::cout << "operations stored but unanswered at a kill: " << stored_unanswered_ << std::endl;
  EXPECT_EQ(survived, kills);
}

}  // namespace
}  // namespace tendral::reliability
