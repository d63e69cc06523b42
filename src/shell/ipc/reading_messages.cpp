/*
 * Builds the texts that tell why a JSON value could not be read: one function describes the value
 * found, and others join such a description with what was expected. The code here only formats;
 * callers decide that something is wrong. Arrays and objects are named by kind alone, so nested
 * data stays out of the message.
 */
#include "shell/ipc/reading_messages.hpp"

#include <charconv>

namespace tendral::shell::ipc::messages {
namespace {

std::string float_text(double value) {
  // The shortest text that reads back as the same double has at most 24 characters, so the buffer
  // suffices and the error code is not looked at.
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  // 3.0 arrives here as `3` and leaves as `3.0`; 1.5 and 1e+30 stay as they are. The `n` and `i`
  // in the search set keep `nan` and `inf` without a suffix.
  std::string text(buffer, end);
  // A float that prints like an integer is still named as a float.
  if (text.find_first_of(".eEni") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string describe_found(const json::JsonValue& value) {
  using Kind = json::JsonValue::value_t;
  switch (value.type()) {
    case Kind::null:
      return "null";
    case Kind::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    // Unsigned and signed integers are read by their own types: 18446744073709551615 does not fit
    // the signed one, and -1 does not fit this one.
    case Kind::number_unsigned:
      return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Kind::number_integer:
      return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Kind::number_float:
      return "floating point `" + float_text(value.get<double>()) + "`";
    case Kind::string: {
      // Written as a JSON string so that quotes and line breaks in the value appear escaped. If it
      // cannot be written, empty quotes are shown, as describing an error must not fail itself.
      auto quoted = json::write_json_string(value.get_ref<const std::string&>());
      return "string " + (quoted ? *quoted : std::string("\"\""));
    }
    case Kind::array:
      return "sequence";
    case Kind::object:
      return "map";
    default:
      return "value";
  }
}

std::string invalid_type(const json::JsonValue& found, std::string_view expected) {
  return "invalid type: " + describe_found(found) + ", expected " + std::string(expected);
}

std::string invalid_value(std::string_view found, std::string_view expected) {
  return "invalid value: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_length(std::size_t count, std::string_view expected) {
  return "invalid length " + std::to_string(count) + ", expected " + std::string(expected);
}

std::string missing_field(std::string_view key) { return "missing field `" + std::string(key) + "`"; }

std::string unknown_variant(std::string_view text, std::span<const std::string_view> variants) {
  std::string message = "unknown variant `" + std::string(text) + "`, expected ";
  // Two names read "expected `a` or `b`"; three read "expected one of `a`, `b`, `c`", and a single
  // name also takes the "one of" form.
  if (variants.size() == 2) {
    return message + "`" + std::string(variants[0]) + "` or `" + std::string(variants[1]) + "`";
  }
  message += "one of ";
  for (std::size_t i = 0; i < variants.size(); ++i) {
    if (i > 0) message += ", ";
    message.append("`").append(variants[i]).append("`");
  }
  return message;
}

std::string missing_argument(std::string_view command, std::string_view key) {
  return "command " + std::string(command) + " missing required key " + std::string(key);
}

std::string invalid_args(std::string_view key, std::string_view command, std::string_view reason) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " +
         std::string(reason);
}

}  // namespace tendral::shell::ipc::messages
