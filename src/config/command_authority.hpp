#pragma once
// Which of the page's invokes may reach a command. The page is granted no
// command of the shell's built-in services (names "plugin:<service>|<command>"),
// and the program's own commands are not subject to grants, so the page
// reaches exactly the program's own commands.

#include <string_view>

#include "common/result.hpp"

namespace tendral::config {

class CommandAuthority {
 public:
  // Success lets the invoke go on to the command handler; the failure is the refusal text.
  Status check(std::string_view command) const;
};

}  // namespace tendral::config
