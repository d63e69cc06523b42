#pragma once
// The one update check of every start: in the background, holding no lock of
// the program and touching none of its state. Every failure ends the check
// silently and the program runs on; a verified newer version replaces the
// executable, is started, and this process is asked to end with exit code 0.

#include <functional>
#include <string>

#include "common/result.hpp"
#include "json/json_text.hpp"
#include "shell/runtime/async_runtime.hpp"
#include "shell/updater/executable_handover.hpp"
#include "shell/updater/https_client.hpp"

namespace tendral::updater {

struct UpdateCheckInputs {
  json::JsonValue updater_settings;  // the configuration's "updater" object
  std::string running_version;
  ExecutableHandover handover;
  HttpsOptions https;
};

enum class UpdateCheckOutcome { up_to_date, handed_over };

// The whole check, blocking, with what became of it.
[[nodiscard]] Result<UpdateCheckOutcome> run_update_check(const UpdateCheckInputs& inputs);

// Spawns run_update_check as a detached task of the runtime, on its blocking
// pool (the check waits on the network), and drops its result and any fault.
void startup_update_check(shell::runtime::AsyncRuntime& runtime, UpdateCheckInputs inputs);

// The program's form: replaces this process's own executable and starts it
// detached; end_process ends the process with exit code 0 through the main loop.
void startup_update_check(shell::runtime::AsyncRuntime& runtime, json::JsonValue updater_settings,
                          std::string running_version, std::function<void()> end_process);

}  // namespace tendral::updater
