/*
 * Tests the field values handed to the store, on top of a small UTF-8 decoder. decode_at reads one
 * code point, and both the trimming and the control-character scan advance by the length it
 * returns. The validators combine these with byte limits and return an error text on failure,
 * while the login and payload ones also hand back the text to keep. No state is kept between
 * calls.
 */
#include "offline_store/field_rules.hpp"

#include <memory>

#include <unicode/ucasemap.h>

#include "offline_store/store_texts.hpp"

namespace tendral::offline_store {
namespace {

struct CodePoint {
  char32_t value;
  std::size_t length;
};

// Decodes the code point at `pos`; a byte that starts no valid sequence is
// taken alone, as a character that is neither white space nor control.
CodePoint decode_at(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (length == 0 || pos + length > text.size()) return {0xfffd, 1};
  // The mask keeps the value bits of the lead byte. For C3 A9 the length is 2, C3 & 1F gives 3,
  // and appending the six bits 29 gives E9, which is é.
  char32_t value = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xc0) != 0x80) return {0xfffd, 1};
    value = (value << 6) | (next & 0x3f);
  }
  return {value, length};
}

// Length of the code point that ends just before `end`.
std::size_t last_code_point_length(std::string_view text, std::size_t end) {
  // Needs `end` above 0. Steps back over at most three continuation bytes, then decodes forward to
  // confirm: E3 80 80 gives 3. If the decoded length does not reach `end` exactly, the last byte
  // counts alone.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xc0) == 0x80) --start;
  const CodePoint point = decode_at(text, start);
  return start + point.length == end ? point.length : 1;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

bool is_control(char32_t c) { return c <= 0x1f || (c >= 0x7f && c <= 0x9f); }

// Scans code points, not bytes: Å is C3 85, and its second byte alone would look like the control
// character U+0085.
bool has_control_character(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePoint point = decode_at(text, pos);
    if (is_control(point.value)) return true;
    pos += point.length;
  }
  return false;
}

// The default full lower-case mapping of Unicode (root locale), as ICU has it.
Result<std::string> to_lower_case(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status),
                                                           &ucasemap_close);
  if (U_FAILURE(status)) return error(u_errorName(status));
  // Lower-casing can lengthen the text: 17 times İ is 34 bytes, the buffer 50 and the result 51.
  // The first attempt then overflows, ICU reports the length it needs, and the second attempt has
  // room.
  std::string lowered(text.size() + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // ICU functions do nothing when handed a failure status, so the overflow of the first attempt
    // must be cleared.
    status = U_ZERO_ERROR;
    const int32_t length = ucasemap_utf8ToLower(map.get(), lowered.data(), static_cast<int32_t>(lowered.size()),
                                                text.data(), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      lowered.resize(static_cast<std::size_t>(length));
      continue;
    }
    if (U_FAILURE(status)) return error(u_errorName(status));
    lowered.resize(static_cast<std::size_t>(length));
    return lowered;
  }
  return error(u_errorName(status));
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const CodePoint point = decode_at(text, start);
    if (!is_white_space(point.value)) break;
    start += point.length;
  }
  std::size_t end = text.size();
  while (end > start) {
    const std::size_t length = last_code_point_length(text, end);
    if (!is_white_space(decode_at(text, end - length).value)) break;
    end -= length;
  }
  return text.substr(start, end - start);
}

Status validate_scope_field(std::string_view value, std::string_view field_name) {
  const std::string_view tested = trim_white_space(value);
  if (tested.empty() || tested.size() > 128) return error(std::string(field_name) + std::string(texts::scope_field_length));
  if (has_control_character(tested)) {
    return error(std::string(field_name) + std::string(texts::field_control_characters));
  }
  return {};
}

Result<std::string> validate_login_identifier(std::string_view value) {
  auto lowered = to_lower_case(trim_white_space(value));
  if (!lowered) return lowered;
  // Measured after trimming and lower-casing, on the bytes that are kept.
  if (lowered->size() < 2 || lowered->size() > 254) return error(std::string(texts::login_length));
  if (has_control_character(*lowered)) return error(std::string(texts::login_control_characters));
  return lowered;
}

Status validate_aggregate_key(std::string_view value) {
  const std::string_view tested = trim_white_space(value);
  if (tested.size() < 3 || tested.size() > 180) return error(std::string(texts::aggregate_key_length));
  if (has_control_character(tested)) return error(std::string(texts::aggregate_key_control_characters));
  return {};
}

Status validate_cache_key(std::string_view value) {
  // Tested without trimming, unlike the aggregate key, so a space at either end counts towards the
  // length and a tab there fails.
  if (value.size() < 2 || value.size() > 180 || has_control_character(value)) {
    return error(std::string(texts::invalid_cache_key));
  }
  return {};
}

Result<std::string> validate_payload_object(const json::JsonValue& value) {
  auto compact = json::write_json(value);
  if (!compact) return compact;
  // Size is tested before kind, so an oversized array is reported as too large. Exactly 1,048,576
  // bytes still pass.
  if (compact->size() > max_payload_bytes) return error(std::string(texts::payload_too_large));
  if (!value.is_object()) return error(std::string(texts::payload_not_object));
  return compact;
}

Status validate_unlock_secret(std::string_view secret) {
  if (secret.size() < 6) return error(std::string(texts::unlock_secret_too_short));
  return {};
}

// Blankness is judged on the trimmed text, but the limit counts the whole one: 1999 letters and
// two trailing spaces fail.
bool is_valid_report_text(std::string_view text) { return !trim_white_space(text).empty() && text.size() <= 2000; }

}  // namespace tendral::offline_store
