/*
 * Carries out the two commands through the ShellPlatform passed in, keeping no state between
 * calls. Each checks its precondition first, then asks the platform, and turns a refusal into
 * operator text.
 */
#include "shell/links/link_and_print_commands.hpp"

#include "config/app_identity.hpp"
#include "shell/ipc/command_args.hpp"
#include "shell/ipc/command_names.hpp"
#include "shell/links/link_and_print_messages.hpp"
#include "shell/links/official_link_table.hpp"

namespace tendral::shell::links {

Result<std::string> desktop_open_official_link(bridge::ShellPlatform& platform, const json::JsonValue& args) {
  auto link_key = ipc::string_command_arg(command_names::open_official_link, "linkKey", args);
  if (!link_key) return std::move(link_key).take_error();
  // The page supplies only a key, and the address comes from the table, so an unknown key ends
  // here before the platform is called.
  auto url = official_link_url(*link_key);
  if (!url) return error(std::string(messages::link_not_allowed));
  // The platform's reason is dropped: the page offers the address to copy instead.
  if (!platform.open_in_default_browser(*url)) return error(std::string(messages::browser_not_opened));
  return std::string("null");
}

Result<std::string> desktop_print_inventory_ticket(bridge::ShellPlatform& platform) {
  // Checked first so that a missing window gets its own text instead of a general printing
  // failure.
  if (!platform.has_webview_window(config::main_window_label)) {
    return error(std::string(messages::main_window_missing));
  }
  auto printed = platform.print_webview_window(config::main_window_label);
  if (!printed) return error(messages::print_not_opened(printed.error()));
  return std::string("null");
}

}  // namespace tendral::shell::links
