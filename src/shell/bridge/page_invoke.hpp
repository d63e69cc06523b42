#pragma once
// The road of every invoke of the page, shared by the desktop shell and the
// command-line driver: the command authority, then the command handler, then
// the shell's answer to a name the handler does not know.

#include "bridge_types/invocation.hpp"
#include "config/command_authority.hpp"
#include "shell/bridge/app_handle.hpp"

namespace tendral::shell {

// Replies exactly once, now or later from a task.
void handle_page_invoke(const config::CommandAuthority& authority, const AppHandle& app, bridge::Invocation invocation);

}  // namespace tendral::shell
