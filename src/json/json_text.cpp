#include "json/json_text.hpp"

namespace tendral::json {
namespace {

// Counts bracket depth outside strings; the parser itself would accept any depth.
Status check_nesting_depth(std::string_view text) {
  std::size_t depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_nesting_depth) {
        return error("JSON nesting is deeper than " + std::to_string(max_nesting_depth) + " levels");
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

// nlohmann prefixes its messages with an internal id that means nothing to a
// caller, and may quote raw input bytes that are not UTF-8; the message must
// itself be writable as JSON text, so such bytes are shown as '?'.
std::string reader_message(const char* what) {
  std::string_view text(what);
  if (!text.empty() && text.front() == '[') {
    if (auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  std::string message;
  message.reserve(text.size());
  for (unsigned char c : text) message += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  return message;
}

}  // namespace

Result<JsonValue> parse_json(std::string_view text) {
  if (auto depth = check_nesting_depth(text); !depth) return std::move(depth).take_error();
  try {
    return JsonValue::parse(text.begin(), text.end());
  } catch (const JsonValue::exception& e) {
    return error(reader_message(e.what()));
  }
}

Result<std::string> write_json(const JsonValue& value) {
  try {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::strict);
  } catch (const JsonValue::exception& e) {
    return error(reader_message(e.what()));
  }
}

Result<std::string> write_json_string(std::string_view text) {
  return write_json(JsonValue(std::string(text)));
}

}  // namespace tendral::json
