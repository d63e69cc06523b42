// Replays the fuzzer's seeds and every crashing input it ever found through
// the same harness, in the normal build: each must get one sound reply.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/command_harness.hpp"

namespace tendral::fuzz {
namespace {

namespace fs = std::filesystem;

struct KeptInput {
  std::string name;
  fs::path file;
};

void PrintTo(const KeptInput& c, std::ostream* os) { *os << c.name; }

// Runs while the tests are registered, so the folders are read before any test starts. Each
// regular file becomes one case.
std::vector<KeptInput> kept_inputs() {
  std::vector<KeptInput> inputs;
  for (const auto& [folder, prefix] : {std::pair{TENDRAL_FUZZ_SEEDS, "seed_"}, std::pair{TENDRAL_FUZZ_REGRESSIONS, ""}}) {
    // A folder that does not exist adds no cases, whereas directory_iterator would throw on it.
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
      std::string name = prefix + entry.path().filename().string();
      // A seed file a-1.bin becomes seed_a_1_bin, as test names cannot hold punctuation. File
      // names must still differ after this, because duplicate test names are rejected. The cast
      // matters because isalnum is undefined for negative char values.
      std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      inputs.push_back({name, entry.path()});
    }
  }
  // Directory order is unspecified, so sorting keeps the test order stable.
  std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return inputs;
}

class KeptFuzzInput : public ::testing::TestWithParam<KeptInput> {};

TEST_P(KeptFuzzInput, GetsOneSoundReply) {
  std::ifstream file(GetParam().file, std::ios::binary);
  const std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto problem = run_command_input(input);
  // The streamed message is evaluated only on failure, when problem holds a value to dereference.
  EXPECT_FALSE(problem) << *problem;
}

INSTANTIATE_TEST_SUITE_P(Inputs, KeptFuzzInput, ::testing::ValuesIn(kept_inputs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tendral::fuzz
