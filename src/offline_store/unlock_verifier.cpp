/*
 * Creates, reads and checks the stored hash of the unlock secret. generate_unlock_salt and
 * hash_unlock_secret produce the text to store; later parse_unlock_verifier takes such a text
 * apart and verify_unlock_secret hashes the offered secret again with the recorded settings and
 * compares the results. Parsing checks only the form, so a verifier that parses may still be
 * refused for its algorithm, version or parameters.
 */
#include "offline_store/unlock_verifier.hpp"

#include <charconv>
#include <limits>

#include <argon2.h>
#include <sodium.h>

namespace tendral::offline_store {
namespace {

// These settings apply to new hashes only. Verification takes its costs and hash length from the
// stored text, so changing them here leaves older verifiers usable.
constexpr std::uint32_t hash_passes = 2;
constexpr std::uint32_t hash_memory_kib = 19456;
constexpr std::uint32_t hash_lanes = 1;
constexpr std::size_t hash_bytes = 32;

// Empty parts are kept, so the number of parts is one more than the number of separators. The
// views point into the caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool all_of(std::string_view text, bool (*allowed)(char)) {
  for (char c : text) {
    if (!allowed(c)) return false;
  }
  return true;
}

bool is_symbol_char(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }
bool is_value_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '+' ||
         c == '.' || c == '-';
}

std::optional<std::vector<unsigned char>> decode_base64(std::string_view text) {
  std::vector<unsigned char> bytes(text.size() * 3 / 4 + 3);
  std::size_t length = 0;
  // With no end pointer given, libsodium fails on input it cannot read to the end, so trailing
  // characters are refused. The buffer is larger than needed and is cut to the reported length
  // afterwards.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::optional<std::uint32_t> parse_u32(std::string_view text) {
  std::uint32_t value = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "2x", "-1", the empty text and 4294967296, which does not
  // fit, are all refused.
  if (failure != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<argon2_type> algorithm_type(std::string_view name) {
  if (name == "argon2id") return Argon2_id;
  if (name == "argon2i") return Argon2_i;
  if (name == "argon2d") return Argon2_d;
  return std::nullopt;
}

}  // namespace

UnlockSalt generate_unlock_salt(RandomSource& random) {
  UnlockSalt salt{};
  random.fill(salt);
  return salt;
}

Result<std::string> hash_unlock_secret(std::string_view secret, const UnlockSalt& salt) {
  // This length includes the terminating zero that the C function writes; the resize below cuts
  // the string at that zero.
  const std::size_t length = argon2_encodedlen(hash_passes, hash_memory_kib, hash_lanes, salt.size(), hash_bytes,
                                               Argon2_id);
  std::string encoded(length, '\0');
  const int code = argon2id_hash_encoded(hash_passes, hash_memory_kib, hash_lanes, secret.data(), secret.size(),
                                         salt.data(), salt.size(), hash_bytes, encoded.data(), encoded.size());
  if (code != ARGON2_OK) return error(argon2_error_message(code));
  encoded.resize(encoded.find('\0'));
  return encoded;
}

std::optional<UnlockVerifier> parse_unlock_verifier(std::string_view text) {
  // "$id[$v=N][$params]$salt$hash": the leading "$" gives an empty first part.
  const auto parts = split(text, '$');
  // Version and parameters are each optional, hence four to six parts. The full form
  // "$argon2id$v=19$m=19456,t=2,p=1$salt$hash" has six, counting the empty one.
  if (parts.size() < 4 || parts.size() > 6 || !parts[0].empty()) return std::nullopt;
  UnlockVerifier verifier;
  std::size_t next = 1;
  if (parts[next].empty() || parts[next].size() > 32 || !all_of(parts[next], is_symbol_char)) return std::nullopt;
  verifier.algorithm = parts[next++];
  const std::size_t fields_left = parts.size() - next;
  // At least three parts must be left, because the last two are the salt and the hash.
  if (fields_left >= 3 && parts[next].starts_with("v=")) {
    const std::string_view version = parts[next++].substr(2);
    if (!parse_u32(version)) return std::nullopt;
    verifier.version = std::string(version);
  }
  // Exactly three parts left means parameters, salt and hash. Six parts without a version leave
  // four here, skip this block and fail the count below.
  if (parts.size() - next == 3) {
    for (std::string_view parameter : split(parts[next++], ',')) {
      const std::size_t equals = parameter.find('=');
      if (equals == std::string_view::npos) return std::nullopt;
      const std::string_view name = parameter.substr(0, equals);
      const std::string_view value = parameter.substr(equals + 1);
      if (name.empty() || !all_of(name, is_symbol_char) || value.empty() || !all_of(value, is_value_char)) {
        return std::nullopt;
      }
      verifier.parameters.emplace_back(name, value);
    }
  }
  if (parts.size() - next != 2) return std::nullopt;
  const std::string_view salt = parts[next];
  // The limits count base64 characters, not bytes; a 16-byte salt takes 22.
  if (salt.size() < 4 || salt.size() > 64) return std::nullopt;
  auto salt_bytes = decode_base64(salt);
  auto hash_bytes_read = decode_base64(parts[next + 1]);
  if (!salt_bytes || !hash_bytes_read || hash_bytes_read->empty()) return std::nullopt;
  verifier.salt = std::move(*salt_bytes);
  verifier.hash = std::move(*hash_bytes_read);
  return verifier;
}

bool verify_unlock_secret(const UnlockVerifier& verifier, std::string_view secret) {
  const auto type = algorithm_type(verifier.algorithm);
  if (!type) return false;
  std::uint32_t version = ARGON2_VERSION_13;
  if (verifier.version) {
    const auto parsed = parse_u32(*verifier.version);
    // The text holds the version in decimal: 19 is ARGON2_VERSION_13 and 16 is ARGON2_VERSION_10.
    if (!parsed || (*parsed != ARGON2_VERSION_10 && *parsed != ARGON2_VERSION_13)) return false;
    version = *parsed;
  }
  std::optional<std::uint32_t> memory, passes, lanes;
  for (const auto& [name, value] : verifier.parameters) {
    // Finds the variable that a parameter name fills. An unknown name gives null and a repeated
    // one finds its slot full; both refuse the verifier.
    std::optional<std::uint32_t>* slot = name == "m" ? &memory : name == "t" ? &passes : name == "p" ? &lanes : nullptr;
    // A key id or associated data would need a secret this program does not have.
    if (!slot || slot->has_value()) return false;
    *slot = parse_u32(value);
    if (!*slot) return false;
  }
  if (!memory || !passes || !lanes) return false;
  // The output is as long as the stored hash, so the comparison below covers equal lengths.
  std::vector<unsigned char> computed(verifier.hash.size());
  const int code = argon2_hash(*passes, *memory, *lanes, secret.data(), secret.size(), verifier.salt.data(),
                               verifier.salt.size(), computed.data(), computed.size(), nullptr, 0, *type, version);
  // sodium_memcmp takes the same time wherever the bytes differ, and runs only if hashing
  // succeeded.
  const bool matches =
      code == ARGON2_OK && sodium_memcmp(computed.data(), verifier.hash.data(), computed.size()) == 0;
  // The computed hash is wiped whether or not it matched.
  sodium_memzero(computed.data(), computed.size());
  return matches;
}

}  // namespace tendral::offline_store
