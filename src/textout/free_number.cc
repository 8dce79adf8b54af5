// Free-format number text: the exact digits rounded half up to 7, trailing
// zeros dropped, then the plain form when at most 7 digits stand before the
// point and the last digit at most 7 places after it, else the exponent form.
#include "textout/free_number.h"

#include <cmath>

#include "textout/decimal_digits.h"

namespace tfion {

std::size_t WriteFreeNumber(float value, char* out) {
  char* at = out;
  *at++ = value < 0 ? '-' : ' ';  // a negative zero is not below 0: " 0"
  if (!std::isfinite(value)) {
    // Never reached: the number model stops the run before such a value is
    // stored. Written anyway so that the text stays defined.
    const char* word = std::isnan(value) ? "NAN" : "INF";
    for (int n = 0; n < 3; ++n) *at++ = word[n];
    return static_cast<std::size_t>(at - out);
  }

  RoundedDigits rounded = RoundSignificant(value, 7);
  char digits[7] = {};
  int n = 7;
  if (rounded.digits == 0) {
    digits[0] = '0';
    n = 1;
  } else {
    while (rounded.digits % 10 == 0) {
      rounded.digits /= 10;
      --n;
    }
    for (int i = n - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + rounded.digits % 10);
      rounded.digits /= 10;
    }
  }
  const int p = rounded.point;

  if (p <= 7 && n - p <= 7) {
    if (p >= n) {
      for (int i = 0; i < n; ++i) *at++ = digits[i];
      for (int i = n; i < p; ++i) *at++ = '0';
    } else if (p > 0) {
      for (int i = 0; i < p; ++i) *at++ = digits[i];
      *at++ = '.';
      for (int i = p; i < n; ++i) *at++ = digits[i];
    } else {
      *at++ = '.';
      for (int i = p; i < 0; ++i) *at++ = '0';
      for (int i = 0; i < n; ++i) *at++ = digits[i];
    }
  } else {
    *at++ = digits[0];
    if (n > 1) {
      *at++ = '.';
      for (int i = 1; i < n; ++i) *at++ = digits[i];
    }
    at = WriteExponentSuffix<45>(p - 1, at);  // a single's point lies within -44..39
  }
  return static_cast<std::size_t>(at - out);
}

std::string FormatFreeNumber(float value) {
  char text[kFreeNumberMaxLength];
  return std::string(text, WriteFreeNumber(value, text));
}

}  // namespace tfion
