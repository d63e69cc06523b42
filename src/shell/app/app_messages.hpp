#pragma once
// The texts of the program's start-up, written to the standard error stream.

#include <string_view>

namespace tendral::shell::app {

// Followed by ": " and the reason the application could not be built.
inline constexpr std::string_view failed_to_run_text = "failed to run Tendral POS desktop";
// Followed by ": " and the fault, when building the application context faulted.
inline constexpr std::string_view context_fault_text = "building the application context faulted";
// The fault, when what was thrown is not a standard exception.
inline constexpr std::string_view unknown_fault_text = "unknown fault";
// The exit code of a fault on the context thread.
inline constexpr int context_fault_exit_code = 101;

}  // namespace tendral::shell::app
