#pragma once
// A time as RFC 3339 text in UTC to the second ("2030-01-02T03:04:05Z"), the
// form the web application sends.

#include <chrono>
#include <ctime>
#include <string>

namespace tendral::test_support {

inline std::string rfc3339_utc(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace tendral::test_support
