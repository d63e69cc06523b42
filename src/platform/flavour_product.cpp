// The product flavour: no automation, the real microphone, printing through the print dialog.

#include "platform/flavour.hpp"

namespace tendral::platform::flavour {

void configure_web_context(WebKitWebContext*, const config::PackageInfo&, WebKitWebView**) {}

WebKitWebView* new_web_view(WebKitWebContext* context, WebKitUserContentManager* content_manager) {
  return WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content_manager, nullptr));
}

void choose_capture_devices(WebKitSettings*) {}

std::optional<std::string> print_to_file_destination() { return std::nullopt; }

}  // namespace tendral::platform::flavour
