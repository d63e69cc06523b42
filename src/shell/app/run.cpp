/*
 * Takes the program from its start into the event loop. The application context is built first, on
 * a thread of its own, and moved back to this one; the shell is created from options read out of
 * it, and the runtime and the application handle follow. The callbacks given to the event loop use
 * these locals by reference, which holds because run never returns. A failure on the way is
 * written to standard error and ends the process with an exit code that tells the two cases apart.
 */
#include "shell/app/run.hpp"

#include <iostream>

#include "common/fault_message.hpp"
#include "config/app_context.hpp"
#include "config/default_window_icon.hpp"
#include "config/embedded_asset_table.hpp"
#include "platform/desktop_shell.hpp"
#include "platform/main_loop.hpp"
#include "shell/app/app_messages.hpp"
#include "shell/app/context_thread.hpp"
#include "shell/app/setup_offline_store.hpp"
#include "shell/bridge/page_invoke.hpp"
#include "shell/links/official_link_table.hpp"

namespace tendral::shell::app {
namespace {

config::AppContext build_context_on_its_thread() {
  const config::EmbeddedAssetTable& table = config::embedded_asset_table;
  auto outcome =
      run_on_thread_with_stack(context_thread_stack_bytes, [&table] { return config::app_context_thread_main(table); });
  if (outcome.fault) {
    // When fault_message finds no text in what was thrown, unknown_fault_text takes its place, so
    // the line always names some reason.
    std::cerr << context_fault_text << ": " << fault_message(outcome.fault).value_or(std::string(unknown_fault_text))
              << "\n";
    platform::end_process_now(context_fault_exit_code);
  }
  // Without a fault the body has returned, so `value` is filled and can be moved out.
  return std::move(*outcome.value);
}

// `assets` points into `context` and is read again at each request for a page file, so the context
// must outlive the shell; run keeps it to the end.
platform::DesktopShellOptions shell_options(const config::AppContext& context) {
  platform::DesktopShellOptions options;
  // The first configured window is the main one, so the configuration must list at least one.
  options.window = context.config.windows.front();
  options.security = context.config.security;
  options.assets = &context.assets.table();
  options.window_icon_rgba = context.default_window_icon;
  options.window_icon_size = static_cast<int>(config::default_window_icon_size);
  options.app_identifier = context.config.identifier;
  options.package_info = context.package_info;
  options.opens_in_default_browser = links::is_official_link_url;
  return options;
}

}  // namespace

// Setup registers the offline state before the second callback gets its first command; swapping
// that order would make the offline commands throw.
void run() {
  const config::AppContext context = build_context_on_its_thread();
  auto shell = platform::DesktopShell::create(shell_options(context));
  if (!shell) {
    std::cerr << failed_to_run_text << ": " << shell.error() << "\n";
    platform::end_process_now(1);
  }
  // The handle keeps references to the runtime and to the shell's platform, so both must exist
  // before it.
  runtime::AsyncRuntime runtime;
  AppHandle app(runtime, (*shell)->platform());
  // The system clock: the offset of the adjustable clock stays zero in the program.
  static const offline_store::AdjustableClock clock;
  (*shell)->run([&] { return setup_offline_store(app, context, clock); },
                [&](bridge::Invocation invocation) {
                  handle_page_invoke(context.command_authority, app, std::move(invocation));
                });
}

void desktop_main() { run(); }

}  // namespace tendral::shell::app
