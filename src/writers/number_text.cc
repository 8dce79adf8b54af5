// Significant-digit text through snprintf, which the program never puts
// under a locale other than "C" (it never calls setlocale).
#include "writers/number_text.h"

#include <cmath>
#include <cstdio>

namespace tfion {

std::string SignificantText(long double value, int digits, bool keepZeros) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0.0L ? "inf" : "-inf";
  // An exact zero (q and Ef of the neutral atom) has no digits to show.
  if (value == 0.0L) return std::signbit(value) ? "-0" : "0";
  char buffer[64];
  const int length =
      std::snprintf(buffer, sizeof buffer, keepZeros ? "%#.*Lg" : "%.*Lg", digits, value);
  std::string text(buffer, static_cast<std::size_t>(length));
  // %#g leaves a point with no digit after it when the digits end there
  // ("20." with two digits, "2.e+01" with one): the point goes, so that
  // every number reads alike however few digits are asked for.
  const std::size_t exponent = text.find('e');
  const std::size_t end = exponent == std::string::npos ? text.size() : exponent;
  if (end > 0 && text[end - 1] == '.') text.erase(end - 1, 1);
  return text;
}

}  // namespace tfion
