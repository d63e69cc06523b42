/*
 * Answers window queries with no, fails a print request with the label it was given, and writes
 * links to a stream.
 */
#include "shell/driver/driver_platform.hpp"

namespace tendral::shell::driver {

bool DriverPlatform::has_webview_window(std::string_view) const { return false; }

Status DriverPlatform::print_webview_window(std::string_view label) {
  return error("the driver has no window labelled " + std::string(label));
}

Status DriverPlatform::open_in_default_browser(const std::string& url) {
  // Flushed so that the link shows at once; the caller is told of success although no browser
  // starts.
  opened_links_ << "open: " << url << '\n' << std::flush;
  return {};
}

}  // namespace tendral::shell::driver
