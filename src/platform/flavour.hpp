#pragma once
// What differs between the product and the test flavour of the program. The
// product links flavour_product.cpp; only the test executable links
// flavour_test.cpp, which lets WebKit's WebDriver drive the window, records
// from mock capture devices and prints to a PDF file instead of showing the
// print dialog.

#include <optional>
#include <string>

#include <webkit2/webkit2.h>

#include "config/package_info.hpp"

namespace tendral::platform::flavour {

// Called once, before any web view exists.
void configure_web_context(WebKitWebContext* context, const config::PackageInfo& package, WebKitWebView** main_view);

WebKitWebView* new_web_view(WebKitWebContext* context, WebKitUserContentManager* content_manager);

// Which capture devices the page's media streams use: the machine's own in the
// product, WebKit's mock microphone and camera in the test flavour (Xvfb has none).
void choose_capture_devices(WebKitSettings* settings);

// The PDF file that printing writes to without a dialog; none in the product.
std::optional<std::string> print_to_file_destination();

}  // namespace tendral::platform::flavour
