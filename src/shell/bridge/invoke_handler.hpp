#pragma once
// The command handler: the one way the page reaches the desktop side.

#include "bridge_types/invocation.hpp"
#include "shell/bridge/app_handle.hpp"

namespace tendral::shell {

// Recognises the sixteen command names byte for byte. For a known name it
// takes the invocation (leaving it moved-from), runs the command and replies
// once, before returning or later from a task, and returns true. For any
// other name it leaves the invocation untouched and returns false: the shell
// answers it.
bool invoke_handler(const AppHandle& app, bridge::Invocation& invocation);

}  // namespace tendral::shell
