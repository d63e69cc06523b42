#pragma once
// The real tendral-ipc as a child process on two pipes: the test writes
// command lines, reads the answers with a deadline, and kills it with
// SIGKILL whenever it likes.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tendral::reliability {

class DriverChild {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts `program` with exactly this environment; its standard error goes to `error_file`.
  DriverChild(const std::string& program, const std::vector<std::string>& environment, const std::string& error_file);
  DriverChild(const DriverChild&) = delete;
  DriverChild& operator=(const DriverChild&) = delete;
  ~DriverChild();

  // False when the child no longer reads its input.
  bool send(const std::string& line);

  enum class Wait { answered, deadline, ended };
  // Waits for one whole answer line until the deadline.
  Wait next_answer(Clock::time_point deadline, std::string& answer);

  // SIGKILL, then the answers it had written before dying.
  std::vector<std::string> kill_and_collect();

 private:
  bool take_line(std::string& answer);
  void reap();

  pid_t pid_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
  std::string received_;
};

}  // namespace tendral::reliability
