/*
 * A test sets the window flag and the failure texts before it runs a command, and afterwards reads
 * the lists of printed labels and opened addresses to see what reached the platform.
 */
#pragma once
// A shell platform that records what the commands ask of it and fails on request.

#include <optional>
#include <string>
#include <vector>

#include "bridge_types/shell_platform.hpp"

namespace tendral::shell::testing {

class RecordingPlatform final : public bridge::ShellPlatform {
 public:
  bool has_webview_window(std::string_view label) const override { return main_window && label == "main"; }

  Status print_webview_window(std::string_view label) override {
    // Recorded before the failure check, so a request that fails still shows in the list.
    printed.emplace_back(label);
    if (print_failure) return error(*print_failure);
    return {};
  }

  Status open_in_default_browser(const std::string& url) override {
    opened.push_back(url);
    if (open_failure) return error(*open_failure);
    return {};
  }

  bool main_window = true;
  std::optional<std::string> print_failure;
  std::optional<std::string> open_failure;
  std::vector<std::string> printed;
  std::vector<std::string> opened;
};

}  // namespace tendral::shell::testing
