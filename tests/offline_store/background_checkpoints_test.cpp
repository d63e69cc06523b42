// The write-ahead log goes back into the database file off the commit path,
// and stays bounded when commits come faster than the background copy.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "offline_store/background_checkpoints.hpp"
#include "store_fixture.hpp"

namespace tendral::offline_store::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t page_size = 4096;

class BackgroundCheckpoint : public StoreTest {
 protected:
  void SetUp() override { grant("t1", "u1", "ana"); }

  void enqueue_sales(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string key = "sale:" + std::to_string(next_++);
      auto queued = store().enqueue({std::nullopt, OperationKind::SaleCreate, key, 0, std::nullopt,
                                     json::parse_json(R"({"total":125,"lines":[{"sku":"A-1","qty":2}]})").value()});
      ASSERT_TRUE(queued) << queued.error();
    }
  }
  std::uintmax_t log_pages() const { return fs::file_size(database_path().string() + "-wal") / page_size; }
  std::uintmax_t file_size() const { return fs::file_size(database_path()); }

  int next_ = 0;
};

TEST_F(BackgroundCheckpoint, CopiesTheLogIntoTheFileOnceItPassesItsSize) {
  const std::uintmax_t before = file_size();
  while (log_pages() < BackgroundCheckpoints::log_pages_before_checkpoint) enqueue_sales(10);
  // The copy runs on its own thread: wait for the file to take the rows.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (file_size() == before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(file_size(), before);
}

TEST_F(BackgroundCheckpoint, KeepsTheLogBoundedUnderABurst) {
  // About fourteen pages a sale: the burst writes twice the bound.
  enqueue_sales(2 * BackgroundCheckpoints::log_pages_checkpointed_in_commit / 14);
  EXPECT_LT(log_pages(), BackgroundCheckpoints::log_pages_checkpointed_in_commit + 100u);
  EXPECT_EQ(raw().number("SELECT COUNT(*) FROM outbox"), next_);
}

}  // namespace
}  // namespace tendral::offline_store::testing
