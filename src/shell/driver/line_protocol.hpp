#pragma once
// The driver's line protocol. Each input line is one JSON object
// {"cmd": NAME, "args": VALUE} ("args" absent means {}); each gets exactly
// one output line, {"ok": RESULT} or {"err": REJECTION}, in compact JSON and
// in input order. A command is answered before the next line is read, the
// offline logins included. Names beginning with "@" are the driver's own
// directives, never commands of the program:
//   {"cmd":"@clock.advance","args":{"seconds":N}}  moves the store's clock forward.

#include <istream>
#include <ostream>

#include "config/command_authority.hpp"
#include "offline_store/clock.hpp"
#include "shell/bridge/app_handle.hpp"

namespace tendral::shell::driver {

// Serves lines until the end of the input.
void serve_lines(std::istream& input, std::ostream& output, const config::CommandAuthority& authority,
                 const AppHandle& app, offline_store::AdjustableClock& clock);

}  // namespace tendral::shell::driver
