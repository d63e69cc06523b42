#pragma once
// Verification of minisign signatures.
//
// Public key file: two lines, each ended by a line feed:
//   untrusted comment: minisign public key <KEY ID IN HEX>
//   base64 of "Ed" | key id (8 bytes) | Ed25519 public key (32 bytes)
// The updater settings hold the base64 of that whole file text.
//
// Signature file: four lines:
//   untrusted comment: <anything>
//   base64 of algorithm (2 bytes) | key id (8 bytes) | Ed25519 signature (64 bytes)
//   trusted comment: <text>
//   base64 of the global signature (64 bytes)
// Algorithm "ED" signs the BLAKE2b-512 hash of the file; the legacy "Ed" signs
// the file itself. The global signature signs the 64 signature bytes followed
// by the trusted comment's text, so the trusted comment cannot be altered.
// Only the untrusted comments are free; a signature verifies only when its key
// id is the key's, the file signature holds and the global signature holds.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/result.hpp"

namespace tendral::updater {

using MinisignKeyId = std::array<std::uint8_t, 8>;

struct MinisignPublicKey {
  MinisignKeyId key_id{};
  std::array<std::uint8_t, 32> ed25519{};
};

enum class MinisignAlgorithm { prehashed, legacy };

struct MinisignSignature {
  MinisignAlgorithm algorithm = MinisignAlgorithm::prehashed;
  MinisignKeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

// The settings' form: base64 of the two-line public key file.
[[nodiscard]] Result<MinisignPublicKey> parse_minisign_public_key_setting(std::string_view base64_text);

// The text of a signature file, or the base64 of that text (the form update
// manifests carry).
[[nodiscard]] Result<MinisignSignature> parse_minisign_signature(std::string_view text);

[[nodiscard]] Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                                     std::span<const std::uint8_t> data);

}  // namespace tendral::updater
