// Reading keeps every digit typed: only the exponent is bounded (and then
// only far outside any range that matters). A number beyond the extended
// range reads as an infinity of its sign in the extended format, so the ion
// checks refuse it as not finite rather than as a wrong value.
#include "precise/decimal_number.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/echoed_input.h"

namespace tfion {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDecimalText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

bool IsNonFiniteWord(std::string_view text) {
  std::string word(text);
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.erase(0, 1);
  for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return word == "inf" || word == "infinity" || word == "nan";
}

std::int64_t Bounded(std::int64_t exponent) {
  return std::clamp(exponent, -kDecimalExponentLimit, kDecimalExponentLimit);
}

// Digits of a and b on a common exponent, a's digits in `high` and b's in
// `low`, both of one length; the common exponent is returned.
std::int64_t Align(const Decimal& a, const Decimal& b, std::string& high, std::string& low) {
  const std::int64_t exponent = std::min(a.exponent, b.exponent);
  high = a.digits + std::string(static_cast<std::size_t>(a.exponent - exponent), '0');
  low = b.digits + std::string(static_cast<std::size_t>(b.exponent - exponent), '0');
  const std::size_t length = std::max(high.size(), low.size());
  high.insert(0, length - high.size(), '0');
  low.insert(0, length - low.size(), '0');
  return exponent;
}

// The digits of `high` - `low` (same length, high >= low), leading zeros kept.
std::string DigitDifference(const std::string& high, const std::string& low) {
  std::string out(high.size(), '0');
  int borrow = 0;
  for (std::size_t k = high.size(); k-- > 0;) {
    int digit = (high[k] - '0') - (low[k] - '0') - borrow;
    borrow = digit < 0 ? 1 : 0;
    out[k] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return out;
}

// The digits with leading and trailing zeros taken off, the exponent moved
// by the trailing ones.
Decimal Normalised(bool negative, std::string digits, std::int64_t exponent) {
  Decimal value;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return value;
  const std::size_t last = digits.find_last_not_of('0');
  value.negative = negative;
  value.digits = digits.substr(first, last + 1 - first);
  value.exponent = Bounded(exponent + static_cast<std::int64_t>(digits.size() - 1 - last));
  return value;
}

// a - b for a >= b >= 0 as magnitudes.
Decimal MagnitudeDifference(const Decimal& a, const Decimal& b, bool negative) {
  std::string high, low;
  const std::int64_t exponent = Align(a, b, high, low);
  return Normalised(negative, DigitDifference(high, low), exponent);
}

int CompareMagnitudes(const Decimal& a, const Decimal& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return a.digits.empty() ? (b.digits.empty() ? 0 : -1) : 1;
  }
  // The decimal exponent of the first digit decides, then the digits.
  const std::int64_t leadA = a.exponent + static_cast<std::int64_t>(a.digits.size());
  const std::int64_t leadB = b.exponent + static_cast<std::int64_t>(b.digits.size());
  if (leadA != leadB) return leadA < leadB ? -1 : 1;
  const int order = a.digits.compare(b.digits);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::string ExponentText(std::int64_t exponent) {
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  std::string text = exponent < 0 ? "e-" : "e+";
  if (digits.size() < 2) text += '0';
  return text + digits;
}

}  // namespace

bool ParseDecimal(std::string_view text, Decimal* value) {
  *value = Decimal();
  if (IsNonFiniteWord(text)) {
    const bool nan = text.find_first_of("nN") != std::string_view::npos &&
                     text.find_first_of("iI") == std::string_view::npos;
    value->kind = nan ? Decimal::Kind::kNaN : Decimal::Kind::kInfinite;
    value->negative = text[0] == '-';
    return true;
  }
  if (!IsDecimalText(text)) return false;
  std::size_t i = 0;
  const bool negative = text[i] == '-';
  if (text[i] == '+' || text[i] == '-') ++i;
  std::string digits;
  std::int64_t exponent = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) digits += text[i];
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      digits += text[i];
      --exponent;
    }
  }
  if (i < text.size()) {  // the exponent
    ++i;
    const bool down = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    std::int64_t written = 0;
    for (; i < text.size(); ++i) {
      written = std::min<std::int64_t>(written * 10 + (text[i] - '0'), kDecimalExponentLimit);
    }
    // Both terms lie within the limit, so the sum cannot overflow.
    exponent = Bounded(exponent + (down ? -written : written));
  }
  *value = Normalised(negative, std::move(digits), exponent);
  return true;
}

bool ParseDecimal(const std::string& text, long double* value) {
  if (IsNonFiniteWord(text)) {
    *value = std::strtold(text.c_str(), nullptr);
    return true;
  }
  if (!IsDecimalText(text)) return false;
  errno = 0;
  *value = std::strtold(text.c_str(), nullptr);
  // Beyond the extended range: not a finite number either.
  if (errno == ERANGE && std::fabs(*value) > 1.0L) *value = std::copysign(HUGE_VALL, *value);
  return true;
}

std::string NormalText(const Decimal& value) {
  if (value.kind == Decimal::Kind::kNaN) return "nan";
  const std::string sign = value.negative ? "-" : "";
  if (value.kind == Decimal::Kind::kInfinite) return sign + "inf";
  if (value.digits.empty()) return "0";
  const std::string& d = value.digits;
  const std::int64_t length = static_cast<std::int64_t>(d.size());
  const std::int64_t lead = value.exponent + length - 1;  // exponent of the first digit
  // Built by appending: g++ 12 at -O3 warns falsely on "." + std::string.
  std::string scientific(1, d[0]);
  if (d.size() > 1) scientific.append(1, '.').append(d, 1);
  scientific += ExponentText(lead);
  // The plain form's length, known before it is made (it may be long).
  const std::int64_t plainLength = value.exponent >= 0 ? length + value.exponent
                                   : lead >= 0         ? length + 1
                                                       : 2 - value.exponent;
  if (plainLength > static_cast<std::int64_t>(scientific.size())) return sign + scientific;
  std::string plain = sign;
  if (value.exponent >= 0) {
    plain.append(d).append(static_cast<std::size_t>(value.exponent), '0');
  } else if (lead >= 0) {
    const std::size_t point = static_cast<std::size_t>(lead + 1);
    plain.append(d, 0, point).append(1, '.').append(d, point);
  } else {
    plain.append("0.").append(static_cast<std::size_t>(-lead - 1), '0').append(d);
  }
  return plain;
}

int CompareDecimals(const Decimal& a, const Decimal& b) {
  const bool negativeA = a.negative && !a.digits.empty();
  const bool negativeB = b.negative && !b.digits.empty();
  if (negativeA != negativeB) return negativeA ? -1 : 1;
  const int magnitude = CompareMagnitudes(a, b);
  return negativeA ? -magnitude : magnitude;
}

Decimal SubtractDecimals(const Decimal& a, const Decimal& b) {
  if (b.digits.empty()) return a;
  if (a.digits.empty()) {
    Decimal negated = b;
    negated.negative = !b.negative;
    return negated;
  }
  if (a.negative != b.negative) {  // a - b = a + |b| in a's sign
    std::string high, low;
    const std::int64_t exponent = Align(a, b, high, low);
    std::string sum(high.size() + 1, '0');
    int carry = 0;
    for (std::size_t k = high.size(); k-- > 0;) {
      const int digit = (high[k] - '0') + (low[k] - '0') + carry;
      carry = digit / 10;
      sum[k + 1] = static_cast<char>('0' + digit % 10);
    }
    sum[0] = static_cast<char>('0' + carry);
    return Normalised(a.negative, std::move(sum), exponent);
  }
  // Same signs: the larger magnitude less the smaller one.
  if (CompareMagnitudes(a, b) >= 0) return MagnitudeDifference(a, b, a.negative);
  return MagnitudeDifference(b, a, !a.negative);
}

std::string UnderflowReason(std::string_view name, const std::string& text) {
  long double value = 0.0L;
  if (text.empty() || text[0] == '-' || !IsDecimalText(text)) return "";
  const std::string mantissa = text.substr(0, text.find_first_of("eE"));
  if (mantissa.find_first_of("123456789") == std::string::npos) return "";
  if (!ParseDecimal(text, &value) || value != 0.0L) return "";
  return std::string(name) + " is too small: " + EchoedInput(text) +
         " rounds to 0 (the smallest extended number is about 3.6e-4951)";
}

}  // namespace tfion
