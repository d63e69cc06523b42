/*
 * Runs the update check as one blocking job away from the caller. Both `startup_update_check`
 * forms pack what the job needs into a closure, wrap it in `update_check_task` and spawn that. The
 * job ends in `run_update_check`, which stops at the first error or when there is nothing newer.
 */
#include "shell/updater/startup_update_check.hpp"

#include "shell/updater/updater.hpp"

namespace tendral::updater {
namespace {

using shell::runtime::AsyncRuntime;
using shell::runtime::DetachedTask;

// A fault inside the job comes back as a failed join, so it ends only the check.
DetachedTask update_check_task(AsyncRuntime& runtime, std::function<Result<UpdateCheckOutcome>()> check) {
  // Awaiting keeps the coroutine frame alive until the job is done; the result is received only to
  // be dropped.
  [[maybe_unused]] auto dropped = co_await runtime.run_blocking(std::move(check));
}

}  // namespace

Result<UpdateCheckOutcome> run_update_check(const UpdateCheckInputs& inputs) {
  auto updater = Updater::from_settings(inputs.updater_settings, inputs.running_version, inputs.https);
  if (!updater) return std::move(updater).take_error();
  auto update = updater->check();
  if (!update) return std::move(update).take_error();
  // An empty optional is a successful answer meaning that no update is offered, unlike the error
  // handled above.
  if (!update->has_value()) return UpdateCheckOutcome::up_to_date;
  // The hand-over itself ends the process, so there is no restart step after it.
  if (auto installed = updater->download_and_install(**update, inputs.handover); !installed) {
    return std::move(installed).take_error();
  }
  return UpdateCheckOutcome::handed_over;
}

void startup_update_check(AsyncRuntime& runtime, UpdateCheckInputs inputs) {
  // The closure owns the inputs, since the caller returns before the job has run.
  runtime.spawn(update_check_task(runtime, [inputs = std::move(inputs)] { return run_update_check(inputs); }));
}

void startup_update_check(AsyncRuntime& runtime, json::JsonValue updater_settings, std::string running_version,
                          std::function<void()> end_process) {
  runtime.spawn(update_check_task(
      runtime, [settings = std::move(updater_settings), version = std::move(running_version),
                end = std::move(end_process)]() -> Result<UpdateCheckOutcome> {
        // Resolved inside the job, so a failure here ends only the check and does not reach the
        // caller.
        auto handover = running_program_handover(end);
        if (!handover) return std::move(handover).take_error();
        return run_update_check({settings, version, std::move(handover).value(), {}});
      }));
}

}  // namespace tendral::updater
