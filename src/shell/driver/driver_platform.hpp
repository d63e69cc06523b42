#pragma once
// The platform of the command-line driver: there is no window, and links are
// recorded on standard error ("open: URL") instead of starting a browser.

#include <ostream>

#include "bridge_types/shell_platform.hpp"

namespace tendral::shell::driver {

class DriverPlatform final : public bridge::ShellPlatform {
 public:
  explicit DriverPlatform(std::ostream& opened_links) : opened_links_(opened_links) {}

  bool has_webview_window(std::string_view label) const override;
  Status print_webview_window(std::string_view label) override;
  Status open_in_default_browser(const std::string& url) override;

 private:
  std::ostream& opened_links_;
};

}  // namespace tendral::shell::driver
