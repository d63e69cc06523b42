/*
 * Puts a downloaded program in place of an executable and passes control to it.
 * `install_and_hand_over` takes the bytes through a temporary file in the same folder: written,
 * synced, read back, checked, made executable and renamed. Only after that does it call the
 * hand-over's `start_program`, and `end_process` only if that reported success. `start_detached`
 * forks twice and learns about a failed exec through a pipe. Each failure returns early, and the
 * destructors then close descriptors and remove a file that was not installed.
 */
#include "shell/updater/executable_handover.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/updater/updater_messages.hpp"

extern char** environ;

namespace tendral::updater {
namespace {

constexpr mode_t executable_mode = 0755;

std::string errno_text(int number) { return std::strerror(number); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting the error that a deferred write may only show here.
  int close() {
    const int result = ::close(fd_);
    // Cleared even if the close failed: Linux has released the number by then, and a second close
    // could hit a file another thread has just opened.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A temporary file beside the executable, removed unless it was installed.
class TemporaryFile {
 public:
  static Result<TemporaryFile> create_beside(const std::filesystem::path& target) {
    // For `/opt/till/shell` this gives `/opt/till/.shell.update-XXXXXX`. Staying in the target's
    // folder keeps both names on one file system, which the later rename needs.
    const std::string name = std::string(".").append(target.filename().string()).append(".update-XXXXXX");
    std::string pattern = (target.parent_path() / name).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return error(messages::install_folder_not_writable(errno_text(errno)));
    // mkostemp has replaced the X's inside `pattern`, so the path can only be built after the
    // call.
    return TemporaryFile(std::filesystem::path(pattern), fd);
  }
  // The source is left with no descriptor and `keep_` set, so its destructor neither closes nor
  // unlinks what the new object now owns.
  TemporaryFile(TemporaryFile&& other) noexcept
      : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), keep_(std::exchange(other.keep_, true)) {}
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!keep_) ::unlink(path_.c_str());
  }
  const std::filesystem::path& path() const { return path_; }
  int fd() const { return fd_; }
  void installed() { keep_ = true; }

 private:
  TemporaryFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::filesystem::path path_;
  int fd_;
  bool keep_ = false;
};

// A write may take only part of the bytes: if 60 of 100 are taken, the span shrinks to the last 40
// and the loop goes on. An interrupted write is repeated, and an empty span succeeds without a
// call.
Status write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return error(messages::install_write_failed(errno_text(errno)));
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return {};
}

// Reads the file back through a descriptor of its own, so the check sees
// what reached the file system and not the buffer that was written.
Result<std::vector<std::uint8_t>> read_back(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return error(messages::install_write_failed(errno_text(errno)));
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[1 << 16];
  while (true) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return error(messages::install_write_failed(errno_text(errno)));
    if (count == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
}

// Makes the rename itself durable, as a new name lives in the folder's data. It is best effort: by
// now the program is installed, so a failure is not reported.
void sync_folder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

Status install_and_hand_over(const PackageDownload& download, const InstalledBytesCheck& check,
                             const ExecutableHandover& handover) {
  auto temporary = TemporaryFile::create_beside(handover.executable);
  if (!temporary) return std::move(temporary).take_error();
  auto package = download();
  if (!package) return std::move(package).take_error();
  const auto* package_bytes = reinterpret_cast<const std::uint8_t*>(package->data());
  if (auto written = write_all(temporary->fd(), {package_bytes, package->size()}); !written) return written;
  // The data must be on disk before the rename, or a crash could leave the executable's name on an
  // incomplete file.
  if (::fsync(temporary->fd()) != 0) return error(messages::install_write_failed(errno_text(errno)));

  auto on_disk = read_back(temporary->path());
  if (!on_disk) return std::move(on_disk).take_error();
  if (auto verified = check(on_disk.value()); !verified) return verified;

  // mkostemp creates the file for its owner alone, without execute permission. The mode is widened
  // only after the check, so refused bytes never become executable, and fchmod is not narrowed by
  // the umask.
  if (::fchmod(temporary->fd(), executable_mode) != 0) {
    return error(messages::install_write_failed(errno_text(errno)));
  }
  // The switch is atomic: the path leads to the old file or the new one, never to a mixture. This
  // process keeps running from the old file.
  if (::rename(temporary->path().c_str(), handover.executable.c_str()) != 0) {
    return error(messages::install_replace_failed(errno_text(errno)));
  }
  // The temporary name is gone after the rename, so the destructor must no longer unlink it.
  temporary->installed();
  sync_folder(handover.executable.parent_path());

  if (auto started = handover.start_program(handover.executable); !started) return started;
  handover.end_process();
  return {};
}

Result<std::filesystem::path> running_executable_path() {
  std::error_code failure;
  // Has to be resolved before an install, because once the file is replaced this link points to a
  // deleted one.
  auto path = std::filesystem::canonical("/proc/self/exe", failure);
  if (failure) return error(messages::executable_unknown(failure.message()));
  return path;
}

Result<ExecutableHandover> running_program_handover(std::function<void()> end_process) {
  auto executable = running_executable_path();
  if (!executable) return std::move(executable).take_error();
  return ExecutableHandover{std::move(executable).value(), start_detached, std::move(end_process)};
}

Status start_detached(const std::filesystem::path& program) {
  // Built before the fork because it allocates memory, which the child of a threaded process must
  // not do.
  const std::string program_text = program.string();
  char* const argv[] = {const_cast<char*>(program_text.c_str()), nullptr};

  // The grandchild reports a failed exec through this pipe; a successful exec
  // closes it (close-on-exec), so end of file means the program started.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return error(messages::start_failed(errno_text(errno)));
  FileDescriptor report_read(report[0]);
  FileDescriptor report_write(report[1]);

  const pid_t child = ::fork();
  if (child < 0) return error(messages::start_failed(errno_text(errno)));
  if (child == 0) {
    // Only async-signal-safe calls from here: another thread may hold any lock.
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild < 0) ::_exit(1);
    if (grandchild > 0) ::_exit(0);  // the grandchild is adopted, never a zombie of ours
    // The signal mask and an ignored SIGPIPE both survive exec, so they are reset here to keep the
    // new program from inheriting them.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &default_action, nullptr);
    ::execve(argv[0], argv, environ);
    const int exec_error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(report_write.get(), &exec_error, sizeof exec_error);
    ::_exit(127);
  }
  // While this process held its own write end open, the read below would never see end of file.
  report_write.close();
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int exec_error = 0;
  ssize_t count;
  do {
    count = ::read(report_read.get(), &exec_error, sizeof exec_error);
  } while (count < 0 && errno == EINTR);
  // A whole int is the exec's errno. End of file gives a count of 0, which leaves the first
  // child's exit status to decide: it is 1 when the second fork failed.
  if (count == static_cast<ssize_t>(sizeof exec_error)) return error(messages::start_failed(errno_text(exec_error)));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return error(std::string(messages::detach_failed));
  return {};
}

}  // namespace tendral::updater
