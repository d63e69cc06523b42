/*
 * Moves whole files between disk and memory byte for byte, in binary mode, and throws when a file
 * cannot be opened.
 */
#pragma once
// Reading and writing whole files in tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tendral::updater::testing {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in error and makes the write do nothing, so this one test
  // covers both.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tendral::updater::testing
