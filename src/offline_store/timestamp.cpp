/*
 * Turns clock readings into the store's timestamp text and reads RFC 3339 text back into an
 * Instant. Going out, instant_of splits a time point into whole seconds and nanoseconds, and
 * format_rfc3339 splits the seconds into a date and a time of day. Coming in, parse_rfc3339 walks
 * the text with one position that read_digits and expect move forward, and converts the date to
 * days only after its ranges are checked. Counts before 1970 are rounded down, not towards zero,
 * so the time of day and the fraction stay positive.
 */
#include "offline_store/timestamp.hpp"

#include <cstdio>

#include "offline_store/store_texts.hpp"

namespace tendral::offline_store {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back
// (H. Hinnant's civil-date algorithms).
std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day) {
  // The year is counted from March, so that a leap day falls at its end: 2024-02-29 belongs to
  // year 2023 here.
  year -= month <= 2;
  // Integer division truncates towards zero; taking off 399 first rounds negative years down, so
  // year -1 gives era -1 and year_of_era 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto year_of_era = static_cast<unsigned>(year - era * 400);
  // March becomes month 0 and February month 11. For 2024-05-01 this gives 61, day_of_era is 8827,
  // and the result is 5 * 146097 + 8827 - 719468 = 19844.
  const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// Undoes days_from_civil step by step: 19844 becomes 739312, era 5, day_of_era 8827, year_of_era
// 24, day_of_year 61 and mp 2, which is 2024-05-01.
CivilDate civil_from_days(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<unsigned>(days - era * 146097);
  const unsigned year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned mp = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  // January and February were counted in the year that began the March before, so they get one
  // year added back.
  return {static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2), month, day};
}

bool is_leap_year(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; parse_rfc3339 tests that range earlier in
// the same condition.
unsigned days_in_month(std::int64_t year, unsigned month) {
  static constexpr unsigned lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : lengths[month - 1];
}

// Reads exactly `count` decimal digits at `pos`.
bool read_digits(std::string_view text, std::size_t& pos, std::size_t count, unsigned& value) {
  // On failure the position stays where it was, but value may already hold part of the number.
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  pos += count;
  return true;
}

bool expect(std::string_view text, std::size_t& pos, char wanted) {
  if (pos >= text.size() || text[pos] != wanted) return false;
  ++pos;
  return true;
}

}  // namespace

Instant instant_of(std::chrono::system_clock::time_point time) {
  const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
  // floor keeps the remainder from going negative: a quarter second before the epoch is -1 second
  // and 750,000,000 nanoseconds.
  auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
  return {seconds.count(), static_cast<std::uint32_t>((since_epoch - seconds).count())};
}

std::string format_rfc3339(Instant instant) {
  // Rounds down before 1970 as well: second -1 gives day -1 and second_of_day 86399, which is
  // 1969-12-31T23:59:59.
  const std::int64_t days = instant.seconds >= 0 ? instant.seconds / 86400 : (instant.seconds - 86399) / 86400;
  const auto second_of_day = static_cast<unsigned>(instant.seconds - days * 86400);
  const CivilDate date = civil_from_days(days);
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02u:%02u:%02u", static_cast<long long>(date.year),
                             date.month, date.day, second_of_day / 3600, second_of_day / 60 % 60, second_of_day % 60);
  const std::uint32_t nanos = instant.nanoseconds;
  // Picks the shortest of the three widths that loses nothing: 250,000,000 prints .250, 250,000
  // prints .000250 and 1 prints .000000001. Milliseconds are tested first because their multiples
  // are multiples of 1,000 too.
  if (nanos % 1'000'000 == 0 && nanos != 0) {
    length += std::snprintf(text + length, sizeof text - length, ".%03u", nanos / 1'000'000);
  } else if (nanos % 1'000 == 0 && nanos != 0) {
    length += std::snprintf(text + length, sizeof text - length, ".%06u", nanos / 1'000);
  } else if (nanos != 0) {
    length += std::snprintf(text + length, sizeof text - length, ".%09u", nanos);
  }
  return std::string(text, static_cast<std::size_t>(length)) + "+00:00";
}

std::string now_rfc3339(const Clock& clock) { return format_rfc3339(instant_of(clock.now())); }

Result<Instant> parse_rfc3339(std::string_view text) {
  std::size_t pos = 0;
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const bool date_ok = read_digits(text, pos, 4, year) && expect(text, pos, '-') && read_digits(text, pos, 2, month) &&
                       expect(text, pos, '-') && read_digits(text, pos, 2, day);
  // The length test also guards the read of the separator just below.
  if (!date_ok || pos >= text.size()) return error(std::string(texts::bad_timestamp));
  if (const char separator = text[pos++]; separator != 'T' && separator != 't' && separator != ' ') {
    return error(std::string(texts::bad_timestamp));
  }
  const bool time_ok = read_digits(text, pos, 2, hour) && expect(text, pos, ':') &&
                       read_digits(text, pos, 2, minute) && expect(text, pos, ':') &&
                       read_digits(text, pos, 2, second);
  // Second 60 is RFC 3339's leap second; it is taken as the next second.
  if (!time_ok || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hour > 23 ||
      minute > 59 || second > 60) {
    return error(std::string(texts::bad_timestamp));
  }
  std::uint32_t nanos = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits beyond nanoseconds are dropped, not rounded.
      if (digits < 9) nanos = nanos * 10 + static_cast<std::uint32_t>(text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return error(std::string(texts::bad_timestamp));
    // A short fraction is scaled up to nanoseconds: .25 reads as 25 and is multiplied by ten seven
    // times, giving 250,000,000.
    for (std::size_t i = digits; i < 9; ++i) nanos *= 10;
  }
  if (pos >= text.size()) return error(std::string(texts::bad_timestamp));
  std::int64_t offset_seconds = 0;
  const char zone = text[pos++];
  if (zone == '+' || zone == '-') {
    unsigned offset_hours = 0, offset_minutes = 0;
    if (!read_digits(text, pos, 2, offset_hours) || !expect(text, pos, ':') ||
        !read_digits(text, pos, 2, offset_minutes) || offset_hours > 23 || offset_minutes > 59) {
      return error(std::string(texts::bad_timestamp));
    }
    // The cast comes before the sign is applied, since an unsigned product could not hold a
    // negative offset.
    offset_seconds = (zone == '+' ? 1 : -1) * static_cast<std::int64_t>(offset_hours * 3600 + offset_minutes * 60);
  } else if (zone != 'Z' && zone != 'z') {
    return error(std::string(texts::bad_timestamp));
  }
  // Text left over after the zone makes the whole timestamp invalid.
  if (pos != text.size()) return error(std::string(texts::bad_timestamp));
  // The offset is subtracted because local time runs ahead of UTC when it is positive:
  // 17:00:00+02:00 names 15:00:00 UTC.
  const std::int64_t local_seconds =
      days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + static_cast<std::int64_t>(second);
  return Instant{local_seconds - offset_seconds, nanos};
}

}  // namespace tendral::offline_store
