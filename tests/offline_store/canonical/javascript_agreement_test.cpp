// The canonical text must be what JavaScript's JSON.stringify writes for the
// same value with sorted keys, since the web application and the server hash
// payloads the same way. A seeded corpus is written here, node writes its
// text for every line, and the two are compared line by line.
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "offline_store/canonical/canonical_json.hpp"

namespace tendral::offline_store {
namespace {

using json::JsonValue;

class CorpusGenerator {
 public:
  explicit CorpusGenerator(std::uint64_t seed) : random_(seed) {}

  // Any finite double, drawn from its bit pattern so that subnormals, huge
  // and tiny exponents all appear.
  double any_double() {
    for (;;) {
      const double value = std::bit_cast<double>(random_());
      if (std::isfinite(value)) return value;
    }
  }

  // A short decimal such as 1234e-9, which lands on the boundaries of the
  // plain and exponent layouts far more often than random bit patterns.
  double decimal_double() {
    const int digits = pick(1, 17);
    std::string text = std::to_string(pick(1, 9));
    for (int i = 1; i < digits; ++i) text.push_back(static_cast<char>('0' + pick(0, 9)));
    text.append("e").append(std::to_string(pick(-30, 30)));
    const double value = std::stod(text);
    return pick(0, 1) == 0 ? value : -value;
  }

  JsonValue nested_value(int depth) {
    const int choice = pick(0, depth >= 4 ? 5 : 7);
    switch (choice) {
      case 0: return nullptr;
      case 1: return pick(0, 1) == 1;
      case 2: return safe_integer();
      case 3: return pick(0, 1) == 0 ? any_double() : decimal_double();
      case 4:
      case 5: return text();
      case 6: {
        JsonValue array = JsonValue::array();
        for (int i = pick(0, 4); i > 0; --i) array.push_back(nested_value(depth + 1));
        return array;
      }
      default: {
        JsonValue object = JsonValue::object();
        for (int i = pick(0, 5); i > 0; --i) object[key()] = nested_value(depth + 1);
        return object;
      }
    }
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Integers that JavaScript reads exactly; beyond 2^53 the two sides differ on purpose.
  JsonValue safe_integer() {
    constexpr std::int64_t limit = (std::int64_t{1} << 53);
    const std::int64_t magnitude = std::uniform_int_distribution<std::int64_t>(0, limit)(random_);
    if (pick(0, 1) == 0) return static_cast<std::uint64_t>(magnitude);
    return -magnitude;
  }

  // Keys that order differently by UTF-8 bytes, by UTF-16 units and by
  // JavaScript's own enumeration: capitals, prefixes, integer-like keys,
  // a character above U+FFFF against one just below it.
  std::string key() {
    static const std::vector<std::string> keys = {
        "", "a", "ab", "Z", "zeta", "9", "10", "01", "\xc3\xa9", "e\xcc\x81", "\xef\xbd\x81",
        "\xf0\x9f\x98\x80", "\x01", "\"q\"", "back\\slash", "tab\there", "/"};
    return keys[static_cast<std::size_t>(pick(0, static_cast<int>(keys.size()) - 1))];
  }

  // Strings mixing every escape class with raw solidus, DEL and multi-byte characters.
  std::string text() {
    static const std::vector<std::string> pieces = {
        "caja", " ", "\"", "\\", "/", "\b", "\t", "\n", "\f", "\r", "\x0b", "\x1f", "\x01", "\x7f",
        "\xc2\x80", "\xc3\xb1", "\xe2\x80\xa8", "\xef\xbf\xbf", "\xf0\x9f\x98\x80", "0.19"};
    std::string result;
    for (int i = pick(0, 6); i > 0; --i) {
      result += pieces[static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size()) - 1))];
    }
    return result;
  }

  std::mt19937_64 random_;
};

std::vector<JsonValue> build_corpus() {
  std::vector<JsonValue> corpus;
  const double boundaries[] = {
      0.0, -0.0, 1.0, -1.0, 2.5, 0.1 + 0.2, 100.0, 1e20, 1e21, 9.999999999999999e20, 123456789012345680000.0,
      1e-6, 1e-7, 1.5e-7, 0.000001234, 1.234e-7, 9007199254740992.0, 9007199254740993.0, 18446744073709551616.0,
      5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(), 1.0 / 3.0, -2.0 / 3.0};
  for (double value : boundaries) corpus.emplace_back(value);
  CorpusGenerator generator(20240501);
  for (int i = 0; i < 20000; ++i) corpus.emplace_back(generator.any_double());
  for (int i = 0; i < 20000; ++i) corpus.emplace_back(generator.decimal_double());
  for (int i = 0; i < 3000; ++i) corpus.push_back(generator.nested_value(0));
  return corpus;
}

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& stem)
      : path_(std::filesystem::path(testing::TempDir()) / (stem + "-" + std::to_string(::getpid()) + ".jsonl")) {}
  ~TemporaryFile() { std::filesystem::remove(path_); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs the command and gives its standard output, or fails the test.
std::vector<std::string> output_lines_of(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot start: " << command;
    return {};
  }
  std::string output;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_EQ(status, 0) << "command failed: " << command;
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(CanonicalJsonAgreesWithJavaScript, OnRandomDoublesAndNestedObjects) {
  const std::string node = TENDRAL_NODE_EXECUTABLE;
  ASSERT_FALSE(node.empty() || node.ends_with("NOTFOUND")) << "node is needed to run this test";

  const auto corpus = build_corpus();
  TemporaryFile corpus_file("canonical-corpus");
  {
    std::ofstream out(corpus_file.path(), std::ios::binary);
    for (const auto& value : corpus) {
      auto text = json::write_json(value);
      ASSERT_TRUE(text.ok()) << text.error();
      out << *text << '\n';
    }
    ASSERT_TRUE(out.good());
  }

  const auto expected = output_lines_of("'" + node + "' '" SORTED_STRINGIFY_SCRIPT "' '" +
                                        corpus_file.path().string() + "'");
  ASSERT_EQ(expected.size(), corpus.size());

  int mismatches = 0;
  for (std::size_t i = 0; i < corpus.size() && mismatches < 20; ++i) {
    auto canonical = canonical_json(corpus[i]);
    ASSERT_TRUE(canonical.ok()) << canonical.error();
    if (*canonical != expected[i]) {
      ++mismatches;
      ADD_FAILURE() << "line " << i << " written as " << *json::write_json(corpus[i]) << "\n  canonical:  "
                    << *canonical << "\n  JavaScript: " << expected[i];
    }
  }
}

}  // namespace
}  // namespace tendral::offline_store
