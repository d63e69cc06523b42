#pragma once
// Installing an update on Linux: the package is the signed program itself.
// It is written to a temporary file beside the executable, verified there
// (so the bytes checked are the bytes that will run), made executable and
// renamed over the executable in one step; then the new program is started
// detached and this process is asked to end.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "common/result.hpp"

namespace tendral::updater {

struct ExecutableHandover {
  std::filesystem::path executable;
  // Starts the freshly installed program; the production form is start_detached.
  std::function<Status(const std::filesystem::path&)> start_program;
  // Ends this process with exit code 0. Called from a worker thread: the
  // shell posts the exit to its main loop.
  std::function<void()> end_process;
};

// Gives the package's bytes; called only once the temporary file exists, so
// nothing is downloaded for a folder that cannot take the new program.
using PackageDownload = std::function<Result<std::string>()>;
// Checks the bytes as they lie in the temporary file.
using InstalledBytesCheck = std::function<Status(std::span<const std::uint8_t>)>;

// Downloads, writes, checks, installs and hands over. Nothing is replaced,
// started or ended when any step fails; the temporary file is removed.
[[nodiscard]] Status install_and_hand_over(const PackageDownload& download,
                                           const InstalledBytesCheck& check,
                                           const ExecutableHandover& handover);

// The hand-over of this process: its own executable, start_detached and the
// given way to end the process.
[[nodiscard]] Result<ExecutableHandover> running_program_handover(std::function<void()> end_process);

// The file this process runs from, with symbolic links resolved, so the
// rename replaces the program and not a link to it.
[[nodiscard]] Result<std::filesystem::path> running_executable_path();

// Starts the program in a session of its own that is not this process's
// child, with no arguments and this process's environment.
[[nodiscard]] Status start_detached(const std::filesystem::path& program);

}  // namespace tendral::updater
