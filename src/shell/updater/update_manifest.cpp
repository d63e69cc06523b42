/*
 * Turns the text of an update manifest into an UpdateManifest, or into the first error met on the
 * way. The version, notes and date are read from the top level, while the url and signature come
 * from whichever object package_entry picks. Each step yields a Result and a failed one ends the
 * parse with its own error, so a caller gets either a whole manifest or none.
 */
#include "shell/updater/update_manifest.hpp"

#include "json/json_text.hpp"
#include "shell/updater/updater_messages.hpp"

namespace tendral::updater {
namespace {

Result<std::string> required_text(const json::JsonValue& object, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end()) return error(messages::manifest_field_missing(key));
  if (!found->is_string()) return error(messages::manifest_field_not_text(key));
  return found->get<std::string>();
}

// A missing key and an explicit null both give an empty text, so the caller cannot tell them
// apart. A number, list or object under the key is still an error.
Result<std::string> optional_text(const json::JsonValue& object, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return std::string();
  if (!found->is_string()) return error(messages::manifest_field_not_text(key));
  return found->get<std::string>();
}

// The object that holds "url" and "signature": this platform's entry, or the
// manifest itself when it lists no platforms.
Result<const json::JsonValue*> package_entry(const json::JsonValue& manifest,
                                             std::string_view platform_key) {
  // Once "platforms" is present, a top-level "url" is no fallback: a platform that is not listed
  // is an error.
  const auto platforms = manifest.find("platforms");
  if (platforms == manifest.end()) return &manifest;
  if (!platforms->is_object()) return error(messages::manifest_no_platform(platform_key));
  const auto entry = platforms->find(platform_key);
  if (entry == platforms->end() || !entry->is_object()) {
    return error(messages::manifest_no_platform(platform_key));
  }
  // The pointer leads into the caller's manifest and dangles once that document is destroyed.
  return &*entry;
}

}  // namespace

Result<UpdateManifest> parse_update_manifest(std::string_view text, std::string_view platform_key) {
  auto parsed = json::parse_json(text);
  if (!parsed) return std::move(parsed).take_error();
  // This reference and the entry found below both point into parsed, which therefore has to stay
  // alive until the texts have been copied out.
  const json::JsonValue& manifest = parsed.value();
  if (!manifest.is_object()) return error(std::string(messages::manifest_not_object));

  auto version_text = required_text(manifest, "version");
  if (!version_text) return std::move(version_text).take_error();
  auto version = parse_semantic_version(version_text.value());
  if (!version) return std::move(version).take_error();
  auto notes = optional_text(manifest, "notes");
  if (!notes) return std::move(notes).take_error();
  auto pub_date = optional_text(manifest, "pub_date");
  if (!pub_date) return std::move(pub_date).take_error();

  auto entry = package_entry(manifest, platform_key);
  if (!entry) return std::move(entry).take_error();
  auto url = required_text(*entry.value(), "url");
  if (!url) return std::move(url).take_error();
  auto signature = required_text(*entry.value(), "signature");
  if (!signature) return std::move(signature).take_error();

  return UpdateManifest{std::move(version).value(), std::move(notes).value(),
                        std::move(pub_date).value(), std::move(url).value(),
                        std::move(signature).value()};
}

}  // namespace tendral::updater
