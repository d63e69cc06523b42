#pragma once
// Operation and device identifiers are UUID texts. Four text forms are
// accepted, with hexadecimal digits of either case, and the version and
// variant are not tested:
//   0123456789abcdef0123456789abcdef               (32 digits)
//   01234567-89ab-cdef-0123-456789abcdef           (hyphenated, 36)
//   {01234567-89ab-cdef-0123-456789abcdef}         (braced, 38)
//   urn:uuid:01234567-89ab-cdef-0123-456789abcdef  (URN, 45)
// This only tests the text: a valid id is kept exactly as received, so two
// forms of one UUID are two different ids.

#include <string_view>

namespace tendral::offline_store {

bool is_uuid_text(std::string_view text);

}  // namespace tendral::offline_store
