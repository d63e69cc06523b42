/*
 * Runs a program as a child with its standard input and output on two pipes, and cuts the bytes it
 * writes back into lines. The constructor leaves this process one end of each pipe: send writes to
 * one, while next_answer and kill_and_collect append what they read from the other to received_,
 * from which take_line removes whole lines. Text after the last newline waits there for the next
 * read. pid_ is above zero only while there is a child still to reap, which is what the destructor
 * goes by.
 */
#include "driver_child.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace tendral::reliability {

DriverChild::DriverChild(const std::string& program, const std::vector<std::string>& environment,
                         const std::string& error_file) {
  int input[2];
  int output[2];
  // The dup2 copies at 0 and 1 lose the close-on-exec flag, so they survive into the child and the
  // original ends do not. A leftover write end of its own input would keep the child from ever
  // seeing end of file.
  if (::pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, error_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
  std::vector<char*> envp;
  for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  ::close(output[1]);
  to_child_ = input[1];
  from_child_ = output[0];
  if (spawned != 0) {
    pid_ = -1;
    ::close(to_child_);
    ::close(from_child_);
    throw std::runtime_error("cannot start " + program);
  }
}

DriverChild::~DriverChild() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    reap();
  }
  if (to_child_ >= 0) ::close(to_child_);
  if (from_child_ >= 0) ::close(from_child_);
}

void DriverChild::reap() {
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Once waited for, the number may pass to another process, so the destructor must not find it
  // here.
  pid_ = -1;
}

bool DriverChild::send(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t written = 0;
  while (written < text.size()) {
    // The test ignores SIGPIPE, so a dead reader shows here as EPIPE.
    const ssize_t n = ::write(to_child_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool DriverChild::take_line(std::string& answer) {
  const auto end = received_.find('\n');
  if (end == std::string::npos) return false;
  answer = received_.substr(0, end);
  received_.erase(0, end + 1);
  return true;
}

DriverChild::Wait DriverChild::next_answer(Clock::time_point deadline, std::string& answer) {
  for (;;) {
    // The buffer comes first: one read can bring several answers, and one already received counts
    // even after the deadline.
    if (take_line(answer)) return Wait::answered;
    // Rounds down to whole milliseconds, so 0.9 ms left counts as none.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Wait::deadline;
    pollfd ready{from_child_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left));
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) return Wait::deadline;
    char buffer[65536];
    const ssize_t n = ::read(from_child_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Wait::ended;
    received_.append(buffer, static_cast<std::size_t>(n));
  }
}

std::vector<std::string> DriverChild::kill_and_collect() {
  ::kill(pid_, SIGKILL);
  reap();
  // Whatever the child wrote before it died is still in the pipe.
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(from_child_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    received_.append(buffer, static_cast<std::size_t>(n));
  }
  std::vector<std::string> answers;
  // An unfinished last line is no answer: "a\nb\nc" gives a and b.
  for (std::string answer; take_line(answer);) answers.push_back(answer);
  return answers;
}

}  // namespace tendral::reliability
