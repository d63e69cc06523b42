/*
 * Checks signature verification against the minisign command itself. The command makes the keys
 * and signatures, a case alters in-memory copies of the package, signature or key file, and the
 * same bytes then go to both the verifier and the command, which must agree. Keys and package are
 * static and shared within a suite, so tests must leave those files as they are. The closing tests
 * cover the accepted forms of keys and signatures and the errors for input that cannot be read.
 */
#include "shell/updater/minisign_verify.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "support/minisign_tool.hpp"
#include "tests/support/temp_folder.hpp"
#include "support/test_files.hpp"

namespace tendral::updater {
namespace {

using namespace testing;

// Key pairs and a package made by the minisign command once for all cases.
class MinisignFixtures : public ::testing::Test {
 public:
  // GoogleTest runs this once per suite, and MinisignVerify inherits it, so each of the two suites
  // gets its own folder and keys. The folder must come first because everything else is written
  // into it.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test_support::TempFolder>();
    signer_ = make_minisign_key_pair(folder_->path(), "signer");
    stranger_ = make_minisign_key_pair(folder_->path(), "stranger");
    package_ = *folder_ / "tendral-pos";
    write_file(package_, "#!/bin/sh\necho 'Tendral POS 0.28.0'\n");
  }
  static void TearDownTestSuite() { folder_.reset(); }

  // These are public because the tamper lambdas, which stand outside the class, read both key
  // pairs.
  static std::unique_ptr<test_support::TempFolder> folder_;
  static MinisignKeyPair signer_;
  static MinisignKeyPair stranger_;
  static std::filesystem::path package_;
};
std::unique_ptr<test_support::TempFolder> MinisignFixtures::folder_;
MinisignKeyPair MinisignFixtures::signer_;
MinisignKeyPair MinisignFixtures::stranger_;
std::filesystem::path MinisignFixtures::package_;

// Only a view: the string must outlive the span. A temporary passed directly inside a call lasts
// until that full expression ends.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Rewrites the decoded second line (algorithm, key id, signature) of a signature text.
std::string edit_signature_line(const std::string& signature, const std::function<void(std::string&)>& edit) {
  // In the decoded line, bytes 0 and 1 are the algorithm, 2 to 9 the key id, and the signature
  // starts at 10. The edits in the cases below rely on these offsets.
  auto lines = signature_lines(signature);
  std::string decoded = unbase64(lines.at(1));
  edit(decoded);
  lines.at(1) = base64(decoded);
  return join_signature_lines(lines);
}

// A public key file holding `key_id_from`'s algorithm and key id but `ed25519_from`'s key.
std::string public_key_file_mixing(const MinisignKeyPair& key_id_from, const MinisignKeyPair& ed25519_from) {
  auto lines = signature_lines(read_file(key_id_from.public_file));
  const std::string identity = unbase64(lines.at(1));
  const std::string other = unbase64(signature_lines(read_file(ed25519_from.public_file)).at(1));
  // The first 10 bytes are the 2-byte algorithm and the 8-byte key id; the rest is the Ed25519
  // key.
  lines.at(1) = base64(identity.substr(0, 10) + other.substr(10));
  return join_signature_lines(lines);
}

// One row of the table. The name becomes part of the test name and of two file names, so it must
// be unique and hold only letters, digits and underscores.
struct VerifyCase {
  std::string name;
  SignatureFormat format;
  // What is verified: the package as it lies, the signature text as minisign wrote it, the signer's key file.
  std::function<void(std::string& package, std::string& signature, std::string& key_file)> tamper;
  std::optional<std::string> error;  // none: the signature verifies
};
void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.name; }

class MinisignVerify : public MinisignFixtures, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(MinisignVerify, AgreesWithTheFormatAndTheMinisignCommand) {
  const auto& c = GetParam();
  std::string package = read_file(package_);
  std::string signature = minisign_sign(signer_, package_, "timestamp:1738324800\tfile:tendral-pos", c.format);
  std::string key_file = read_file(signer_.public_file);
  c.tamper(package, signature, key_file);

  // The setting is the base64 of the whole key file, comment line included, not just of its key
  // line.
  auto key = parse_minisign_public_key_setting(base64(key_file));
  ASSERT_TRUE(key) << key.error();
  auto parsed = parse_minisign_signature(signature);
  // Tampering must leave the text readable, since each row is about the verdict. Parse errors have
  // their own test below.
  ASSERT_TRUE(parsed) << parsed.error();
  const Status verdict = verify_minisign(*key, *parsed, bytes_of(package));
  if (c.error) {
    ASSERT_FALSE(verdict);
    EXPECT_EQ(verdict.error(), *c.error);
  } else {
    EXPECT_TRUE(verdict) << verdict.error();
  }

  // The reference tool reaches the same verdict on the same bytes.
  const auto checked_package = *folder_ / ("checked-" + c.name);
  const auto checked_key = *folder_ / ("checked-" + c.name + ".pub");
  write_file(checked_package, package);
  write_file(checked_key, key_file);
  // Only yes or no is compared with the command; the error wording was checked above.
  EXPECT_EQ(minisign_accepts(checked_key, checked_package, signature), !c.error.has_value());
}

const auto untouched = [](std::string&, std::string&, std::string&) {};

// The rows are built before any key exists, so a row that needs a key file reads it inside tamper,
// which runs after the suite's setup. The flipped byte 12 is the h of echo, which 0x01 turns into
// an i.
INSTANTIATE_TEST_SUITE_P(
    Signatures, MinisignVerify,
    ::testing::Values(
        VerifyCase{"prehashed_valid", SignatureFormat::prehashed, untouched, std::nullopt},
        VerifyCase{"legacy_valid", SignatureFormat::legacy, untouched, std::nullopt},
        VerifyCase{"untrusted_comment_is_free", SignatureFormat::prehashed,
                   [](std::string&, std::string& signature, std::string&) {
                     auto lines = signature_lines(signature);
                     // Neither signature covers the first line, so any text after its prefix still
                     // verifies.
                     lines.at(0) = "untrusted comment: anything at all";
                     signature = join_signature_lines(lines);
                   },
                   std::nullopt},
        VerifyCase{"prehashed_flipped_byte", SignatureFormat::prehashed,
                   [](std::string& package, std::string&, std::string&) { package[12] ^= 0x01; },
                   "update signature does not verify"},
        VerifyCase{"legacy_flipped_byte", SignatureFormat::legacy,
                   [](std::string& package, std::string&, std::string&) { package[12] ^= 0x01; },
                   "update signature does not verify"},
        VerifyCase{"appended_byte", SignatureFormat::prehashed,
                   [](std::string& package, std::string&, std::string&) { package += '\n'; },
                   "update signature does not verify"},
        VerifyCase{"edited_trusted_comment", SignatureFormat::prehashed,
                   [](std::string&, std::string& signature, std::string&) {
                     auto lines = signature_lines(signature);
                     // The package signature still holds here. Only the global signature on the
                     // fourth line covers this comment, hence the separate error.
                     lines.at(2) = "trusted comment: timestamp:1738324800\tfile:tendral-pos-0.99.0";
                     signature = join_signature_lines(lines);
                   },
                   "update signature's trusted comment does not verify"},
        VerifyCase{"another_key", SignatureFormat::prehashed,
                   [](std::string&, std::string&, std::string& key_file) {
                     // The stranger's file brings its own key id, so the mismatch is reported as
                     // another key and not as a bad signature.
                     key_file = read_file(MinisignFixtures::stranger_.public_file);
                   },
                   "update signature was made with another key"},
        VerifyCase{"wrong_key_id_in_signature", SignatureFormat::prehashed,
                   [](std::string&, std::string& signature, std::string&) {
                     // Byte 2 is the first byte of the key id. The signature bytes are intact, so
                     // the refusal comes from comparing ids alone.
                     signature = edit_signature_line(signature, [](std::string& line) { line[2] ^= 0x01; });
                   },
                   "update signature was made with another key"},
        VerifyCase{"another_key_under_the_signers_id", SignatureFormat::prehashed,
                   [](std::string&, std::string&, std::string& key_file) {
                     // With matching ids the comparison passes, and only the Ed25519 check can
                     // refuse. The id is a label and proves nothing about the key.
                     key_file = public_key_file_mixing(MinisignFixtures::signer_, MinisignFixtures::stranger_);
                   },
                   "update signature does not verify"},
        VerifyCase{"prehashed_relabelled_legacy", SignatureFormat::prehashed,
                   [](std::string&, std::string& signature, std::string&) {
                     // "ED" marks a signature over the BLAKE2b hash of the package and "Ed" one
                     // over the package bytes. Relabelled, the signature is checked against the
                     // raw bytes although it was made over the hash.
                     signature = edit_signature_line(signature, [](std::string& line) { line[1] = 'd'; });
                   },
                   "update signature does not verify"},
        VerifyCase{"legacy_relabelled_prehashed", SignatureFormat::legacy,
                   [](std::string&, std::string& signature, std::string&) {
                     // The reverse: the package is hashed, but the signature covers its raw bytes.
                     signature = edit_signature_line(signature, [](std::string& line) { line[1] = 'D'; });
                   },
                   "update signature does not verify"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MinisignFixtures, ManifestFormOfTheSignatureIsItsBase64) {
  const std::string signature = minisign_sign(signer_, package_, "t", SignatureFormat::prehashed);
  auto key = parse_minisign_public_key_setting(signer_.public_key_setting());
  // The parser takes the signature text either as it stands, as in the table above, or wrapped in
  // base64 as here.
  auto parsed = parse_minisign_signature(base64(signature));
  ASSERT_TRUE(key) << key.error();
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(parsed->trusted_comment, "t");
  EXPECT_TRUE(verify_minisign(*key, *parsed, bytes_of(read_file(package_))));
}

TEST_F(MinisignFixtures, PublicKeySettingCarriesTheKeyIdOfItsComment) {
  auto key = parse_minisign_public_key_setting(signer_.public_key_setting());
  ASSERT_TRUE(key) << key.error();
  // The comment writes the key id as a little-endian 64-bit number in hexadecimal, unpadded.
  std::string hex;
  // The id is stored with its lowest byte first, so walking it backwards gives the digits from the
  // highest down.
  for (auto byte = key->key_id.rbegin(); byte != key->key_id.rend(); ++byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    hex += digits[*byte >> 4];
    hex += digits[*byte & 0x0F];
  }
  // Drops leading zeros, so 0A3F... becomes A3F... For an id of zero find_first_not_of returns
  // npos, and the minimum then removes 15 of the 16 digits and leaves one 0.
  hex.erase(0, std::min(hex.find_first_not_of('0'), hex.size() - 1));
  EXPECT_EQ(signature_lines(read_file(signer_.public_file)).at(0), "untrusted comment: minisign public key " + hex);
}

TEST_F(MinisignFixtures, UnreadableKeysAndSignaturesAreRefused) {
  const std::string key_line = signature_lines(read_file(signer_.public_file)).at(1);
  // In order: text that is not base64, the key line without its file, a file without the comment
  // line, and a record of 2 + 30 = 32 bytes where algorithm, id and key need 42.
  for (const std::string& setting : {std::string("not base64!"), key_line, base64(key_line + "\n"),
                                     base64("untrusted comment: x\n" + base64("Ed" + std::string(30, 'k')) + "\n")}) {
    auto key = parse_minisign_public_key_setting(setting);
    ASSERT_FALSE(key) << setting;
    EXPECT_EQ(key.error(), "update public key cannot be read");
  }

  const std::string signature = minisign_sign(signer_, package_, "t", SignatureFormat::prehashed);
  auto lines = signature_lines(signature);
  const std::string without_global = join_signature_lines({lines[0], lines[1], lines[2]});
  // The ten bytes ED12345678 fill the algorithm and key id and leave no signature.
  const std::string short_signature = join_signature_lines({lines[0], base64("ED12345678"), lines[2], lines[3]});
  for (const std::string& text : {std::string("garbage"), without_global, short_signature}) {
    auto parsed = parse_minisign_signature(text);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error(), "update signature cannot be read");
  }
  // The length stays right and only the algorithm changes, so this gets its own error instead of
  // the general one.
  auto unknown = parse_minisign_signature(edit_signature_line(signature, [](std::string& line) { line[0] = 'X'; }));
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error(), "update signature has an unknown algorithm");
}

}  // namespace
}  // namespace tendral::updater
