// The leading decimal digits of a single's exact value, rounded half up to a
// count of significant digits: the common ground of the free-form numbers and
// the exponent field of the results table. Integer arithmetic on the single's
// significand and binary exponent only, so the digits never depend on the
// host's conversion routines or locale.
#pragma once

#include <cstdint>

namespace tfion {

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
