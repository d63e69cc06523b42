#pragma once
// How much memory the window's web engine may keep. The window shows one
// single-page application from local files: it never goes back to an earlier
// page, and its files need no memory cache of their own. What it frees when
// the operator closes tabs, WebKit hands back to the system only when its
// memory pressure handler sees the process above a threshold.

#include <webkit2/webkit2.h>

#include "platform/gobject_ref.hpp"

namespace tendral::platform {

// The limit the web process's memory pressure handler measures its thresholds
// against, and the fractions of it at which it frees caches (conservative) and
// also compiled code after a full collection (strict). It never ends the
// process: the page would lose the operator's open sales.
struct WebProcessMemoryLimits {
  unsigned limit_mib;
  double conservative_fraction;
  double strict_fraction;
  double poll_interval_seconds;
};
inline constexpr WebProcessMemoryLimits web_process_memory_limits{512, 0.3, 0.5, 20};

// A web context keeping the limits above for its web processes, with the
// smallest cache model, on the given data folders.
GObjectRef<WebKitWebContext> new_lean_web_context(WebKitWebsiteDataManager* manager);

// The view keeps no back/forward page cache: the application never leaves its page.
void keep_no_page_history(WebKitSettings* settings);

// The view draws its pages without accelerated compositing: layers composited on GL
// keep their tiles as textures, which on a machine whose GL is software (no GPU driver,
// as under Xvfb and on many shop computers) are anonymous memory of the web process,
// some 70 MiB with four tabs open. The window's pages are forms and tables without
// 3D transforms or video, which the CPU paints and scrolls quickly.
void draw_pages_without_compositing(WebKitSettings* settings);

// Workaround: Skia's GPU painting keeps its tiles and caches as textures, and on a
// machine whose GL is software (no GPU driver, as under Xvfb and on many shop
// computers) those are anonymous memory of the web process: about 45 MiB at the
// sign-in and 120 MiB once tabs have been open. The window's pages are forms and
// tables, which the CPU paints quickly. WebKitGTK 2.50
// offers no setting for it, only the environment variable, which must be set
// before the web process starts; a value the user set is kept. Remove once
// WebKit offers a setting (or bounds its GPU painting caches).
void paint_pages_on_the_cpu();

// Workaround: with compositing off the view never hands frames over as DMA-BUF, yet
// WebKitGTK 2.50's renderer for them still sets up an EGL display with its buffers in
// the program itself, some 4 MiB on a software GL. As above, only an environment
// variable turns it off, before the first view loads; a value the user set is kept.
// Remove with the compositing policy, if the window ever composites again.
void hand_frames_over_without_dmabuf();

}  // namespace tendral::platform
