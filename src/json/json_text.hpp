#pragma once
// The JSON layer of the desktop side.
//
// A parsed value keeps the kind of every number (unsigned 64-bit, signed
// 64-bit, double) and holds object members in ascending byte order of their
// keys, so every text written from it is independent of how it was received.
// The compact writer puts no white space between tokens and escapes only the
// quotation mark, the reverse solidus and the characters below U+0020
// (lower-case \u00xx); solidus, DEL and non-ASCII characters are written raw.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.hpp"

namespace tendral::json {

using JsonValue = nlohmann::json;

// Deeper input is refused before it is parsed: recursive writers would
// otherwise overflow the stack on a payload such as a megabyte of "[[[[".
inline constexpr std::size_t max_nesting_depth = 128;

// Parses one JSON text. Refuses invalid UTF-8, lone surrogates, trailing
// content and nesting deeper than max_nesting_depth, each with a clear text.
Result<JsonValue> parse_json(std::string_view text);

// Compact text of a parsed value; fails only on text that is not UTF-8.
Result<std::string> write_json(const JsonValue& value);

// A JSON string literal for the text, with the escapes described above.
Result<std::string> write_json_string(std::string_view text);

}  // namespace tendral::json
