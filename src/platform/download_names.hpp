#pragma once
// Where a download started by the page is saved: the user's download folder,
// under the name the page suggested reduced to a plain file name, made unique
// so that no existing file is overwritten.

#include <filesystem>
#include <string>
#include <string_view>

namespace tendral::platform {

// The last path component of the suggestion without control characters and
// without leading dots or blanks (never a hidden file, never "." or ".."); an
// empty result becomes `fallback`.
std::string safe_file_name(std::string_view suggested, std::string_view fallback);

// safe_file_name with the fallback "descarga".
std::string safe_download_name(std::string_view suggested);

// `folder/name`, or `folder/stem (n)ext` with the smallest n from 1 that names no existing entry.
std::filesystem::path unique_download_path(const std::filesystem::path& folder, const std::string& name);

}  // namespace tendral::platform
