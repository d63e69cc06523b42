#pragma once
// What the desktop shell reads from the web application's manifest (the W3C
// web app manifest that index.html links, among the embedded files): the
// colour the page shows before it has painted, which the window starts in.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tendral::config {

inline constexpr std::string_view web_manifest_key = "/manifest.webmanifest";

struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// The manifest's background_color when it is written "#rrggbb" (in either
// letter case); nothing for any other form, or a text that is no JSON object.
std::optional<RgbColour> manifest_background_colour(std::string_view manifest);

}  // namespace tendral::config
