/*
 * Creates the database's folders one path level at a time and its file in one exclusive open,
 * leaving whatever already exists untouched.
 */
#include "offline_store/private_files.hpp"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tendral::offline_store {
namespace {

bool is_folder(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string system_text(int code) { return std::error_code(code, std::generic_category()).message(); }

}  // namespace

Status create_private_folders(const std::filesystem::path& folder) {
  std::filesystem::path prefix;
  for (const auto& part : folder) {
    prefix /= part;
    if (is_folder(prefix)) continue;
    if (::mkdir(prefix.c_str(), 0700) != 0) {
      const int code = errno;
      // Another process may make the folder between the check and mkdir, which counts as success;
      // a non-folder in the way is reported as ENOTDIR.
      if (code == EEXIST && is_folder(prefix)) continue;
      return error(system_text(code == EEXIST ? ENOTDIR : code));
    }
  }
  return {};
}

void create_private_file_if_missing(const std::filesystem::path& file) {
  // O_EXCL fails on any existing path, even a dangling symlink.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace tendral::offline_store
