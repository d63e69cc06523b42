#pragma once
// The store's source of random bytes (unlock salts, the device id, new
// operation ids), replaceable so that tests can make them predictable.

#include <cstddef>
#include <span>
#include <string>

namespace tendral::offline_store {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void fill(std::span<unsigned char> bytes) = 0;
};

// The operating system's random source (getrandom, through libsodium).
class SystemRandomSource final : public RandomSource {
 public:
  void fill(std::span<unsigned char> bytes) override;
};

// A random UUID, version 4 and RFC 4122 variant, in its 36-character
// lower-case hyphenated text.
std::string random_uuid_v4(RandomSource& random);

}  // namespace tendral::offline_store
