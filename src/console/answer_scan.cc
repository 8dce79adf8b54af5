// Answer conversion: the number syntax with its ignored blanks, point,
// exponent letters, type marks and other bases, the overflow limits, and the
// quoting and trimming of texts.
#include "console/answer_scan.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/number_model.h"
#include "platform/ascii.h"

namespace tfion {
namespace {

// More digits than this are not kept: they only move the decimal exponent.
constexpr int kMaxSignificantDigits = 18;
// Exponent digits are read without limit; past this the value is decided.
constexpr long kExponentCap = 100000;

// Inside a decimal number CR is ignored as well as the answer blanks.
bool IsDecimalBlank(char ch) { return IsAnswerBlank(ch) || ch == '\r'; }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The digit's value in the base, or -1 when it is not a digit there.
int DigitValue(char ch, int base) {
  const char upper = AsciiUpper(ch);
  int value = -1;
  if (IsDigit(upper)) value = upper - '0';
  if (upper >= 'A' && upper <= 'F') value = upper - 'A' + 10;
  return value < base ? value : -1;
}

// Where the next character that a decimal number does not ignore stands.
std::size_t NextSignificant(std::string_view line, std::size_t at) {
  while (at < line.size() && IsDecimalBlank(line[at])) ++at;
  return at;
}

// The type mark after a number (blanks may stand before it) and what it
// allows: "%" a 16-bit and "&" a 32-bit whole number written without point
// or exponent; "!" and "#" allow anything. Updates scan.end when a mark is
// taken, and returns false for a value the mark refuses.
bool TakeTypeMark(std::string_view line, NumberScan& scan, bool whole, long double value) {
  const std::size_t at = NextSignificant(line, scan.end);
  if (at >= line.size()) return true;
  const char mark = line[at];
  if (mark != '!' && mark != '#' && mark != '%' && mark != '&') return true;
  scan.end = at + 1;
  if (mark == '%') return whole && value >= -32768.0L && value <= 32767.0L;
  if (mark == '&') return whole && value >= -2147483648.0L && value <= 2147483647.0L;
  return true;
}

// 10^n (n >= 0) in extended precision by repeated squaring; exact up to 10^27.
long double PowerOfTen(long n) {
  long double result = 1.0L;
  long double square = 10.0L;
  while (n > 0) {
    if ((n & 1) != 0) result *= square;
    square *= square;
    n >>= 1;
  }
  return result;
}

// "&H", "&O" or "&" followed by digits; line[at] is the "&".
NumberScan ScanOtherBase(std::string_view line, std::size_t at) {
  NumberScan scan;
  std::size_t next = at + 1;
  int base = 8;
  if (next < line.size() && AsciiUpper(line[next]) == 'H') {
    base = 16;
    ++next;
  } else if (next < line.size() && AsciiUpper(line[next]) == 'O') {
    ++next;
  }
  // Digits past 32 bits push the first ones out: the low 32 bits remain.
  std::uint32_t digits = 0;
  while (next < line.size() && DigitValue(line[next], base) >= 0) {
    digits = digits * static_cast<std::uint32_t>(base) +
             static_cast<std::uint32_t>(DigitValue(line[next], base));
    ++next;
  }
  scan.end = next;
  std::int32_t value = 0;
  if (digits <= 0xFFFFu) {
    value = digits >= 0x8000u ? static_cast<std::int32_t>(digits) - 0x10000
                              : static_cast<std::int32_t>(digits);
  } else {
    value = digits >= 0x80000000u
                ? static_cast<std::int32_t>(static_cast<std::int64_t>(digits) - 0x100000000LL)
                : static_cast<std::int32_t>(digits);
  }
  if (!TakeTypeMark(line, scan, true, static_cast<long double>(value))) {
    scan.failure = kTypeMismatchMessage;
    return scan;
  }
  NarrowToSingle(value, scan.value);  // a 32-bit whole number always fits
  return scan;
}

// What the characters of a decimal number gave, before the value is made.
struct DecimalText {
  bool negative = false;
  std::uint64_t digits = 0;  // the significant digits as a whole number
  long scale = 0;            // the power of ten that multiplies digits
  bool point = false;
  bool exponent = false;
};

// Reads sign, mantissa and exponent from line[at], setting scan.end.
DecimalText ReadDecimal(std::string_view line, std::size_t at, NumberScan& scan) {
  DecimalText number;
  scan.end = at;
  std::size_t next = NextSignificant(line, at);
  if (next < line.size() && (line[next] == '+' || line[next] == '-')) {
    number.negative = line[next] == '-';
    scan.end = next + 1;
    next = NextSignificant(line, scan.end);
  }
  bool anyDigit = false;
  int kept = 0;
  for (; next < line.size(); next = NextSignificant(line, scan.end)) {
    const char ch = line[next];
    if (ch == '.') {
      if (number.point && anyDigit) break;
      scan.end = next + 1;
      // A second point before any digit is taken too, and the mantissa is 0.
      if (number.point) break;
      number.point = true;
      continue;
    }
    if (!IsDigit(ch)) break;
    scan.end = next + 1;
    anyDigit = true;
    const auto digit = static_cast<std::uint64_t>(ch - '0');
    if (number.digits == 0 && digit == 0) {
      if (number.point) --number.scale;
    } else if (kept < kMaxSignificantDigits) {
      number.digits = number.digits * 10 + digit;
      ++kept;
      if (number.point) --number.scale;
    } else if (!number.point) {
      ++number.scale;
    }
  }
  next = NextSignificant(line, scan.end);
  if (next < line.size() && (AsciiUpper(line[next]) == 'E' || AsciiUpper(line[next]) == 'D')) {
    number.exponent = true;
    scan.end = next + 1;
    next = NextSignificant(line, scan.end);
    bool negativeExponent = false;
    if (next < line.size() && (line[next] == '+' || line[next] == '-')) {
      negativeExponent = line[next] == '-';
      scan.end = next + 1;
      next = NextSignificant(line, scan.end);
    }
    long exponent = 0;
    for (; next < line.size() && IsDigit(line[next]); next = NextSignificant(line, scan.end)) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (line[next] - '0');
      scan.end = next + 1;
    }
    number.scale += negativeExponent ? -exponent : exponent;
  }
  return number;
}

NumberScan ScanDecimal(std::string_view line, std::size_t at) {
  NumberScan scan;
  const DecimalText number = ReadDecimal(line, at, scan);
  const bool whole = !number.point && !number.exponent;
  if (number.digits == 0) {
    if (!TakeTypeMark(line, scan, whole, 0.0L)) scan.failure = kTypeMismatchMessage;
    return scan;
  }
  // Beyond these scales the value is certainly above the double range, or
  // certainly below half its smallest denormal (the digits are below 10^18).
  constexpr long kCertainOverflow = 330;
  constexpr long kCertainZero = -400;
  long double magnitude = 0.0L;
  if (number.scale > kCertainOverflow) {
    scan.failure = kOverflowMessage;
    return scan;
  }
  if (number.scale >= kCertainZero) {
    magnitude = static_cast<long double>(number.digits);
    magnitude = number.scale >= 0 ? magnitude * PowerOfTen(number.scale)
                                  : magnitude / PowerOfTen(-number.scale);
  }
  // The double overflow threshold: the largest double plus half its last unit.
  const long double threshold =
      static_cast<long double>(std::numeric_limits<double>::max()) + std::ldexp(1.0L, 970);
  if (magnitude >= threshold) {
    scan.failure = kOverflowMessage;
    return scan;
  }
  const long double value = number.negative ? -magnitude : magnitude;
  if (!TakeTypeMark(line, scan, whole, value)) {
    scan.failure = kTypeMismatchMessage;
    return scan;
  }
  // Rounded to double first, then to single.
  float single = 0;
  if (!NarrowToSingle(static_cast<Ext>(static_cast<double>(magnitude)), single)) {
    scan.failure = kOverflowMessage;
    return scan;
  }
  scan.value = number.negative ? -single : single;
  return scan;
}

}  // namespace

bool IsAnswerBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }

NumberScan ScanNumber(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && IsAnswerBlank(line[at])) ++at;
  if (at < line.size() && line[at] == '&') return ScanOtherBase(line, at);
  return ScanDecimal(line, at);
}

TextScan ScanText(std::string_view line) {
  TextScan scan;
  std::size_t at = 0;
  while (at < line.size() && IsAnswerBlank(line[at])) ++at;
  if (at < line.size() && line[at] == '"') {
    const std::size_t close = line.find('"', at + 1);
    if (close == std::string_view::npos) {
      scan.text = line.substr(at + 1);
      scan.end = line.size();
    } else {
      scan.text = line.substr(at + 1, close - at - 1);
      scan.end = close + 1;
    }
    return scan;
  }
  std::size_t stop = line.find(',', at);
  if (stop == std::string_view::npos) stop = line.size();
  scan.end = stop;
  while (stop > at && IsAnswerBlank(line[stop - 1])) --stop;
  scan.text = line.substr(at, stop - at);
  return scan;
}

}  // namespace tfion
