#pragma once
// Writes the C++ source that defines embedded_asset_table and the default
// window icon, for the build to compile into the program's constant data.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/result.hpp"
#include "config/generator/web_files.hpp"

namespace tendral::config::generator {

// The source of `tendral::config::embedded_asset_table` for these files.
Result<std::string> asset_table_source(const std::vector<WebFile>& files);

// The first image of an ICO file as 32x32 RGBA, rows from top to bottom.
Result<std::array<unsigned char, 32 * 32 * 4>> first_icon_image_rgba(const std::string& ico_bytes);

// The source of `tendral::config::default_window_icon_rgba`.
std::string window_icon_source(const std::array<unsigned char, 32 * 32 * 4>& rgba);

}  // namespace tendral::config::generator
