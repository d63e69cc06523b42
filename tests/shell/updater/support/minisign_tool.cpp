/*
 * Runs the minisign command to make keys, signatures and verdicts, and converts between bytes and
 * base64 with libsodium. The minisign functions work through files: a key pair is two paths, and
 * signing leaves its result beside the signed file before returning the text. That text can be
 * split, altered line by line, joined and checked again.
 */
#include "support/minisign_tool.hpp"

#include <sstream>
#include <stdexcept>

#include <sodium.h>

#include "support/child_process.hpp"
#include "support/test_files.hpp"

namespace tendral::updater::testing {

std::string base64(std::string_view bytes) {
  // The length counts a terminating zero: 3 bytes give 4 characters plus 1, so 5, and the pop
  // below leaves 4.
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminating zero
  return text;
}

std::string unbase64(std::string_view text) {
  // Decoded bytes are never more than the characters, so this buffer is large enough: 4 characters
  // give at most 3 bytes.
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  // With no characters to ignore and no end pointer, a line break or other stray character makes
  // the call fail.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    throw std::runtime_error("not base64");
  }
  bytes.resize(length);
  return bytes;
}

std::string MinisignKeyPair::public_key_setting() const { return base64(read_file(public_file)); }

MinisignKeyPair make_minisign_key_pair(const std::filesystem::path& folder, const std::string& name) {
  MinisignKeyPair key{folder / (name + ".pub"), folder / (name + ".key")};
  if (run_program({MINISIGN_PROGRAM, "-G", "-W", "-f", "-p", key.public_file.string(), "-s",
                   key.secret_file.string()}) != 0) {
    throw std::runtime_error("minisign could not make a key pair");
  }
  return key;
}

std::string minisign_sign(const MinisignKeyPair& key, const std::filesystem::path& file,
                          const std::string& trusted_comment, SignatureFormat format) {
  const auto signature_file = file.string() + ".minisig";
  std::vector<std::string> argv{MINISIGN_PROGRAM, "-S", "-s", key.secret_file.string(), "-m", file.string(),
                                "-x", signature_file, "-t", trusted_comment};
  if (format == SignatureFormat::legacy) argv.push_back("-l");
  if (run_program(argv) != 0) throw std::runtime_error("minisign could not sign");
  return read_file(signature_file);
}

bool minisign_accepts(const std::filesystem::path& public_file, const std::filesystem::path& file,
                      std::string_view signature_text) {
  // A name of its own keeps the signature written by minisign_sign from being overwritten.
  const auto signature_file = file.string() + ".checked.minisig";
  write_file(signature_file, signature_text);
  return run_program({MINISIGN_PROGRAM, "-V", "-q", "-p", public_file.string(), "-m", file.string(), "-x",
                      signature_file}) == 0;
}

// getline drops the line ends and join_signature_lines puts one after each line, so a text ending
// in a line break survives the round trip.
std::vector<std::string> signature_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string join_signature_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

}  // namespace tendral::updater::testing
