// Exact comparison of extended values for tests that promise "bit for bit":
// the ten bytes of the x87 format, so -0 and 0 differ, a NaN equals itself,
// and no rounding hides behind ==. Header-only, so that a test built
// against the public library alone can use it.
#pragma once

#include <cstring>
#include <string>

namespace tfion::testing {

// The ten bytes that hold the value (the rest of a long double is padding).
inline std::string BitsOf(long double value) {
  char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  return std::string(bytes, sizeof bytes);
}

inline bool SameBits(long double a, long double b) { return BitsOf(a) == BitsOf(b); }

}  // namespace tfion::testing
