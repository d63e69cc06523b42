// The test flavour: WebKit's WebDriver may drive the main window, media streams
// come from WebKit's mock devices, and printing writes a PDF to
// $TENDRAL_TEST_PRINT_TO. Never linked into the product.

#include <cstdlib>

#include "platform/flavour.hpp"

namespace tendral::platform::flavour {
namespace {

struct SessionTarget {
  config::PackageInfo package;
  WebKitWebView** main_view;
};

// The session drives the program's own window instead of opening one.
WebKitWebView* session_web_view(WebKitAutomationSession*, gpointer data) {
  return *static_cast<SessionTarget*>(data)->main_view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* target = static_cast<SessionTarget*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  const config::PackageInfo& package = target->package;
  webkit_application_info_set_name(info, package.name.c_str());
  webkit_application_info_set_version(info, package.version.major, package.version.minor, package.version.patch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(session_web_view), data);
}

// Ending a session closes the view; without a window to destroy the driver answers "no such window".
void on_view_close(WebKitWebView* closing, gpointer) { gtk_widget_destroy(gtk_widget_get_toplevel(GTK_WIDGET(closing))); }

void free_target(gpointer data, GClosure*) { delete static_cast<SessionTarget*>(data); }

}  // namespace

void configure_web_context(WebKitWebContext* context, const config::PackageInfo& package, WebKitWebView** main_view) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  auto* target = new SessionTarget{package, main_view};
  g_signal_connect_data(context, "automation-started", G_CALLBACK(on_automation_started), target, free_target,
                        GConnectFlags(0));
}

WebKitWebView* new_web_view(WebKitWebContext* context, WebKitUserContentManager* content_manager) {
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            content_manager, "is-controlled-by-automation", TRUE, nullptr));
  g_signal_connect(view, "close", G_CALLBACK(on_view_close), nullptr);
  return view;
}

void choose_capture_devices(WebKitSettings* settings) { webkit_settings_set_enable_mock_capture_devices(settings, TRUE); }

std::optional<std::string> print_to_file_destination() {
  const char* path = std::getenv("TENDRAL_TEST_PRINT_TO");
  if (path == nullptr || *path == '\0') return std::nullopt;
  return std::string(path);
}

}  // namespace tendral::platform::flavour
