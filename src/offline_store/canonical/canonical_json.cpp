/*
 * Turns a JSON tree into its canonical text by walking it depth first and appending to one shared
 * output string. append_canonical picks the writer by value kind, and the object and array writers
 * call back into it for their children. Doubles go through append_double, which extracts the
 * digits and the exponent, and then append_number_layout, which places them. A failure at any
 * depth passes up through the Status returns, and canonical_json then drops the partial text.
 */
#include "offline_store/canonical/canonical_json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "offline_store/canonical/canonical_texts.hpp"

namespace tendral::offline_store {
namespace {

using json::JsonValue;
using value_t = JsonValue::value_t;

// The layout of a finite, non-zero magnitude given its shortest digits and n,
// where the value is 0.digits x 10^n.
void append_number_layout(std::string& out, std::string_view digits, int n) {
  const int k = static_cast<int>(digits.size());
  // For 1500 the digits are "15" and n is 4, so two zeros follow. For 2.5 the digits are "25" and
  // n is 1, so the next branch puts the point after one digit.
  if (k <= n && n <= 21) {
    out.append(digits);
    out.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out.append(digits.substr(0, static_cast<std::size_t>(n)));
    out.push_back('.');
    out.append(digits.substr(static_cast<std::size_t>(n)));
  } else if (-6 < n && n <= 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-n), '0');
    out.append(digits);
  } else {
    out.push_back(digits.front());
    if (k > 1) {
      out.push_back('.');
      out.append(digits.substr(1));
    }
    out.push_back('e');
    // The exponent n-1 cannot be 0 here: n is above 21 or at most -6. A value that is not above 0
    // is therefore negative, and std::abs supplies its digits.
    out.push_back(n - 1 > 0 ? '+' : '-');
    out.append(std::to_string(std::abs(n - 1)));
  }
}

void append_double(std::string& out, double value) {
  // Negative zero has to stop here: it would pass the sign test below as not negative, and
  // to_chars would then put its "-" among the digits.
  if (value == 0) {
    out.push_back('0');
    return;
  }
  if (value < 0) {
    out.push_back('-');
    value = -value;
  }
  // Scientific form without a precision gives the shortest round-trip digits
  // as "d[.ddd]e±XX", from which the digits and the exponent are read back.
  char buffer[64];
  auto [end, failure] = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific);
  if (failure != std::errc{}) throw std::logic_error("to_chars failed on a finite double");
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const auto e_at = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e_at)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  const auto exponent_text = text.substr(e_at + 1);
  // std::from_chars accepts "-" but not "+", so a plus sign is stepped over. For 1500 the text is
  // "1.5e+03", the exponent is read as 3 and n becomes 4.
  const char* exponent_begin = exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0);
  std::from_chars(exponent_begin, exponent_text.data() + exponent_text.size(), exponent);
  append_number_layout(out, digits, exponent + 1);
}

// Declared ahead because the object and array writers call it and it calls them.
Status append_canonical(std::string& out, const JsonValue& value);

Status append_string(std::string& out, const std::string& text) {
  auto literal = json::write_json_string(text);
  if (!literal) return std::move(literal).take_error();
  out.append(*literal);
  return {};
}

// One object member: the escaped key, ":" and the canonical text of its value.
Status canonical_json_member(std::string& out, const std::string& key, const JsonValue& value) {
  if (auto written = append_string(out, key); !written) return written;
  out.push_back(':');
  return append_canonical(out, value);
}

Status append_object(std::string& out, const JsonValue& object) {
  // The parsed object is already in key order; sorting here keeps the hash
  // independent of how the object container orders its members.
  std::vector<JsonValue::const_iterator> members;
  members.reserve(object.size());
  for (auto it = object.begin(); it != object.end(); ++it) members.push_back(it);
  // std::string_view compares chars as unsigned bytes, so a key starting with a UTF-8 byte of 0x80
  // or above sorts after the ASCII ones: "z" comes before "é".
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    return std::string_view(a.key()) < std::string_view(b.key());
  });
  out.push_back('{');
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) out.push_back(',');
    if (auto written = canonical_json_member(out, members[i].key(), members[i].value()); !written) return written;
  }
  out.push_back('}');
  return {};
}

Status append_array(std::string& out, const JsonValue& array) {
  out.push_back('[');
  bool first = true;
  for (const auto& element : array) {
    if (!first) out.push_back(',');
    first = false;
    if (auto written = append_canonical(out, element); !written) return written;
  }
  out.push_back(']');
  return {};
}

Status append_canonical(std::string& out, const JsonValue& value) {
  switch (value.type()) {
    case value_t::null:
      out.append("null");
      return {};
    case value_t::boolean:
      out.append(value.get<bool>() ? "true" : "false");
      return {};
    case value_t::number_unsigned:
      // Going through a double would round 9007199254740993 to 9007199254740992.
      out.append(std::to_string(value.get<std::uint64_t>()));
      return {};
    case value_t::number_integer:
      out.append(std::to_string(value.get<std::int64_t>()));
      return {};
    case value_t::number_float: {
      const double number = value.get<double>();
      // append_double relies on this test: for an infinity or a NaN, to_chars writes a word with
      // no exponent part to read back.
      if (!std::isfinite(number)) return error(std::string(non_finite_number_text));
      append_double(out, number);
      return {};
    }
    case value_t::string:
      return append_string(out, value.get_ref<const std::string&>());
    case value_t::array:
      return append_array(out, value);
    case value_t::object:
      return append_object(out, value);
    case value_t::binary:
    case value_t::discarded:
      break;
  }
  // The JSON reader never produces these kinds.
  throw std::logic_error("canonical_json: value kind outside JSON");
}

}  // namespace

Result<std::string> canonical_json(const json::JsonValue& value) {
  std::string out;
  if (auto written = append_canonical(out, value); !written) return std::move(written).take_error();
  return out;
}

}  // namespace tendral::offline_store
