// tendral-embed: the build step that turns the web build output and the
// bundle icon into C++ sources of constant data.
//   tendral-embed web <folder> <output.cpp>
//   tendral-embed icon <icon.ico> <output.cpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "config/generator/table_source.hpp"
#include "config/generator/web_files.hpp"

namespace {

using tendral::Result;

Result<std::string> make_source(const std::string& mode, const std::string& input) {
  using namespace tendral::config::generator;
  if (mode == "web") {
    auto files = collect_web_files(input);
    if (!files) return std::move(files).take_error();
    return asset_table_source(*files);
  }
  if (mode == "icon") {
    std::ifstream file(input, std::ios::binary);
    if (!file) return tendral::error("cannot read " + input);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto rgba = first_icon_image_rgba(bytes);
    if (!rgba) return std::move(rgba).take_error();
    return window_icon_source(*rgba);
  }
  return tendral::error("unknown mode " + mode);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tendral-embed web|icon <input> <output.cpp>\n";
    return 2;
  }
  Result<std::string> source = make_source(argv[1], argv[2]);
  if (!source) {
    std::cerr << "tendral-embed: " << argv[2] << ": " << source.error() << "\n";
    return 1;
  }
  // Written beside and renamed, so an interrupted build never leaves half a table.
  std::string output = argv[3];
  std::string partial = output + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << *source;
    if (!out.good()) {
      std::cerr << "tendral-embed: cannot write " << partial << "\n";
      return 1;
    }
  }
  if (std::rename(partial.c_str(), output.c_str()) != 0) {
    std::cerr << "tendral-embed: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}
