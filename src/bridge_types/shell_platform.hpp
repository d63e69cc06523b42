#pragma once
// What the printing and official-link commands need of the window system and
// the operating system. The desktop program implements it over WebKitGTK and
// GIO; the command-line driver and the tests supply their own.

#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tendral::bridge {

class ShellPlatform {
 public:
  virtual ~ShellPlatform() = default;

  // Whether a web-view window with this label (holding a web view of the same label) exists.
  virtual bool has_webview_window(std::string_view label) const = 0;
  // Asks that window's web view to print its current page; the error is the platform's description.
  virtual Status print_webview_window(std::string_view label) = 0;
  // Hands the address to the user's default browser without waiting for it.
  virtual Status open_in_default_browser(const std::string& url) = 0;
};

}  // namespace tendral::bridge
