#pragma once
// The desktop shell over GTK and WebKitGTK: one window holding one web view on
// the application's own origin, tendral://localhost/, served from the embedded
// files. The page reaches the program only through
// window.__TENDRAL_IPC__.invoke(command, args), which this shell defines.
// The rest of the program uses this header and never a GTK or WebKit one.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "bridge_types/invocation.hpp"
#include "bridge_types/shell_platform.hpp"
#include "common/result.hpp"
#include "config/app_config.hpp"
#include "config/embedded_assets.hpp"
#include "config/package_info.hpp"

namespace tendral::platform {

inline constexpr const char* app_origin = "tendral://localhost";

struct DesktopShellOptions {
  config::WindowConfig window;
  config::SecurityConfig security;
  const config::EmbeddedAssetTable* assets = nullptr;
  std::span<const unsigned char> window_icon_rgba;  // square, rows top to bottom
  int window_icon_size = 0;
  std::string app_identifier;
  config::PackageInfo package_info;
  // Whether the page's request for a new window (a link with target=_blank,
  // window.open) at this address goes to the default browser; the window never
  // opens a second one, and without this every such request is refused.
  std::function<bool(std::string_view address)> opens_in_default_browser;
};

class DesktopShell {
 public:
  // Connects to the display. Fails when there is none, with GTK's reason.
  static Result<std::unique_ptr<DesktopShell>> create(DesktopShellOptions options);

  DesktopShell(const DesktopShell&) = delete;
  DesktopShell& operator=(const DesktopShell&) = delete;
  ~DesktopShell();

  // Runs the event loop. At its first ready event the window is created and
  // `setup` runs; an error of setup ends the process with its text. Every
  // invoke of the page then goes to `deliver` on the main thread, one at a
  // time and never before setup has returned. Closing the window ends the process.
  [[noreturn]] void run(std::function<Status()> setup, std::function<void(bridge::Invocation)> deliver);

  // Window lookup, printing and the default browser, as the commands need them.
  bridge::ShellPlatform& platform();

  struct State;

 private:
  explicit DesktopShell(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace tendral::platform
