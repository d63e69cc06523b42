/*
 * Reduces a suggested download name to a plain file name and finds a free path for it, without
 * creating the file.
 */
#include "platform/download_names.hpp"

namespace tendral::platform {

std::string safe_file_name(std::string_view suggested, std::string_view fallback) {
  // Both kinds of slash count on any platform: "C:\tmp\a.csv" becomes "a.csv", and a name ending
  // in a slash becomes the fallback.
  std::size_t last_separator = suggested.find_last_of("/\\");
  if (last_separator != std::string_view::npos) suggested.remove_prefix(last_separator + 1);
  std::string name;
  for (char c : suggested) {
    auto byte = static_cast<unsigned char>(c);
    // Compared as unsigned, so that UTF-8 bytes above 0x7f are kept.
    if (byte >= 0x20 && byte != 0x7f) name.push_back(c);
  }
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(0, 1);
  if (name.empty()) name = fallback;
  return name;
}

std::string safe_download_name(std::string_view suggested) { return safe_file_name(suggested, "descarga"); }

std::filesystem::path unique_download_path(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path candidate = folder / name;
  std::error_code ignored;
  // symlink_status does not follow links, so a link whose target is missing still counts as taken.
  if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) return candidate;
  std::filesystem::path as_path(name);
  // "informe.tar.gz" keeps ".gz" as its extension, which is what file managers show too.
  std::string stem = as_path.stem().string();
  std::string extension = as_path.extension().string();
  for (unsigned n = 1;; ++n) {
    candidate = folder / (stem + " (" + std::to_string(n) + ")" + extension);
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) return candidate;
  }
}

}  // namespace tendral::platform
