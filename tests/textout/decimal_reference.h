// An independent reference for the number texts: the exact decimal expansion
// of a single taken from the C library's conversion of the double (120
// significant digits, more than any single's expansion has, so nothing is
// rounded there), then cut and rounded half up on the digit string. Texts
// are appended piece by piece, not as "literal" + string: g++ 12 at -O3
// reports a false -Wrestrict overlap for that form (GCC bug 105329).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tfion::testing {

// The magnitude's digits rounded half up to count significant digits
// (trailing zeros kept) and the point p with |v| = 0.digits * 10^p.
struct ReferenceDigits {
  std::string digits;
  int point = 1;
};

inline ReferenceDigits ReferenceRound(float value, int count) {
  char text[160];
  std::snprintf(text, sizeof text, "%.119e", static_cast<double>(value < 0 ? -value : value));
  // text is "d.ddd...e+XX"
  std::string all;
  const char* at = text;
  for (; *at != 'e'; ++at) {
    if (*at != '.') all.push_back(*at);
  }
  int point = std::atoi(at + 1) + 1;
  if (all.find_first_not_of('0') == std::string::npos) return {std::string(1, '0'), 1};
  std::string kept = all.substr(0, static_cast<std::size_t>(count));
  if (all[static_cast<std::size_t>(count)] >= '5') {
    int i = count - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
      kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      kept.pop_back();
      kept.insert(0, 1, '1');
      ++point;
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  return {kept, point};
}

inline std::string TwoDigitExponent(int exponent) {
  std::string text = exponent < 0 ? "-" : "+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += static_cast<char>('0' + magnitude / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// The free form built from the reference digits.
inline std::string ReferenceFreeNumber(float value) {
  ReferenceDigits rounded = ReferenceRound(value, 7);
  std::string digits = rounded.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());
  const int p = rounded.point;
  std::string text = value < 0 ? "-" : " ";
  if (p <= 7 && n - p <= 7) {
    if (p <= 0) {
      text += '.';
      text.append(static_cast<std::size_t>(-p), '0');
      text += digits;
    } else if (p < n) {
      text += digits.substr(0, static_cast<std::size_t>(p)) + "." +
              digits.substr(static_cast<std::size_t>(p));
    } else {
      text += digits + std::string(static_cast<std::size_t>(p - n), '0');
    }
  } else {
    text += digits.substr(0, 1);
    if (n > 1) text.append(".").append(digits, 1);
    text.append("E").append(TwoDigitExponent(p - 1));
  }
  return text;
}

// The results table's value field " ###.##^^^^" (without its literal blank)
// built from the reference digits.
inline std::string ReferenceExponentField(float value) {
  std::string text = value < 0 ? "-" : " ";
  if (value == 0) return text + " 0.00E+00";
  const ReferenceDigits rounded = ReferenceRound(value, 4);
  return text + rounded.digits.substr(0, 2) + "." + rounded.digits.substr(2) + "E" +
         TwoDigitExponent(rounded.point - 2);
}

}  // namespace tfion::testing
