/*
 * Turns a folder of web build output into in-memory files and derives data from their bytes:
 * inline script texts, CSP hash expressions and brotli streams. Collecting walks the tree
 * recursively and hands over keys with raw bytes; the remaining functions are independent of it
 * and of each other, keep no state and work purely on the text they are given. A folder that
 * cannot be listed, a file that cannot be opened or a failed compression comes back as an error,
 * while the HTML scan just stops at a tag or script that never ends.
 */
#include "config/generator/web_files.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include <brotli/encode.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace tendral::config::generator {
namespace {

// Maps byte for byte, so the result has the same length and its offsets also fit the original
// text. The unsigned parameter matters: tolower is undefined for negative char values.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The size test must come first, since the subtraction would wrap around for a text shorter than
// the suffix.
bool ends_with(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Appends to `out` and recurses with the key built so far: from the prefix "", a folder "assets"
// gives "/assets" and its file "app.js" gives "/assets/app.js". The first error ends the whole
// walk.
Status walk(const std::filesystem::path& folder, const std::string& key_prefix, std::vector<WebFile>& out) {
  std::error_code failure;
  std::vector<std::filesystem::directory_entry> entries;
  // With an error code the iterator does not throw; the loop ends on a failure, which is then told
  // apart from a normal end below.
  for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
    entries.push_back(*it);
  }
  if (failure) return error("cannot list " + folder.string() + ": " + failure.message());
  // The file system lists entries in no particular order, so sorting keeps the output from
  // depending on it.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return lower(a.path().filename().string()) < lower(b.path().filename().string());
  });
  for (const auto& entry : entries) {
    std::string key = key_prefix + "/" + entry.path().filename().string();
    if (entry.is_directory()) {
      if (Status walked = walk(entry.path(), key, out); !walked) return walked;
    } else if (entry.is_regular_file()) {
      std::ifstream file(entry.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      // A file that could not be opened has failbit set without eofbit, which is what this
      // catches; an empty file passes.
      if (!file.good() && !file.eof()) return error("cannot read " + entry.path().string());
      out.push_back(WebFile{std::move(key), std::move(bytes)});
    }
  }
  return {};
}

// The position just after the end of the tag that starts at `open`, or npos.
std::size_t tag_end(const std::string& html, std::size_t open) {
  // Holds the quote character that is open, so a '>' inside a value does not end the tag: in
  // <script data-x="a>b"> the last '>' counts.
  char quote = 0;
  for (std::size_t i = open; i < html.size(); ++i) {
    char c = html[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return std::string::npos;
}

// Reads the attribute names of an opening tag ("<script a=1 src='x'>").
bool has_src_attribute(const std::string& tag) {
  // A slash separates attributes like white space does, so <script/src=x> is seen to have a src.
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '/'; };
  std::size_t i = std::string("<script").size();
  while (i < tag.size()) {
    while (i < tag.size() && space(tag[i])) ++i;
    std::size_t name_start = i;
    while (i < tag.size() && !space(tag[i]) && tag[i] != '=' && tag[i] != '>') ++i;
    // The whole name is compared, so SRC matches and data-src does not. Values are stepped over
    // below, so the word src inside a value is not mistaken for a name.
    if (lower(tag.substr(name_start, i - name_start)) == "src") return true;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        // A quote that is never closed swallows the rest of the tag and so ends the loop.
        std::size_t close = tag.find(tag[i], i + 1);
        i = close == std::string::npos ? tag.size() : close + 1;
      } else {
        while (i < tag.size() && !space(tag[i]) && tag[i] != '>') ++i;
      }
    }
    if (i < tag.size() && tag[i] == '>') break;
    // Guarantees progress when a pass has consumed nothing.
    if (i == name_start) ++i;
  }
  return false;
}

}  // namespace

Result<std::vector<WebFile>> collect_web_files(const std::filesystem::path& folder) {
  std::vector<WebFile> files;
  if (!std::filesystem::is_directory(folder)) return error("not a folder: " + folder.string());
  if (Status walked = walk(folder, "", files); !walked) return std::move(walked).take_error();
  return files;
}

// Searches the lowered copy but cuts from `html`, because a hash must cover the script exactly as
// written. For <script>a()</script> the tag starts at 0, the body at 8 and the close at 11, giving
// "a()".
std::vector<std::string> inline_scripts(const std::string& html) {
  std::vector<std::string> scripts;
  const std::string lowered = lower(html);
  std::size_t at = 0;
  while ((at = lowered.find("<script", at)) != std::string::npos) {
    // The character after the 7 of "<script" must end the tag name, otherwise a longer name such
    // as <scripted> would match.
    char next = at + 7 < lowered.size() ? lowered[at + 7] : '\0';
    if (!(next == '>' || std::isspace(static_cast<unsigned char>(next)) || next == '/')) {
      at += 7;
      continue;
    }
    std::size_t body = tag_end(html, at);
    if (body == std::string::npos) break;
    std::size_t close = lowered.find("</script", body);
    if (close == std::string::npos) break;
    if (!has_src_attribute(html.substr(at, body - at))) scripts.push_back(html.substr(body, close - body));
    // Resuming at the closing tag passes over any "<script" inside the body; "</script" itself
    // cannot match the search because of its slash.
    at = close;
  }
  return scripts;
}

std::string sha256_source_expression(const std::string& bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  // Base64 turns 32 digest bytes into 4 * 11 = 44 characters, and EVP_EncodeBlock adds a
  // terminating NUL that its returned length leaves out, hence 45.
  unsigned char encoded[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
  int length = EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length)) + "'";
}

Result<std::string> brotli_compress(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  // Goes in as the capacity of `out` and comes back as the number of bytes written, to which the
  // buffer is then cut.
  std::size_t out_size = out.size();
  if (!BrotliEncoderCompress(9, 22, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &out_size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    return error("brotli compression failed");
  }
  out.resize(out_size);
  return out;
}

// Case matters here, and ".mjs" needs its own test because "x.mjs" does not end in ".js".
bool is_script_key(const std::string& key) { return ends_with(key, ".js") || ends_with(key, ".mjs"); }

bool is_html_key(const std::string& key) { return ends_with(key, ".html"); }

}  // namespace tendral::config::generator
