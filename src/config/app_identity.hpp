#pragma once
// Who the program is: the names every part of the desktop side agrees on.

#include <string_view>

namespace tendral::config {

inline constexpr std::string_view product_name = "Tendral POS";
inline constexpr std::string_view product_version = "0.27.93";
// Names the program's folders: the roaming data folder and the web view's data.
inline constexpr std::string_view app_identifier = "com.tendral.pos";
inline constexpr std::string_view main_window_label = "main";

}  // namespace tendral::config
