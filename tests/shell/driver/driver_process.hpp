/*
 * Writes the script to a file, starts the program with its three standard streams tied to files in
 * the work folder, waits for it to end and reads the results back. With files in place of pipes,
 * neither side can block on a full pipe. The file names are fixed, so runs that share a work
 * folder must follow one another, and each replaces the output of the one before.
 */
#pragma once
// Runs the real tendral-ipc with a script on its standard input, in an
// environment of the test's choosing, and collects what it wrote.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tendral::shell::testing {

struct DriverRun {
  int exit_code = -1;
  std::vector<std::string> answers;  // standard output, line by line
  std::string diagnostics;           // standard error
};

inline std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline DriverRun run_driver(const std::string& work_folder, const std::vector<std::string>& lines,
                            const std::vector<std::string>& environment) {
  const std::string input = work_folder + "/input.jsonl";
  const std::string output = work_folder + "/output.jsonl";
  const std::string errors = work_folder + "/errors.txt";
  {
    // The inner scope closes the stream, so the script is flushed to disk before the child opens
    // it.
    std::ofstream script(input, std::ios::binary);
    for (const auto& line : lines) script << line << '\n';
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv{const_cast<char*>(TENDRAL_IPC_PATH), nullptr};
  std::vector<char*> envp;
  // These pointers reach into `environment`. The child inherits nothing else, so an empty list
  // gives it an empty environment.
  for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);

  pid_t child = 0;
  int spawned = posix_spawn(&child, TENDRAL_IPC_PATH, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, with 0 for success.
  if (spawned != 0) throw std::runtime_error("cannot start " + std::string(TENDRAL_IPC_PATH));
  int status = 0;
  if (waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");

  DriverRun run;
  // A child ended by a signal reports 128 plus the signal number, as shells do: SIGKILL, 9, gives
  // 137.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::istringstream answers(file_text(output));
  for (std::string line; std::getline(answers, line);) run.answers.push_back(line);
  run.diagnostics = file_text(errors);
  return run;
}

}  // namespace tendral::shell::testing
