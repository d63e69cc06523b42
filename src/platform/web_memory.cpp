/*
 * Builds the web context that holds the web process to its memory limits, and turns off engine
 * features that keep memory. The context takes its pressure settings when it is constructed, while
 * the view's features are switched through its WebKitSettings. The last two functions write
 * environment variables instead, so they must run before WebKit reads them; prepare_web_context
 * calls both ahead of new_lean_web_context.
 */
#include "platform/web_memory.hpp"

#include <memory>

namespace tendral::platform {

GObjectRef<WebKitWebContext> new_lean_web_context(WebKitWebsiteDataManager* manager) {
  const WebProcessMemoryLimits& limits = web_process_memory_limits;
  std::unique_ptr<WebKitMemoryPressureSettings, decltype(&webkit_memory_pressure_settings_free)> pressure(
      webkit_memory_pressure_settings_new(), &webkit_memory_pressure_settings_free);
  // The fractions below count from this limit: with 512 MiB, 0.3 puts the conservative threshold
  // near 154 MiB and 0.5 puts the strict one at 256 MiB.
  webkit_memory_pressure_settings_set_memory_limit(pressure.get(), limits.limit_mib);
  webkit_memory_pressure_settings_set_conservative_threshold(pressure.get(), limits.conservative_fraction);
  webkit_memory_pressure_settings_set_strict_threshold(pressure.get(), limits.strict_fraction);
  // Zero means no kill threshold, so the limit is a base for the fractions and not a ceiling that
  // ends the process.
  webkit_memory_pressure_settings_set_kill_threshold(pressure.get(), 0);
  webkit_memory_pressure_settings_set_poll_interval(pressure.get(), limits.poll_interval_seconds);
  // The context copies the settings; they reach only processes it starts later, hence at construction.
  auto context = GObjectRef<WebKitWebContext>::adopt(WEBKIT_WEB_CONTEXT(g_object_new(
      WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", manager, "memory-pressure-settings", pressure.get(), nullptr)));
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

void keep_no_page_history(WebKitSettings* settings) { webkit_settings_set_enable_page_cache(settings, FALSE); }

void draw_pages_without_compositing(WebKitSettings* settings) {
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

// FALSE tells g_setenv not to overwrite, so a variable already present at start wins over the "1"
// given here.
void paint_pages_on_the_cpu() { g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE); }

void hand_frames_over_without_dmabuf() { g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE); }

}  // namespace tendral::platform
