/*
 * Starts other programs with posix_spawn, then either waits for the exit code or keeps the program
 * running and reads its output line by line. Both ways go through spawn, which throws when the
 * start fails, and wait_for, which reaps the process. A ChildProcess holds one pid and the read
 * end of one pipe until its destructor.
 */
#include "support/child_process.hpp"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tendral::updater::testing {
namespace {

// The pointers borrow the strings of argv, which must outlive them; the null at the end tells
// posix_spawn where the list stops.
std::vector<char*> argv_pointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  for (const auto& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

pid_t spawn(const std::vector<std::string>& argv, FileActions& actions) {
  auto pointers = argv_pointers(argv);
  pid_t pid = -1;
  if (posix_spawn(&pid, pointers[0], actions.get(), nullptr, pointers.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + argv[0]);
  }
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  // A child ended by a signal gives 128 plus the signal's number, as shells do: SIGTERM, 15,
  // becomes 143, so it cannot look like success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int run_program(const std::vector<std::string>& argv) {
  FileActions actions;
  posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  return wait_for(spawn(argv, actions));
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child; the dup2 below makes the one copy that
  // survives there, as its standard output.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  FileActions actions;
  posix_spawn_file_actions_adddup2(actions.get(), out[1], STDOUT_FILENO);
  try {
    pid_ = spawn(argv, actions);
  } catch (...) {
    close(out[0]);
    close(out[1]);
    throw;
  }
  // Were this write end left open here, read would not report end of file after the child exits.
  close(out[1]);
  stdout_fd_ = out[0];
}

ChildProcess::~ChildProcess() {
  kill(pid_, SIGTERM);
  wait_for(pid_);
  close(stdout_fd_);
}

std::string ChildProcess::read_line(int timeout_ms) {
  while (true) {
    // Output may arrive in pieces or several lines at once, so what follows the line break stays
    // in pending_ for the next call.
    if (const auto end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    pollfd ready{stdout_fd_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) throw std::runtime_error("no line from the child process");
    char buffer[256];
    const ssize_t count = read(stdout_fd_, buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("the child process closed its output");
    pending_.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace tendral::updater::testing
