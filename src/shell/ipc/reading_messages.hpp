#pragma once
// Every text with which a command's arguments are refused, in one place.
// The forms follow the usual JSON-reader wording: "invalid type: X, expected Y",
// "invalid value: ...", "invalid length N, expected ...", "missing field `k`",
// "unknown variant `v`, expected ...".

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "json/json_text.hpp"

namespace tendral::shell::ipc::messages {

// What was found, as the messages name it: null, boolean `true`, integer `5`,
// floating point `5.5`, string "5", sequence, map.
std::string describe_found(const json::JsonValue& value);

std::string invalid_type(const json::JsonValue& found, std::string_view expected);
std::string invalid_value(std::string_view found, std::string_view expected);
std::string invalid_length(std::size_t count, std::string_view expected);
std::string missing_field(std::string_view key);
std::string unknown_variant(std::string_view text, std::span<const std::string_view> variants);

std::string missing_argument(std::string_view command, std::string_view key);
std::string invalid_args(std::string_view key, std::string_view command, std::string_view reason);

// Expectations named by the messages.
inline constexpr std::string_view expected_string = "a string";
inline constexpr std::string_view expected_u64 = "u64";
inline constexpr std::string_view expected_u32 = "u32";
inline constexpr std::string_view expected_boolean = "a boolean";
inline constexpr std::string_view expected_sequence = "a sequence";
inline constexpr std::string_view expected_unit = "unit";
inline constexpr std::string_view expected_string_or_map = "string or map";
inline constexpr std::string_view expected_single_key_map = "map with a single key";
inline constexpr std::string_view expected_fewer_elements = "fewer elements in array";

}  // namespace tendral::shell::ipc::messages
