/*
 * Tests whether a text has one of the accepted UUID shapes: is_uuid_text strips braces or the URN
 * prefix, then leaves length and characters to the two shape checks.
 */
#include "offline_store/canonical/uuid_text.hpp"

namespace tendral::offline_store {
namespace {

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_plain(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!is_hex_digit(c)) return false;
  }
  return true;
}

bool is_hyphenated(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hyphen_place = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen_place ? text[i] != '-' : !is_hex_digit(text[i])) return false;
  }
  return true;
}

}  // namespace

bool is_uuid_text(std::string_view text) {
  constexpr std::string_view urn_prefix = "urn:uuid:";
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') return is_hyphenated(text.substr(1, 36));
  // The prefix match is case-sensitive, and only the hyphenated form may follow it: 9 prefix
  // characters and 36 more make 45, while 32 plain digits after the prefix fail.
  if (text.starts_with(urn_prefix)) return is_hyphenated(text.substr(urn_prefix.size()));
  return is_plain(text) || is_hyphenated(text);
}

}  // namespace tendral::offline_store
