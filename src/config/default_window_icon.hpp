#pragma once
// The main window's icon: the first (32x32) image of icons/icon.ico as RGBA,
// rows from top to bottom, generated at build time.

#include <array>
#include <cstddef>

namespace tendral::config {

inline constexpr std::size_t default_window_icon_size = 32;

extern const std::array<unsigned char, default_window_icon_size * default_window_icon_size * 4>
    default_window_icon_rgba;

}  // namespace tendral::config
