// libFuzzer entry: every input is one call of the command handler
// (command_harness.hpp); a broken promise ends the run like a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/command_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto problem =
      tendral::fuzz::run_command_input(std::string_view(reinterpret_cast<const char*>(data), size));
  if (problem) {
    std::fprintf(stderr, "broken promise of the command bridge: %s\n", problem->c_str());
    std::abort();
  }
  return 0;
}
