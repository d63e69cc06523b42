#pragma once
// The two commands that need the window system or the operating system
// instead of the offline store. They take no lock, so they keep working when
// the store's lock is poisoned; each gives JSON null or its failure text.

#include <string>

#include "bridge_types/shell_platform.hpp"
#include "common/result.hpp"
#include "json/json_text.hpp"

namespace tendral::shell::links {

// Opens the page of `linkKey` in the default browser without waiting for it.
Result<std::string> desktop_open_official_link(bridge::ShellPlatform& platform, const json::JsonValue& args);

// Asks the main window's web view to print its current page, without waiting for the dialog.
Result<std::string> desktop_print_inventory_ticket(bridge::ShellPlatform& platform);

}  // namespace tendral::shell::links
