// The Argon2id verifier: its known answer and the stored strings it cannot read.

#include <gtest/gtest.h>

#include <cstring>

#include "offline_store/unlock_verifier.hpp"

namespace tendral::offline_store {
namespace {

// Pins the hash string that hash_unlock_secret produces for a fixed secret and salt, then feeds
// the same string to parse_unlock_verifier and verify_unlock_secret. A stored string can fail at
// two stages: a malformed one is refused by the parser, while a well-formed one is parsed and can
// still verify as false.
const char* known_answer =
    "$argon2id$v=19$m=19456,t=2,p=1$MDEyMzQ1Njc4OWFiY2RlZg$4SVO4lRsV5Y3bO8fivqRY7tIjLaCVCiO1Blp9Pf26zg";

TEST(UnlockVerifier, KnownAnswerOfTheParameters) {
  UnlockSalt salt{};
  std::memcpy(salt.data(), "0123456789abcdef", salt.size());
  // The result is repeatable because the caller supplies the salt. A change of algorithm, cost or
  // encoding in the hasher breaks the comparison below.
  auto hash = hash_unlock_secret("secreto123", salt);
  ASSERT_TRUE(hash) << hash.error();
  EXPECT_EQ(*hash, known_answer);
}

// The secret is compared as given: one changed last character or one leading blank is enough to
// fail, so no trimming takes place.
TEST(UnlockVerifier, VerifiesOnlyTheRightSecret) {
  const auto verifier = parse_unlock_verifier(known_answer);
  ASSERT_TRUE(verifier);
  EXPECT_TRUE(verify_unlock_secret(*verifier, "secreto123"));
  EXPECT_FALSE(verify_unlock_secret(*verifier, "secreto124"));
  EXPECT_FALSE(verify_unlock_secret(*verifier, " secreto123"));
}

// Both strings here are well formed, so parsing must succeed and the false answers come from
// verify_unlock_secret.
TEST(UnlockVerifier, UsesTheParametersTheStringRecords) {
  UnlockSalt salt{};
  std::memcpy(salt.data(), "0123456789abcdef", salt.size());
  // A verifier made with other parameters still verifies with its own.
  const std::string cheaper = "$argon2i$v=19$m=64,t=1,p=1$MDEyMzQ1Njc4OWFiY2RlZg$";
  auto verifier = parse_unlock_verifier(cheaper + "AAAAAAAAAAAAAAAAAAAAAA");
  ASSERT_TRUE(verifier);
  EXPECT_FALSE(verify_unlock_secret(*verifier, "secreto123"));
  // A verifier whose algorithm this program cannot run is read but never verifies.
  auto unknown = parse_unlock_verifier("$scrypt$ln=4,r=8,p=1$MDEyMzQ1Njc4OWFiY2RlZg$4SVO4lRsV5Y3bO8fivqRY7tI");
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(verify_unlock_secret(*unknown, "secreto123"));
}

class UnreadableVerifier : public ::testing::TestWithParam<std::string> {};

TEST_P(UnreadableVerifier, IsRefusedBeforeVerifying) { EXPECT_FALSE(parse_unlock_verifier(GetParam())); }

// Among the defects are a missing leading "$", an absent or empty hash, a "!" inside the salt, a
// version that is not a number, a parameter without "=" and an algorithm name in capitals.
INSTANTIATE_TEST_SUITE_P(Strings, UnreadableVerifier,
                         ::testing::Values("", "plain text", "argon2id$v=19$m=19456,t=2,p=1$MDEy$4SVO",
                                           "$argon2id$v=19$m=19456,t=2,p=1$MDEyMzQ1Njc4OWFiY2RlZg",
                                           "$argon2id$v=19$m=19456,t=2,p=1$MDEyMzQ1Njc4OWFiY2RlZg$",
                                           "$argon2id$v=19$m=19456,t=2,p=1$M!EyMzQ1Njc4OWFiY2RlZg$4SVO4lRsV5Y3",
                                           "$argon2id$v=x$m=19456,t=2,p=1$MDEyMzQ1Njc4OWFiY2RlZg$4SVO4lRsV5Y3",
                                           "$argon2id$v=19$m19456$MDEyMzQ1Njc4OWFiY2RlZg$4SVO4lRsV5Y3",
                                           "$ARGON2ID$v=19$m=19456,t=2,p=1$MDEyMzQ1Njc4OWFiY2RlZg$4SVO4lRsV5Y3"));

}  // namespace
}  // namespace tendral::offline_store
