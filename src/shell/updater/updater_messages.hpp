/*
 * Holds the updater's error texts in one place. Texts without variable parts are string_view
 * constants, which callers copy into a std::string before passing them to error(), and those that
 * name a key, address, limit or reason are inline functions that build a new string. Since callers
 * tell failures apart by the text, a changed wording is a changed result.
 */
#pragma once
// Every text the updater produces. The start-up check drops them all; they
// exist so that the blocking check and its tests can tell the failures apart.

#include <cstddef>
#include <string>
#include <string_view>

namespace tendral::updater::messages {

inline constexpr std::string_view settings_not_object = "updater settings are not a JSON object";
// One text covers a missing list, a value that is not a list, none or several endpoints, and a
// single endpoint that is not text.
inline constexpr std::string_view settings_need_one_endpoint =
    "updater settings need exactly one endpoint";
// Also given when the key is present but is not text.
inline constexpr std::string_view settings_need_pubkey = "updater settings have no public key";

inline constexpr std::string_view manifest_not_object = "update manifest is not a JSON object";
// The view is copied into a std::string before it is joined, because a literal and a string_view
// have no common operator+. With the key url the result ends in: no text field "url".
inline std::string manifest_field_missing(std::string_view key) {
  return "update manifest has no text field \"" + std::string(key) + "\"";
}
inline std::string manifest_field_not_text(std::string_view key) {
  return "update manifest field \"" + std::string(key) + "\" is not text";
}
// Stands for three cases: "platforms" is not an object, it lacks the key, or the entry under the
// key is not an object.
inline std::string manifest_no_platform(std::string_view platform) {
  return "update manifest has no entry for " + std::string(platform);
}

inline constexpr std::string_view public_key_unreadable = "update public key cannot be read";
inline constexpr std::string_view signature_unreadable = "update signature cannot be read";
inline constexpr std::string_view signature_algorithm_unknown =
    "update signature has an unknown algorithm";
inline constexpr std::string_view signature_key_mismatch =
    "update signature was made with another key";
inline constexpr std::string_view signature_invalid = "update signature does not verify";
inline constexpr std::string_view trusted_comment_invalid =
    "update signature's trusted comment does not verify";
inline constexpr std::string_view crypto_unavailable = "cryptography library cannot start";

inline constexpr std::string_view address_not_https = "refusing a non-https address";
inline constexpr std::string_view http_client_unavailable = "HTTP client cannot start";
inline std::string transfer_failed(std::string_view url, std::string_view reason) {
  return "download of " + std::string(url) + " failed: " + std::string(reason);
}
inline std::string transfer_status(std::string_view url, long status) {
  return "download of " + std::string(url) + " answered HTTP " + std::to_string(status);
}
// The limit is printed in plain bytes, so a limit of 1 << 20 reads as 1048576 bytes.
inline std::string transfer_too_large(std::string_view url, std::size_t limit) {
  return "download of " + std::string(url) + " is larger than " + std::to_string(limit) + " bytes";
}

inline std::string executable_unknown(std::string_view reason) {
  return "cannot find the running executable: " + std::string(reason);
}
inline std::string install_folder_not_writable(std::string_view reason) {
  return "cannot write next to the executable: " + std::string(reason);
}
inline std::string install_write_failed(std::string_view reason) {
  return "cannot write the new executable: " + std::string(reason);
}
inline std::string install_replace_failed(std::string_view reason) {
  return "cannot replace the executable: " + std::string(reason);
}
inline std::string start_failed(std::string_view reason) {
  return "cannot start the new program: " + std::string(reason);
}
// Begins with the same words as start_failed, so only the rest of the text separates the two.
inline constexpr std::string_view detach_failed =
    "cannot start the new program: no detached process could be made";

}  // namespace tendral::updater::messages
