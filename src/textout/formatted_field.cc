// Formatted numeric fields. The whole-number field rounds half away from zero
// and overflows into "%" and the full text; the exponent field keeps as many
// significant digits as it has digit positions, rounded half up from the
// exact value, with both integer positions of " ###.##^^^^" always filled.
#include "textout/formatted_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "textout/decimal_digits.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

// Position counts beyond these are not written in full, so that every field
// text fits kFieldTextCapacity; the program's formats stay far below.
constexpr int kMaxPositions = 32;

// |value| rounded half away from zero, exactly: a single below 2^24 may have
// a fraction, one above is a whole number up to 2^128.
Wide RoundHalfAway(float value) {
  const auto [significand, e] = DecomposeSingle(value);
  const std::uint64_t m = significand;
  if (e >= 0) return static_cast<Wide>(m) << e;
  const int shift = -e;
  if (shift > 24) return 0;  // below 1/2
  return (m + (std::uint64_t{1} << (shift - 1))) >> shift;
}

std::size_t WriteWholeField(const FieldFormat& format, float value, char* out) {
  char text[42];  // "-" and up to 39 digits
  char* end = text + sizeof text;
  char* at = end;
  Wide whole = RoundHalfAway(value);
  do {
    *--at = static_cast<char>('0' + static_cast<int>(whole % 10));
    whole /= 10;
  } while (whole != 0);
  if (value < 0) *--at = '-';  // kept when a negative value rounds to 0
  const auto length = static_cast<std::size_t>(end - at);
  const auto width =
      static_cast<std::size_t>(std::clamp(format.integerPositions, 0, kMaxPositions));
  char* field = out;
  if (length <= width) {
    field = std::fill_n(field, width - length, ' ');
  } else {
    *field++ = '%';
  }
  return static_cast<std::size_t>(std::copy(at, end, field) - out);
}

std::size_t WriteExponentField(const FieldFormat& format, float value, char* out) {
  const int integerDigits = std::clamp(format.integerPositions - 1, 0, kMaxPositions);
  const int decimals = format.point ? std::clamp(format.decimalPlaces, 0, kMaxPositions) : 0;
  char* at = out;
  *at++ = value < 0 ? '-' : ' ';

  int exponent = 0;
  if (value == 0) {
    // Zero has one integer digit: blanks before it, zeros after the point.
    if (integerDigits > 0) {
      at = std::fill_n(at, integerDigits - 1, ' ');
      *at++ = '0';
    }
    if (format.point) *at++ = '.';
    at = std::fill_n(at, decimals, '0');
  } else {
    const int count = integerDigits + decimals;
    const int kept = std::clamp(count, 1, kMaxSignificant);
    const RoundedDigits rounded = RoundSignificant(value, kept);
    char digits[2 * kMaxPositions];
    std::fill_n(digits, count, '0');  // positions past the kept digits
    std::uint64_t rest = rounded.digits;
    for (int i = kept - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + static_cast<int>(rest % 10));
      rest /= 10;
    }
    at = std::copy_n(digits, integerDigits, at);
    if (format.point) *at++ = '.';
    at = std::copy_n(digits + integerDigits, decimals, at);
    exponent = rounded.point - integerDigits;
  }

  // The point lies within -44..40 and at most kMaxPositions integer digits
  // stand before the decimal point.
  at = WriteExponentSuffix<45 + kMaxPositions>(exponent, at);
  return static_cast<std::size_t>(at - out);
}

}  // namespace

FieldFormat ReadFieldFormat(std::string_view format) {
  FieldFormat field;
  const std::size_t start = format.find('#');
  if (start == std::string_view::npos) {
    field.before = format;
    return field;
  }
  field.before = format.substr(0, start);
  std::size_t at = start;
  auto run = [&] {
    int count = 0;
    while (at < format.size() && format[at] == '#') {
      ++count;
      ++at;
    }
    return count;
  };
  field.integerPositions = run();
  if (at < format.size() && format[at] == '.') {
    field.point = true;
    ++at;
    field.decimalPlaces = run();
  }
  if (format.substr(at, 4) == "^^^^") {
    field.exponent = true;
    at += 4;
  }
  field.after = format.substr(at);
  return field;
}

std::size_t WriteField(const FieldFormat& format, float value, char* out) {
  if (!std::isfinite(value)) {
    // Never reached: the number model stops the run before such a value is
    // stored. Written anyway so that the text stays defined.
    const std::string_view word = std::isnan(value) ? "%NAN" : (value < 0 ? "%-INF" : "%INF");
    return static_cast<std::size_t>(std::copy(word.begin(), word.end(), out) - out);
  }
  return format.exponent ? WriteExponentField(format, value, out)
                         : WriteWholeField(format, value, out);
}

void PrintFormatted(OutputChannel& channel, std::string_view format, std::span<const float> values,
                    ItemSeparator lastSeparator) {
  const FieldFormat field = ReadFieldFormat(format);
  const bool hasField = field.integerPositions > 0;
  for (std::size_t n = 0; n < values.size(); ++n) {
    channel.PutText(field.before);
    if (hasField) {
      char text[kFieldTextCapacity];
      channel.PutText(std::string_view(text, WriteField(field, values[n], text)));
    }
    channel.PutText(field.after);
    if (n + 1 == values.size()) ApplySeparator(channel, lastSeparator);
  }
}

}  // namespace tfion
