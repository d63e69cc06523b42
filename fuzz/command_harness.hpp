#pragma once
// The command handler as the fuzzer and the regression test drive it: a real
// store in a private folder behind the real bridge, with an offline session
// kept active between inputs, and a check of what the bridge promises the
// page for every call.
//
// One input is one call: the command name up to the first line break, then
// the arguments as JSON text (none means an empty object).

#include <optional>
#include <string>
#include <string_view>

namespace tendral::fuzz {

// The session the harness keeps active: the scope and clock of the seeds.
inline constexpr std::string_view harness_tenant = "tenant-1";
inline constexpr std::string_view harness_user = "user-1";

// Runs one input through the shared harness (made on first use) and gives a
// description of the first broken promise: no reply, a second reply, a reply
// that is not JSON, a rejection that is not a JSON text, a result record
// integer beyond 2^53 - 1, a poisoned store lock. Crashes and sanitizer
// reports end the process by themselves.
std::optional<std::string> run_command_input(std::string_view input);

}  // namespace tendral::fuzz
