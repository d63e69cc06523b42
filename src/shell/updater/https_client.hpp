#pragma once
// GET over HTTPS with libcurl, for the update manifest and package.
// Servers are verified against the system's certificate store; the proxy
// comes from the usual environment variables (https_proxy, no_proxy, ...),
// which libcurl reads by itself. Only https addresses are fetched and a
// redirect is followed only to another https address.

#include <cstddef>
#include <string>

#include "common/result.hpp"

namespace tendral::updater {

struct HttpsOptions {
  // Empty: the system's certificate store. Only tests set it, to trust their own CA.
  std::string ca_file;
};

// The body of a 200 answer; refuses bodies longer than max_bytes.
[[nodiscard]] Result<std::string> https_get(const std::string& url, std::size_t max_bytes,
                                            const HttpsOptions& options);

}  // namespace tendral::updater
