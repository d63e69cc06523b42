#pragma once
// Content types of the embedded files, by file name. WebKit refuses module
// scripts served under any other type, and leaves the page blank.

#include <string_view>

namespace tendral::config {

std::string_view content_type_for(std::string_view key);

}  // namespace tendral::config
