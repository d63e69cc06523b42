/*
 * Splits a version text into numbers and identifiers, and ranks two parsed versions. Parsing works
 * from the right end inwards: the build metadata is cut off at the first plus, then the
 * pre-release at the first dash, and what is left must be exactly three numbers. The comparison
 * relies on what parsing has checked, above all that numeric pre-release identifiers have no
 * leading zeros.
 */
#include "common/semantic_version.hpp"

#include <algorithm>
#include <limits>

namespace tendral {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_identifier_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool all_digits(std::string_view text) { return std::all_of(text.begin(), text.end(), is_digit); }

// A numeric part: digits only, no leading zero unless it is "0", fits 64 bits.
bool read_number(std::string_view text, std::uint64_t& out) {
  if (text.empty() || !all_digits(text) || (text.size() > 1 && text[0] == '0')) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so the next step cannot wrap: after 1844674407370955161 a digit 5
    // still fits, while a 6 is refused.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
    value = value * 10 + digit;
  }
  out = value;
  return true;
}

// Empty parts are kept: "1..2" gives three parts and an empty text gives one, so the callers'
// checks can refuse them.
std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

bool valid_identifiers(const std::vector<std::string_view>& parts, bool numeric_without_zeros) {
  return std::all_of(parts.begin(), parts.end(), [&](std::string_view part) {
    if (part.empty() || !std::all_of(part.begin(), part.end(), is_identifier_char)) return false;
    return !(numeric_without_zeros && all_digits(part) && part.size() > 1 && part[0] == '0');
  });
}

std::strong_ordering compare_identifier(std::string_view a, std::string_view b) {
  const bool a_numeric = all_digits(a);
  const bool b_numeric = all_digits(b);
  if (a_numeric && b_numeric) {
    // Without leading zeros, the longer number is the larger one.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  if (a_numeric != b_numeric) return a_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  const auto refuse = [&] { return error(invalid_version_text(text)); };
  std::string_view rest = text;
  SemanticVersion version;

  // Build metadata goes first because it may hold dashes: in "1.0.0+a-b" the dash must not start a
  // pre-release.
  if (const std::size_t plus = rest.find('+'); plus != std::string_view::npos) {
    const std::string_view build = rest.substr(plus + 1);
    if (!valid_identifiers(split_dots(build), false)) return refuse();
    version.build = std::string(build);
    rest = rest.substr(0, plus);
  }
  // Later dashes belong to the identifiers: "1.0.0-x-y" has the single identifier "x-y".
  if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
    const auto parts = split_dots(rest.substr(dash + 1));
    if (!valid_identifiers(parts, true)) return refuse();
    version.pre_release.assign(parts.begin(), parts.end());
    rest = rest.substr(0, dash);
  }
  const auto core = split_dots(rest);
  if (core.size() != 3 || !read_number(core[0], version.major) ||
      !read_number(core[1], version.minor) || !read_number(core[2], version.patch)) {
    return refuse();
  }
  return version;
}

std::strong_ordering compare_precedence(const SemanticVersion& a, const SemanticVersion& b) {
  if (auto order = a.major <=> b.major; order != 0) return order;
  if (auto order = a.minor <=> b.minor; order != 0) return order;
  if (auto order = a.patch <=> b.patch; order != 0) return order;
  // With a release on at least one side the two flags decide: true ranks above false, so 1.0.0 is
  // above 1.0.0-rc, and two releases are equal.
  if (a.pre_release.empty() || b.pre_release.empty()) {
    return a.pre_release.empty() <=> b.pre_release.empty();
  }
  const std::size_t shared = std::min(a.pre_release.size(), b.pre_release.size());
  for (std::size_t i = 0; i < shared; ++i) {
    if (auto order = compare_identifier(a.pre_release[i], b.pre_release[i]); order != 0) return order;
  }
  // The shared identifiers are equal here, so the longer list ranks higher: 1.0.0-a.1 is above
  // 1.0.0-a.
  return a.pre_release.size() <=> b.pre_release.size();
}

}  // namespace tendral
