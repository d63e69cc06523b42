#pragma once
// The GTK main loop, reached from any thread without GTK headers: WebKit
// objects may be touched only on the main thread, so work computed elsewhere
// (replies of background commands, the end of the process) is posted here.

#include <functional>

namespace tendral::platform {

// Runs `work` on the main loop's thread, soon, in posting order.
void post_to_main_loop(std::function<void()> work);

// Ends the process from the main loop with `exit_code`, doing no shutdown work.
void end_process_from_main_loop(int exit_code);

// Flushes the standard streams and ends the process at once: worker threads
// that still wait on the network are not joined.
[[noreturn]] void end_process_now(int exit_code);

}  // namespace tendral::platform
