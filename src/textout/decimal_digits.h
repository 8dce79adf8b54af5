// The leading decimal digits of a single's exact value, rounded half up to a
// count of significant digits: the common ground of the free-form numbers and
// the exponent field of the results table. Integer arithmetic on the single's
// significand and binary exponent only, so the digits never depend on the
// host's conversion routines or locale.
#pragma once

#include <bit>
#include <cstdint>

namespace tfion {

// Unsigned 128-bit integers: every whole single fits.
__extension__ typedef unsigned __int128 Wide;

// A finite single as m * 2^e, with the integer significand m below 2^24
// (denormals included: their e is -149).
struct SingleParts {
  std::uint32_t m;
  int e;
};
inline SingleParts DecomposeSingle(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  const std::uint32_t m = biased == 0 ? fraction : (fraction | 0x800000);
  const int e = biased == 0 ? -149 : static_cast<int>(biased) - 150;
  return {m, e};
}

// Writes the exponent suffix "E+dd" or "E-dd" at out, with a third digit
// for magnitudes from 100 on; returns the end of what was written.
// kMaxMagnitude bounds the caller's exponents, so that a caller whose
// exponents stay below 100 pays for no third-digit test.
template <int kMaxMagnitude>
inline char* WriteExponentSuffix(int exponent, char* out) {
  static_assert(kMaxMagnitude < 1000);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  if constexpr (kMaxMagnitude >= 100) {
    if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  } else {
    *out++ = static_cast<char>('0' + magnitude / 10);
  }
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// The most significant digits RoundSignificant can keep.
inline constexpr int kMaxSignificant = 9;

struct RoundedDigits {
  // Exactly `count` digits, trailing zeros kept: 10^(count-1) <= digits <
  // 10^count; 0 for a zero magnitude.
  std::uint64_t digits = 0;
  // The magnitude equals 0.d1d2...d(count) times 10^point (1 for zero).
  int point = 1;
};

// The magnitude's exact decimal value cut after count + 1 significant digits,
// the last of which rounds half up (5 to 9 raise the kept digits, carrying to
// the left; a carry out of the first digit moves the point). The sign of the
// value is ignored; it must be finite; count is 1 to kMaxSignificant.
RoundedDigits RoundSignificant(float value, int count);

}  // namespace tfion
