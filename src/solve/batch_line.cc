// Parsing of batch lines. Numbers go through std::from_chars, which ignores
// the locale, so "1,5" never becomes one and a half behind the user's back;
// the comma is only ever the separator.
#include "solve/batch_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

namespace tfion {
namespace {

// Turns one line of batch text into Z and N, a refusal with its reason, or an untouched default
// result when nothing is on it. ParseBatchLine runs the stages in order: cut the comment and outer
// blanks, split into fields, parse each number, check the pair. The first stage that fails ends
// the parse, so a line gets one reason. The fields are views into the caller's line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Shortest(long double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Splits on one comma (blanks around it allowed) or on runs of blanks.
// Returns false with a reason when a comma leaves a field empty.
bool SplitFields(std::string_view text, std::vector<std::string_view>& fields,
                 std::string& reason) {
  // One comma anywhere makes the comma the only separator: "26 25,3" yields the fields "26 25" and
  // "3", and ParseReal then refuses the first for its inner blank.
  if (text.find(',') != std::string_view::npos) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = text.find(',', start);
      const std::string_view field =
          Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
      if (field.empty()) {
        // The order of the tests decides the wording: "26," fails on its last field, while a lone
        // "," fails already at start 0 and is told that nothing precedes the first comma.
        reason = comma == std::string_view::npos ? "nothing after the last comma"
                 : start == 0                    ? "nothing before the first comma"
                                                 : "nothing between two commas";
        return false;
      }
      fields.push_back(field);
      if (comma == std::string_view::npos) return true;
      start = comma + 1;
    }
  }
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::size_t begin = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > begin) fields.push_back(text.substr(begin, at - begin));
  }
  return true;
}

}  // namespace

// The limit counts input bytes, not the longer escaped text, and the dots follow the closing quote
// only when input was cut. Bytes outside printable ASCII become hex, so a line break in the input
// cannot split the message.
std::string QuoteInput(std::string_view text, std::size_t limit) {
  std::string quoted = "\"";
  const std::size_t shown = text.size() > limit ? limit : text.size();
  for (std::size_t k = 0; k < shown; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted += static_cast<char>(byte);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      quoted += hex;
    }
  }
  quoted += '"';
  if (shown < text.size()) quoted += "...";
  return quoted;
}

bool ParseReal(std::string_view text, long double& value, std::string& reason) {
  // from_chars takes no '+', and it would read "inf" and "nan": only a
  // sign, a digit or a point may begin the number.
  std::string_view number = text;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  // A minus counts as the sign only when no plus was removed, which the equal sizes show: "+-5"
  // leaves "-5" with first at 0, and the minus there fails the test for a digit or point.
  const std::size_t first =
      !number.empty() && number.front() == '-' && number.size() == text.size() ? 1 : 0;
  const bool startsWell = first < number.size() &&
                          (number[first] == '.' || (number[first] >= '0' && number[first] <= '9'));
  long double parsed = 0;
  std::from_chars_result result{number.data(), std::errc::invalid_argument};
  if (startsWell) {
    result = std::from_chars(number.data(), number.data() + number.size(), parsed,
                             std::chars_format::general);
  }
  if (result.ec == std::errc::result_out_of_range) {
    reason = QuoteInput(text) + " is out of range";
    return false;
  }
  // A partial read is refused too: for "12abc" the parser stops after 12, short of the end.
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
    reason = QuoteInput(text) + " is not a number";
    return false;
  }
  value = parsed;
  return true;
}

// Finiteness is tested first because the later comparisons are false for a NaN, which would then
// pass as a good ion. An empty result means accepted, N = Z included.
std::string IonRangeError(long double z, long double n) {
  if (!std::isfinite(z) || !std::isfinite(n)) return "Z and N must be finite numbers";
  if (z <= 0) return "Z = " + Shortest(z) + " is not positive";
  if (n <= 0) return "N = " + Shortest(n) + " is not positive";
  if (n > z) {
    return "N = " + Shortest(n) + " is greater than Z = " + Shortest(z) +
           " (the model has no bound negative ion)";
  }
  return "";
}

BatchLine ParseBatchLine(std::string_view line) {
  BatchLine parsed;
  const std::size_t hash = line.find('#');
  const std::string_view text = Trim(line.substr(0, hash));
  if (text.empty()) return parsed;
  // From here on an early return is a refusal; only passing the range check changes the kind to
  // kIon.
  parsed.kind = BatchLine::Kind::kBad;
  if (text.find('\0') != std::string_view::npos) {
    parsed.reason = "the line holds a NUL byte";
    return parsed;
  }
  std::vector<std::string_view> fields;
  if (!SplitFields(text, fields, parsed.reason)) return parsed;
  if (fields.size() != 2) {
    parsed.reason = fields.size() == 1 ? "expected two numbers, Z and N; found one"
                                       : "expected two numbers, Z and N; found " +
                                             std::to_string(fields.size()) + " fields";
    return parsed;
  }
  long double z = 0;
  long double n = 0;
  std::string why;
  if (!ParseReal(fields[0], z, why)) {
    parsed.reason = "Z: " + why;
    return parsed;
  }
  if (!ParseReal(fields[1], n, why)) {
    parsed.reason = "N: " + why;
    return parsed;
  }
  parsed.reason = IonRangeError(z, n);
  if (!parsed.reason.empty()) return parsed;
  parsed.kind = BatchLine::Kind::kIon;
  parsed.z = z;
  parsed.n = n;
  return parsed;
}

}  // namespace tfion
