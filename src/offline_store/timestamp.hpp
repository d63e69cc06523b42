#pragma once
// Timestamps of the store. Every time the store writes itself is UTC with
// the offset +00:00 and a fraction of 3, 6 or 9 digits only when it is not
// zero (2024-05-01T15:00:00.250+00:00), so that two such texts compare as
// text in time order; the SQL comparisons of expiry and due retries rely on
// that one form.

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/result.hpp"
#include "offline_store/clock.hpp"

namespace tendral::offline_store {

// A point in time as seconds since the Unix epoch and nanoseconds; wide
// enough for every year that RFC 3339 can write.
struct Instant {
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;

  auto operator<=>(const Instant&) const = default;
  Instant plus_seconds(std::int64_t count) const { return {seconds + count, nanoseconds}; }
};

Instant instant_of(std::chrono::system_clock::time_point time);

// The store's one timestamp form for an instant.
std::string format_rfc3339(Instant instant);

// The current time in the store's form.
std::string now_rfc3339(const Clock& clock);

// An RFC 3339 date-time (date, T, time with an optional fraction, Z or a
// numeric offset), as the instant it names. Also takes a lower-case t or a
// space as separator and a lower-case z, as common writers produce them.
Result<Instant> parse_rfc3339(std::string_view text);

}  // namespace tendral::offline_store
