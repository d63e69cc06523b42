/*
 * Turns a request path into a table key and answers with the embedded file, or with the entry page
 * when the path names none. serve_asset tries the key and then three fallbacks, stopping at the
 * first that yields bytes; an HTML answer also gets a policy header extended with its hashes.
 * Decoding never refuses a path: malformed percent escapes stay as written and ill-formed UTF-8 is
 * replaced. No state is kept between requests.
 */
#include "config/asset_serving.hpp"

#include <array>
#include <optional>

#include "config/mime_types.hpp"

namespace tendral::config {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two characters after the sign, so the end of "a%4" is copied as it stands,
    // while "%2F" becomes 2 * 16 + 15 = 47, a slash.
    if (text[i] == '%' && i + 2 < text.size()) {
      int high = hex_value(text[i + 1]);
      int low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  return bytes;
}

// Replaces every ill-formed UTF-8 sequence with U+FFFD, one per maximal bad subpart.
std::string valid_utf8(const std::string& bytes) {
  static constexpr std::string_view replacement = "\xEF\xBF\xBD";
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    unsigned char lead = byte(i);
    std::size_t length = 0;
    // These bounds apply to the second byte alone. They shut out overlong forms after 0xE0 and
    // 0xF0, surrogates after 0xED, and values above U+10FFFF after 0xF4.
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0) {
      out += replacement;
      ++i;
      continue;
    }
    std::size_t taken = 1;
    while (taken < length && i + taken < bytes.size()) {
      unsigned char next = byte(i + taken);
      unsigned char min = taken == 1 ? low : 0x80, max = taken == 1 ? high : 0xBF;
      if (next < min || next > max) break;
      ++taken;
    }
    if (taken == length) {
      out.append(bytes, i, length);
    } else {
      out += replacement;
    }
    // Skips just the bytes that fitted, so the byte that broke the sequence is read again as a
    // lead: E2 82 41 gives one U+FFFD and then "A".
    i += taken;
  }
  return out;
}

// Steps 1 to 4: the path without query and fragment, one trailing "/" and one leading "/".
std::string decoded_relative_path(std::string_view request_path) {
  // The cut comes before decoding, so an encoded "%3F" stays part of the name instead of starting
  // a query.
  std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
  // The path "/" becomes empty here, which the steps below turn into index.html.
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  std::string decoded = valid_utf8(percent_decode(path));
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

void append_sources(std::string& sources, const std::vector<PolicyHash>& hashes, PolicyHashKind kind) {
  bool any = false;
  for (const PolicyHash& hash : hashes) any = any || hash.kind == kind;
  if (!any) return;
  // A directive that holds sources no longer falls back to default-src, so 'self' is added to keep
  // the program's own files allowed. The blanks around the text make the search match a whole
  // source.
  if ((" " + sources + " ").find(" 'self' ") == std::string::npos) sources += sources.empty() ? "'self'" : " 'self'";
  for (const PolicyHash& hash : hashes) {
    if (hash.kind == kind) sources.append(" ").append(hash.text);
  }
}

bool ends_with_html(std::string_view key) { return key.size() >= 5 && key.substr(key.size() - 5) == ".html"; }

}  // namespace

std::string asset_key_for_path(std::string_view request_path) {
  std::string relative = decoded_relative_path(request_path);
  std::string key = "/";
  for (char c : relative) key.push_back(c == '\\' ? '/' : c);
  return key;
}

std::string policy_with_hashes(const ContentSecurityPolicy& policy, const std::vector<PolicyHash>& hashes) {
  // Works on a copy, as the lookups below create a missing directive. One that gets no hashes
  // stays empty and is left out of the text.
  ContentSecurityPolicy extended = policy;
  append_sources(extended["script-src"], hashes, PolicyHashKind::script);
  append_sources(extended["style-src"], hashes, PolicyHashKind::style);
  std::string text;
  for (const auto& [directive, sources] : extended) {
    if (sources.empty()) continue;
    if (!text.empty()) text += "; ";
    text += directive + " " + sources;
  }
  return text;
}

AssetResponse serve_asset(const EmbeddedAssetTable& table, const ContentSecurityPolicy& policy,
                          std::string_view window_origin, std::string_view request_path) {
  const std::string key = asset_key_for_path(request_path);
  // For "/setup" the tries are /setup, /setup.html, /setup/index.html and /index.html, so a route
  // of the web application ends at the entry page.
  const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html", "/index.html"};
  AssetResponse response;
  for (const std::string& candidate : candidates) {
    std::optional<std::string> bytes = lookup_asset(table, candidate);
    // An entry that fails to decompress counts as missing too, and the next candidate is tried.
    if (!bytes) continue;
    response.key = candidate;
    response.body = std::move(*bytes);
    response.content_type = std::string(content_type_for(candidate));
    if (ends_with_html(candidate)) {
      response.headers.emplace_back("Content-Security-Policy",
                                    policy_with_hashes(policy, asset_policy_hashes(table, candidate)));
    }
    response.headers.emplace_back("Access-Control-Allow-Origin", std::string(window_origin));
    return response;
  }
  // Reached when even /index.html yields nothing; the message names the decoded path without its
  // leading slash.
  response.status = 500;
  response.content_type = "text/plain; charset=utf-8";
  response.body = "asset not found: " + decoded_relative_path(request_path);
  return response;
}

}  // namespace tendral::config
