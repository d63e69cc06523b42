/*
 * Covers the update step that swaps the program's executable for a new one: try the folder,
 * download, check, replace, start the new program, end the old. Download, check, start and end are
 * passed in as callables, so the install tests record calls instead of launching or quitting
 * anything. The later tests use real processes for start_detached and running_executable_path.
 */
#include "shell/updater/executable_handover.hpp"

#include <cerrno>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.hpp"
#include "support/test_files.hpp"

namespace tendral::updater {
namespace {

using namespace testing;

struct Recorded {
  std::vector<std::filesystem::path> started;
  int ended = 0;
};

// Both callables hold a reference to recorded, which must therefore outlive the handover. The
// start reports success without running anything.
ExecutableHandover recording_handover(const std::filesystem::path& executable, Recorded& recorded) {
  return {executable,
          [&recorded](const std::filesystem::path& program) {
            recorded.started.push_back(program);
            return Status();
          },
          [&recorded] { ++recorded.ended; }};
}

PackageDownload serving(std::string bytes) {
  return [bytes] { return Result<std::string>(bytes); };
}

// directory_iterator promises no order, so sort the names before comparing folders that hold more
// than one entry.
std::vector<std::string> folder_entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(ExecutableHandover, ReplacesTheExecutableWithTheCheckedBytesThenHandsOver) {
  test_support::TempFolder folder;
  const auto target = folder / "tendral-pos";
  write_file(target, "old program");
  Recorded recorded;
  std::string checked;

  const Status installed = install_and_hand_over(
      serving("new program"),
      [&](std::span<const std::uint8_t> bytes) {
        // Copies the bytes, since the span is only a view of memory owned by the caller.
        checked.assign(bytes.begin(), bytes.end());
        return Status();
      },
      recording_handover(target, recorded));

  ASSERT_TRUE(installed) << installed.error();
  EXPECT_EQ(checked, "new program");
  EXPECT_EQ(read_file(target), "new program");
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::owner_exec,
            std::filesystem::perms::owner_exec);
  EXPECT_EQ(recorded.started, std::vector<std::filesystem::path>{target});
  EXPECT_EQ(recorded.ended, 1);
  // A single entry shows that no temporary file was left beside the executable.
  EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"tendral-pos"});
}

TEST(ExecutableHandover, AFailedCheckLeavesTheExecutableAndRemovesTheTemporaryFile) {
  test_support::TempFolder folder;
  const auto target = folder / "tendral-pos";
  write_file(target, "old program");
  Recorded recorded;

  const Status installed = install_and_hand_over(
      serving("tampered program"), [](std::span<const std::uint8_t>) { return Status(error("does not verify")); },
      recording_handover(target, recorded));

  ASSERT_FALSE(installed);
  // The check's own message reaches the caller unchanged.
  EXPECT_EQ(installed.error(), "does not verify");
  EXPECT_EQ(read_file(target), "old program");
  EXPECT_TRUE(recorded.started.empty());
  EXPECT_EQ(recorded.ended, 0);
  EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"tendral-pos"});
}

TEST(ExecutableHandover, AFolderThatCannotTakeTheProgramFailsBeforeTheDownload) {
  // Nobody, not even root, can create files in /proc.
  const std::filesystem::path target = "/proc/tendral-pos";
  Recorded recorded;
  bool downloaded = false;

  // The flag stays false only if the folder is tried before the download is requested.
  const Status installed = install_and_hand_over(
      [&] {
        downloaded = true;
        return Result<std::string>(std::string("new program"));
      },
      [](std::span<const std::uint8_t>) { return Status(); }, recording_handover(target, recorded));

  ASSERT_FALSE(installed);
  EXPECT_TRUE(installed.error().starts_with("cannot write next to the executable: ")) << installed.error();
  EXPECT_FALSE(downloaded);
  EXPECT_TRUE(recorded.started.empty());
  EXPECT_EQ(recorded.ended, 0);
}

TEST(StartDetached, StartsTheProgramInASessionOfItsOwn) {
  test_support::TempFolder folder;
  const auto fifo = folder / "started";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Keep blanks out of this name: field 2 of the stat line is the command name, and a blank there
  // would shift fields 4 and 6 when the shell splits the line.
  const auto program = folder / "new-program";
  // Reports its session and parent from /proc: fields 6 and 4 of its stat line.
  write_file(program, "#!/bin/sh\nset -- $(cat /proc/$$/stat)\necho \"$6 $4\" > '" + fifo.string() + "'\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  // Opened before the start so that the script finds a reader. Without O_NONBLOCK this open would
  // itself wait for a writer, and O_CLOEXEC keeps the descriptor out of the started program.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(start_detached(program));
  pollfd ready{reader, POLLIN, 0};
  ASSERT_EQ(poll(&ready, 1, 20000), 1) << "the program did not start";
  // Zero-filled and read one byte short, so the text always ends in a NUL.
  char buffer[64] = {};
  ASSERT_GT(read(reader, buffer, sizeof buffer - 1), 0);
  close(reader);

  std::istringstream report(buffer);
  pid_t session = 0;
  pid_t parent = 0;
  report >> session >> parent;
  // The script prints session first, then parent. A different parent means the new program is not
  // left as a child of this process.
  EXPECT_NE(session, getsid(0));
  EXPECT_NE(parent, getpid());
}

TEST(StartDetached, ReportsAProgramThatCannotRun) {
  test_support::TempFolder folder;
  const Status started = start_detached(folder / "missing-program");
  ASSERT_FALSE(started);
  // The tail is the system's text for ENOENT, so the reason for a failed start has to travel back
  // to the caller.
  EXPECT_EQ(started.error(), "cannot start the new program: No such file or directory");
}

TEST(RunningExecutable, IsThisTestProgram) {
  auto path = running_executable_path();
  ASSERT_TRUE(path) << path.error();
  // This is the file name of the test binary; renaming that binary means changing this line.
  EXPECT_EQ(path->filename(), "updater_tests");
  EXPECT_TRUE(path->is_absolute());
}

}  // namespace
}  // namespace tendral::updater
