#pragma once
// The rules the store applies to the values that commands hand to it.
// Lengths are bytes of UTF-8 text. The trimmed rules test the text without
// its surrounding Unicode white space, but the caller goes on with the value
// as received (only the login identifier is kept trimmed, in lower case).
// Control characters are U+0000-U+001F and U+007F-U+009F.

#include <string>
#include <string_view>

#include "common/result.hpp"
#include "json/json_text.hpp"

namespace tendral::offline_store {

inline constexpr std::size_t max_payload_bytes = 1'048'576;
// Every integer that crosses to the web application stays below 2^53.
inline constexpr std::uint64_t max_safe_integer = 9'007'199'254'740'991;

// The text without Unicode White_Space code points at either end.
std::string_view trim_white_space(std::string_view text);

Status validate_scope_field(std::string_view value, std::string_view field_name);
// Gives the trimmed, lower-cased login that the store keeps.
Result<std::string> validate_login_identifier(std::string_view value);
Status validate_aggregate_key(std::string_view value);
Status validate_cache_key(std::string_view value);
// Gives the compact JSON text of the value, which callers store.
Result<std::string> validate_payload_object(const json::JsonValue& value);
Status validate_unlock_secret(std::string_view secret);
// Retry errors and conflict reasons: not blank, at most 2000 bytes.
bool is_valid_report_text(std::string_view text);

}  // namespace tendral::offline_store
