/*
 * Fetches one https address into memory with libcurl. `https_get` tests the scheme, makes sure the
 * library was initialised once for the process, and sets up a fresh handle for each call. During
 * the transfer libcurl passes each piece to `append_body`, which enforces the size limit. The
 * outcome is then judged in order: too large, transfer failed, status other than 200.
 */
#include "shell/updater/https_client.hpp"

#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "shell/updater/updater_messages.hpp"

namespace tendral::updater {
namespace {

// The numeric options are `long` because curl_easy_setopt is variadic and reads a long; a plain
// int could be misread.
constexpr long max_redirects = 5;
constexpr long connect_timeout_seconds = 30;
// A transfer slower than one byte a second for a minute is given up.
constexpr long low_speed_bytes = 1;
constexpr long low_speed_seconds = 60;
constexpr long http_ok = 200;
constexpr char user_agent[] = "Tendral POS updater";

struct CurlEasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;

bool curl_ready() {
  // curl_global_init is not safe to race with other threads' first use.
  static std::once_flag once;
  // Starts as a failure and is written once. A failed initialisation is remembered, so later calls
  // fail too instead of trying again.
  static CURLcode code = CURLE_FAILED_INIT;
  std::call_once(once, [] { code = curl_global_init(CURL_GLOBAL_DEFAULT); });
  return code == CURLE_OK;
}

bool is_https(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    const char c = url[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
  }
  return true;
}

struct Body {
  std::string bytes;
  std::size_t max_bytes = 0;
  bool too_large = false;
};

std::size_t append_body(char* data, std::size_t size, std::size_t count, void* target) {
  auto& body = *static_cast<Body*>(target);
  const std::size_t length = size * count;
  // The stored size never exceeds `max_bytes`, so the subtraction cannot wrap, and no sum is
  // formed that could overflow. With a limit of 100 and 90 bytes held, 10 more fit and 11 are
  // refused.
  if (length > body.max_bytes - body.bytes.size()) {
    body.too_large = true;
    return 0;  // anything short of length aborts the transfer
  }
  body.bytes.append(data, length);
  return length;
}

}  // namespace

Result<std::string> https_get(const std::string& url, std::size_t max_bytes, const HttpsOptions& options) {
  if (!is_https(url)) return error(std::string(messages::address_not_https));
  if (!curl_ready()) return error(std::string(messages::http_client_unavailable));
  CurlEasy curl(curl_easy_init());
  if (!curl) return error(std::string(messages::http_client_unavailable));

  Body body;
  body.max_bytes = max_bytes;
  char error_buffer[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  // Redirect targets have a protocol list of their own, since `is_https` sees only the first
  // address.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, max_redirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate names the requested host; VERIFYPEER alone checks
  // only its chain.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.ca_file.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, options.ca_file.c_str());
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connect_timeout_seconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, low_speed_bytes);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, low_speed_seconds);
  // Worker threads must not receive the signals libcurl would use for timeouts.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_USERAGENT, user_agent);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, append_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_buffer);

  const CURLcode code = curl_easy_perform(handle);
  // Tested before `code`, because the aborted write also makes curl_easy_perform fail and would be
  // reported as a general transfer error.
  if (body.too_large) return error(messages::transfer_too_large(url, max_bytes));
  if (code != CURLE_OK) {
    // libcurl does not fill the buffer for every error, so the code's general text stands in when
    // it is empty.
    return error(messages::transfer_failed(url, error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code)));
  }
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // To libcurl an answer such as 404 is a completed transfer, so the status needs its own test.
  // After redirects it is the last answer's status.
  if (status != http_ok) return error(messages::transfer_status(url, status));
  return std::move(body.bytes);
}

}  // namespace tendral::updater
