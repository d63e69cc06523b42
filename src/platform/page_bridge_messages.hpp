#pragma once
// The texts with which the window's page bridge refuses an invoke itself,
// before any command sees it.

#include <string_view>

namespace tendral::platform::messages {

inline constexpr std::string_view refused_sender =
    "invoke refused: only the main window's page may call the program";
inline constexpr std::string_view command_name_not_text = "the command name must be a text";
// The reply of a command that dropped its invocation unanswered.
inline constexpr std::string_view ended_without_reply = "the command ended without replying";

}  // namespace tendral::platform::messages
