/*
 * Reads minisign public keys and signatures and checks data against them with libsodium. The two
 * public parsers undo the base64, split the text into lines and cut the decoded bytes at fixed
 * offsets, having checked the exact length first. `verify_minisign` takes their results and
 * accepts the data only if the key ids match and both signatures hold. Each public function makes
 * sure libsodium is initialised before using it, so callers need no setup call.
 */
#include "shell/updater/minisign_verify.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include <sodium.h>

#include "shell/updater/updater_messages.hpp"

namespace tendral::updater {
namespace {

constexpr std::string_view untrusted_prefix = "untrusted comment: ";
constexpr std::string_view trusted_prefix = "trusted comment: ";
constexpr std::string_view key_algorithm = "Ed";
constexpr std::string_view prehashed_algorithm = "ED";
constexpr std::string_view legacy_algorithm = "Ed";

// sodium_init returns 0 the first time and 1 when it was already done, so only a negative value is
// a failure and repeated calls are harmless.
bool sodium_ready() { return sodium_init() >= 0; }

std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
  // Four characters give three bytes, and the extra 3 cover the rounding down. The 56 characters
  // of a 42-byte key get 14 * 3 + 3 = 45 bytes of room, and `length` then trims the result.
  std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // The decoder stops at the first character it does not know and can still report success.
  // Comparing `end` with the end of the text refuses such leftovers, even a trailing line feed.
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

// Splits on line feeds, dropping a carriage return before each; a final line
// feed ends the last line rather than starting an empty one.
std::vector<std::string_view> split_lines(std::string_view text) {
  // The lines are views into `text`, so its buffer must outlive them. "a\r\nb\n" gives "a" and
  // "b", and empty text gives no lines.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Needed for a last line without a line feed: `end + 1` would wrap to 0, nothing would be
    // removed and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

template <std::size_t N>
void copy_bytes(const std::vector<std::uint8_t>& from, std::size_t offset, std::array<std::uint8_t, N>& to) {
  // Copies as many bytes as the target array holds, with no bounds check, so callers must have
  // verified the length of `from`.
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), N, to.begin());
}

bool starts_with_bytes(const std::vector<std::uint8_t>& bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                                                     [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

Result<MinisignSignature> parse_signature_lines(std::string_view text) {
  const auto refuse = [] { return error(std::string(messages::signature_unreadable)); };
  const auto lines = split_lines(text);
  if (lines.size() != 4 || !lines[0].starts_with(untrusted_prefix) ||
      !lines[2].starts_with(trusted_prefix)) {
    return refuse();
  }
  const auto signature_bytes = decode_base64(lines[1]);
  const auto global_bytes = decode_base64(lines[3]);
  // The parts add up to 74 bytes: algorithm at 0, key id at 2, signature at 10. The exact match is
  // what keeps the copies below within bounds.
  if (!signature_bytes || signature_bytes->size() != 2 + 8 + 64 || !global_bytes ||
      global_bytes->size() != 64) {
    return refuse();
  }

  MinisignSignature signature;
  // The two algorithm marks differ only in the case of the second letter, so the comparison must
  // stay case-sensitive.
  if (starts_with_bytes(*signature_bytes, prehashed_algorithm)) {
    signature.algorithm = MinisignAlgorithm::prehashed;
  } else if (starts_with_bytes(*signature_bytes, legacy_algorithm)) {
    signature.algorithm = MinisignAlgorithm::legacy;
  } else {
    return error(std::string(messages::signature_algorithm_unknown));
  }
  copy_bytes(*signature_bytes, 2, signature.key_id);
  copy_bytes(*signature_bytes, 10, signature.signature);
  // Stored without its prefix, because the global signature covers only the text after it. The
  // copy also frees the result from the buffer behind `lines`.
  signature.trusted_comment = std::string(lines[2].substr(trusted_prefix.size()));
  copy_bytes(*global_bytes, 0, signature.global_signature);
  return signature;
}

}  // namespace

Result<MinisignPublicKey> parse_minisign_public_key_setting(std::string_view base64_text) {
  const auto refuse = [] { return error(std::string(messages::public_key_unreadable)); };
  if (!sodium_ready()) return error(std::string(messages::crypto_unavailable));
  // There are two layers of base64: the setting holds the whole key file, and the file's second
  // line holds the key. `file_bytes` must stay alive while `lines` is used.
  const auto file_bytes = decode_base64(base64_text);
  if (!file_bytes) return refuse();
  const std::string_view file_text(reinterpret_cast<const char*>(file_bytes->data()), file_bytes->size());
  const auto lines = split_lines(file_text);
  if (lines.size() != 2 || !lines[0].starts_with(untrusted_prefix)) return refuse();

  const auto key_bytes = decode_base64(lines[1]);
  if (!key_bytes || key_bytes->size() != 2 + 8 + 32 || !starts_with_bytes(*key_bytes, key_algorithm)) {
    return refuse();
  }
  MinisignPublicKey key;
  copy_bytes(*key_bytes, 2, key.key_id);
  copy_bytes(*key_bytes, 10, key.ed25519);
  return key;
}

Result<MinisignSignature> parse_minisign_signature(std::string_view text) {
  if (!sodium_ready()) return error(std::string(messages::crypto_unavailable));
  // The prefix contains spaces and a colon, which base64 does not use, so the two forms cannot be
  // mistaken for each other.
  if (text.starts_with(untrusted_prefix)) return parse_signature_lines(text);
  const auto decoded = decode_base64(text);
  if (!decoded) return error(std::string(messages::signature_unreadable));
  return parse_signature_lines(
      std::string_view(reinterpret_cast<const char*>(decoded->data()), decoded->size()));
}

Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                       std::span<const std::uint8_t> data) {
  if (!sodium_ready()) return error(std::string(messages::crypto_unavailable));
  // Tested first so that a signature made with another key gets its own message instead of
  // appearing as an invalid one.
  if (signature.key_id != key.key_id) return error(std::string(messages::signature_key_mismatch));

  // Declared outside the branch because `signed_message` may point into it until the verification
  // below.
  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
  std::span<const std::uint8_t> signed_message = data;
  if (signature.algorithm == MinisignAlgorithm::prehashed) {
    // The full 64-byte output without a key is BLAKE2b-512. A legacy signature skips this step and
    // is checked against the data itself.
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    signed_message = digest;
  }
  if (crypto_sign_verify_detached(signature.signature.data(), signed_message.data(),
                                  signed_message.size(), key.ed25519.data()) != 0) {
    return error(std::string(messages::signature_invalid));
  }

  // Rebuilds the message of the global signature: the 64 signature bytes, then the comment. An
  // 11-character comment makes 75 bytes, and changing either part makes the check fail.
  std::vector<std::uint8_t> global_message(signature.signature.begin(), signature.signature.end());
  global_message.insert(global_message.end(), signature.trusted_comment.begin(),
                        signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), global_message.data(),
                                  global_message.size(), key.ed25519.data()) != 0) {
    return error(std::string(messages::trusted_comment_invalid));
  }
  return {};
}

}  // namespace tendral::updater
