#pragma once
// Inside the desktop shell: what its parts share. Only the platform's own
// sources include this header.

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/desktop_shell.hpp"
#include "platform/gobject_ref.hpp"

namespace tendral::platform {

// The commands need the window and the operating system; this is their view of them.
class GtkShellPlatform final : public bridge::ShellPlatform {
 public:
  explicit GtkShellPlatform(DesktopShell::State& state) : state_(state) {}
  bool has_webview_window(std::string_view label) const override;
  Status print_webview_window(std::string_view label) override;
  Status open_in_default_browser(const std::string& url) override;

 private:
  DesktopShell::State& state_;
};

struct DesktopShell::State {
  explicit State(DesktopShellOptions shell_options) : options(std::move(shell_options)), platform(*this) {}

  DesktopShellOptions options;
  GObjectRef<WebKitWebContext> context;
  GObjectRef<WebKitUserContentManager> content_manager;
  GtkWidget* window = nullptr;  // owned by GTK as a toplevel; null once destroyed
  WebKitWebView* view = nullptr;  // owned by the window
  // Known only to the script injected into the main window's top frame: a
  // message without it comes from somewhere else and is refused.
  std::string ipc_token;

  // Invokes wait here until setup has returned, and while a print dialog runs
  // its own loop, so that commands are delivered one at a time, in order.
  std::function<void(bridge::Invocation)> deliver;
  bool delivering = false;
  int holds = 1;
  std::deque<bridge::Invocation> waiting;

  GtkShellPlatform platform;
};

// The parts of the shell, each in its own file.
Status prepare_web_context(DesktopShell::State& state);
void install_page_bridge(DesktopShell::State& state);
void guard_navigation(DesktopShell::State& state);
void save_downloads_in_download_folder(DesktopShell::State& state);
// The user's download folder (XDG), where "Print to File" offers to save as well.
std::filesystem::path download_folder();
void allow_voice_capture(DesktopShell::State& state);

// Whether the view's main frame shows a page of the application's own origin.
bool shows_app_origin(WebKitWebView* view);

// Hands an invoke to `deliver`, or keeps it until the holds are released.
void offer_invocation(DesktopShell::State& state, bridge::Invocation invocation);
void hold_invocations(DesktopShell::State& state);
void release_invocations(DesktopShell::State& state);

}  // namespace tendral::platform
