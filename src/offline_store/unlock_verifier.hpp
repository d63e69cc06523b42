#pragma once
// The offline unlock verifier: an Argon2id hash of the unlock secret in the
// PHC string format,
//   $argon2id$v=19$m=19456,t=2,p=1$<salt>$<hash>
// with the salt (16 random bytes) and the 32-byte hash in base64 without
// padding. The secret itself is never stored.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"
#include "offline_store/random_source.hpp"

namespace tendral::offline_store {

using UnlockSalt = std::array<unsigned char, 16>;

UnlockSalt generate_unlock_salt(RandomSource& random);

// The PHC string of the Argon2id hash (version 0x13, 19456 KiB, 2 passes,
// 1 lane, 32 bytes) of the secret's bytes; fails with the hasher's message.
Result<std::string> hash_unlock_secret(std::string_view secret, const UnlockSalt& salt);

// The fields of a stored PHC string, read without judging them: whether the
// algorithm and parameters can verify is decided by verify_unlock_secret.
struct UnlockVerifier {
  std::string algorithm;
  std::optional<std::string> version;
  std::vector<std::pair<std::string, std::string>> parameters;
  std::vector<unsigned char> salt;
  std::vector<unsigned char> hash;
};

std::optional<UnlockVerifier> parse_unlock_verifier(std::string_view text);

// True only when the secret hashes, with the algorithm, version, parameters
// and salt that the verifier records, to its hash.
bool verify_unlock_secret(const UnlockVerifier& verifier, std::string_view secret);

}  // namespace tendral::offline_store
