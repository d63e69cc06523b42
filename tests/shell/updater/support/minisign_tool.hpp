#pragma once
// Keys and signatures made by Debian's minisign command, and its own verdict,
// so the verifier is checked against the format's reference tool.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tendral::updater::testing {

std::string base64(std::string_view bytes);
std::string unbase64(std::string_view text);

struct MinisignKeyPair {
  std::filesystem::path public_file;
  std::filesystem::path secret_file;

  // The settings' form of the public key: base64 of the whole file.
  std::string public_key_setting() const;
};

// A new key pair without a password, in the folder under the given name.
MinisignKeyPair make_minisign_key_pair(const std::filesystem::path& folder, const std::string& name);

enum class SignatureFormat { prehashed, legacy };

// The text of the signature file for the file.
std::string minisign_sign(const MinisignKeyPair& key, const std::filesystem::path& file,
                          const std::string& trusted_comment, SignatureFormat format);

// Whether `minisign -V` accepts the signature text for the file under the public key file.
bool minisign_accepts(const std::filesystem::path& public_file, const std::filesystem::path& file,
                      std::string_view signature_text);

// A signature text split into its four lines, and joined back.
std::vector<std::string> signature_lines(std::string_view text);
std::string join_signature_lines(const std::vector<std::string>& lines);

}  // namespace tendral::updater::testing
