#pragma once
// Programs the tests start: tools that run to their end, and a server that
// runs until the test is over.

#include <string>
#include <sys/types.h>
#include <vector>

namespace tendral::updater::testing {

// Runs the program (argv[0] is its path) with its output discarded; gives its exit code.
int run_program(const std::vector<std::string>& argv);

// A program started with its standard output on a pipe; stopped and reaped
// when the object goes.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // One line of its standard output, waiting at most timeout_ms; throws when none comes.
  std::string read_line(int timeout_ms);

 private:
  pid_t pid_ = -1;
  int stdout_fd_ = -1;
  std::string pending_;
};

}  // namespace tendral::updater::testing
