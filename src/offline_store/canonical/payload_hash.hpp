#pragma once
// The fingerprint of a payload: SHA-256 over the UTF-8 bytes of its canonical
// text, as 64 lower-case hexadecimal digits.

#include <string>

#include "common/result.hpp"
#include "json/json_text.hpp"

namespace tendral::offline_store {

// Fails only where canonical_json fails (a non-finite number).
Result<std::string> payload_hash_hex(const json::JsonValue& payload);

}  // namespace tendral::offline_store
