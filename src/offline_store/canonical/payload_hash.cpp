#include "offline_store/canonical/payload_hash.hpp"

#include <array>
#include <stdexcept>
#include <string_view>

#include <sodium.h>

#include "offline_store/canonical/canonical_json.hpp"

namespace tendral::offline_store {
namespace {

void require_sodium() {
  // A function-local static is initialised exactly once, even when threads race.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

std::string sha256_hex(std::string_view text) {
  require_sodium();
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
  // Lower-case digits and a terminating NUL, which is dropped.
  std::string hex(digest.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  hex.pop_back();
  return hex;
}

}  // namespace

Result<std::string> payload_hash_hex(const json::JsonValue& payload) {
  auto text = canonical_json(payload);
  if (!text) return std::move(text).take_error();
  return sha256_hex(*text);
}

}  // namespace tendral::offline_store
