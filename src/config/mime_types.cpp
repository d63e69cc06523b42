/*
 * Finds a content type by cutting the extension from the last name in the key, lowering its case
 * and scanning a fixed table; anything unmatched is served as plain bytes.
 */
#include "config/mime_types.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace tendral::config {

std::string_view content_type_for(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 19> by_extension{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".txt", "text/plain; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".ico", "image/x-icon"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".wasm", "application/wasm"},
  }};
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, the start of the name.
  std::size_t name_start = key.rfind('/') + 1;
  std::size_t dot = key.rfind('.');
  // A dot in a folder name is no extension: in "/v1.2/readme" the dot is at 3 and the name starts
  // at 6.
  if (dot == std::string_view::npos || dot < name_start) return "application/octet-stream";
  // Runs from the last dot, so "app.js.map" gives ".map".
  std::string extension(key.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [known, type] : by_extension) {
    // The view points at a string literal and stays valid after the call.
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace tendral::config
