#pragma once
// The texts with which an invoke is refused before any command runs: a name
// of the shell's built-in services, and a name the command handler does not know.

#include <string>
#include <string_view>

namespace tendral::config::messages {

inline std::string command_not_allowed(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

inline std::string command_not_found(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

}  // namespace tendral::config::messages
