/*
 * Ties a directory on disk to an object's scope, so paths taken from it go stale once the object
 * is destroyed.
 */
#pragma once
// A fresh folder for one test or benchmark, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tendral::test_support {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "tendral-test",
                      const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    // mkdtemp overwrites the six trailing X's in place, so this must be a writable string;
    // afterwards it holds the real name.
    std::string pattern = (parent / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed in " + parent.string());
    path_ = pattern;
  }
  // A copy's destructor would delete the folder while the original still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error_code, a failed removal doesn't throw out of the destructor, which would
    // terminate the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tendral::test_support
