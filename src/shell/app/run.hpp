#pragma once
// The program's spine: build the application context on its own thread, build
// the desktop shell from it and run the event loop until the window closes.

namespace tendral::shell::app {

// Never returns: the process ends inside the event loop, or with the fatal
// errors of start-up (context fault: exit code 101; no display: exit code 1).
[[noreturn]] void run();

// The program's main function.
[[noreturn]] void desktop_main();

}  // namespace tendral::shell::app
