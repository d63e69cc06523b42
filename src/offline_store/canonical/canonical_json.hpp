#pragma once
// The canonical text of a payload, the one text its hash is taken over, so
// that the same content gives the same hash however it was sent.
//
// Numbers keep the kind the reader gave them:
// - an unsigned or signed 64-bit integer is written with all its decimal
//   digits, even beyond 2^53 ("-" before a negative one);
// - a finite double is written as JavaScript's Number-to-String writes it:
//   take the shortest digit string d1..dk that reads back to the same double
//   (std::to_chars) with the value 0.d1..dk x 10^n, then
//     zero of either sign           -> 0
//     k <= n <= 21                  -> the digits and n-k zeros (1e20 -> 100000000000000000000)
//     0 < n <= 21                   -> d1..dn "." the rest       (2.50 -> 2.5)
//     -6 < n <= 0                   -> "0." -n zeros the digits  (0.000001 -> 0.000001)
//     otherwise                     -> d1 ["." d2..dk] "e" sign |n-1|  (1e21 -> 1e+21, 1e-7 -> 1e-7)
//   with "-" before a negative value;
// - an infinite or not-a-number double fails the whole text.
// Objects are written with their members in ascending byte order of the UTF-8
// keys; strings and keys use the compact writer's escaping. No white space is
// written outside strings.

#include <string>

#include "common/result.hpp"
#include "json/json_text.hpp"

namespace tendral::offline_store {

// Fails with "payload cannot contain a non-finite number" when a double at any
// depth is infinite or not a number.
Result<std::string> canonical_json(const json::JsonValue& value);

}  // namespace tendral::offline_store
