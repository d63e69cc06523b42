#pragma once
// Overwrites the bytes of a secret held in a string when it goes out of
// scope, on every path out of the operation that received it.

#include <string>

#include <sodium.h>

namespace tendral::offline_store {

class SecretWipe {
 public:
  explicit SecretWipe(std::string& secret) : secret_(secret) {}
  SecretWipe(const SecretWipe&) = delete;
  SecretWipe& operator=(const SecretWipe&) = delete;
  ~SecretWipe() { wipe(); }

  void wipe() {
    sodium_memzero(secret_.data(), secret_.size());
    secret_.clear();
  }

 private:
  std::string& secret_;
};

}  // namespace tendral::offline_store
