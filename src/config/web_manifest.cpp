/*
 * Parses the manifest as JSON, looks up its background colour and decodes the hex digits into
 * three bytes. Each step that fails gives an empty result, so a caller cannot tell a broken
 * manifest from a missing colour.
 */
#include "config/web_manifest.hpp"

#include <string>

#include "json/json_text.hpp"

namespace tendral::config {
namespace {

std::optional<std::uint8_t> hex_digit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

std::optional<RgbColour> hex_colour(std::string_view text) {
  // Exactly 7 characters keeps the indexes below, which reach 6, within the text.
  if (text.size() != 7 || text.front() != '#') return std::nullopt;
  std::uint8_t channels[3];
  for (std::size_t i = 0; i < 3; ++i) {
    auto high = hex_digit(text[1 + 2 * i]);
    auto low = hex_digit(text[2 + 2 * i]);
    if (!high || !low) return std::nullopt;
    // The first digit of a pair is the high one: "#1a2B3c" gives 1*16+10 = 26, then 43 and 60.
    channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return RgbColour{channels[0], channels[1], channels[2]};
}

}  // namespace

std::optional<RgbColour> manifest_background_colour(std::string_view manifest) {
  Result<json::JsonValue> parsed = json::parse_json(manifest);
  // The object test comes before the member lookup, since valid JSON may also be an array or a
  // plain value.
  if (!parsed || !parsed->is_object()) return std::nullopt;
  auto colour = parsed->find("background_color");
  if (colour == parsed->end() || !colour->is_string()) return std::nullopt;
  return hex_colour(colour->get_ref<const std::string&>());
}

}  // namespace tendral::config
