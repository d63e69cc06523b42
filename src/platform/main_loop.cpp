#include "platform/main_loop.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <glib.h>

namespace tendral::platform {

void post_to_main_loop(std::function<void()> work) {
  auto* heap_work = new std::function<void()>(std::move(work));
  // An idle source, not g_main_context_invoke: that would run at once when called on the main thread.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      heap_work, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void end_process_from_main_loop(int exit_code) {
  post_to_main_loop([exit_code] { end_process_now(exit_code); });
}

void end_process_now(int exit_code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace tendral::platform
