/*
 * Fills spans through libsodium and formats sixteen bytes from the given source as UUID text.
 */
#include "offline_store/random_source.hpp"

#include <array>

#include <sodium.h>

namespace tendral::offline_store {

void SystemRandomSource::fill(std::span<unsigned char> bytes) {
  // sodium_init only picks the fastest implementations and is idempotent;
  // randombytes_buf reads getrandom either way.
  static const int initialized = sodium_init();
  (void)initialized;
  randombytes_buf(bytes.data(), bytes.size());
}

std::string random_uuid_v4(RandomSource& random) {
  std::array<unsigned char, 16> bytes{};
  random.fill(bytes);
  // Version nibble: 0xab becomes 0x4b.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
  // The top two bits become 10, so 0xff turns into 0xbf.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes split the 32 digits into 8-4-4-4-12.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 0x0f];
  }
  return text;
}

}  // namespace tendral::offline_store
