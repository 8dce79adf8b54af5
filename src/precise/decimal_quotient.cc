// The quotient as integers: a / b = A / B with A and B natural numbers
// holding the digits and the power of ten between them. Its binary exponent
// E is found exactly, then Q = floor(A 2^s / B) for the s that leaves 65
// bits (fewer below the normal range): 64 bits of the result and one more,
// with the remainder telling whether anything lies beyond. That decides
// the rounding exactly, with no approximation to second-guess.
#include "precise/decimal_quotient.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "precise/big_natural.h"

namespace tfion {
namespace {

// Binary exponent of the least bit of the smallest denormal, 2^-16445.
constexpr std::int64_t kLeastBitExponent = LDBL_MIN_EXP - LDBL_MANT_DIG;
// Decimal bounds beyond which a quotient is surely 0 or surely infinite:
// below 10^-4952 < 2^-16446 (half the smallest denormal) a value rounds to
// 0, above 10^4933 > LDBL_MAX it is infinite.
constexpr std::int64_t kBelowRange = -4952;
constexpr std::int64_t kAboveRange = 4933;

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
}

// a 2^shift against b: shift may be negative.
int CompareScaled(const BigNatural& a, const BigNatural& b, std::int64_t shift) {
  BigNatural scaled = shift >= 0 ? a : b;
  ShiftLeft(scaled, Magnitude(shift));
  return shift >= 0 ? CompareNaturals(scaled, b) : -CompareNaturals(scaled, a);
}

// Rounds the positive quotient a / b (natural numbers, b > 0) to the
// nearest extended value.
long double RoundNaturalQuotient(BigNatural a, BigNatural b) {
  // 2^(t-1) <= a / b < 2^(t+1), and one comparison tells which half.
  std::int64_t exponent =
      static_cast<std::int64_t>(BitLength(a)) - static_cast<std::int64_t>(BitLength(b));
  if (CompareScaled(b, a, exponent) > 0) --exponent;  // a < b 2^exponent
  if (exponent >= LDBL_MAX_EXP) return HUGE_VALL;
  // The result's least bit: 63 places below the first, or the denormals' own.
  std::int64_t leastBit = exponent - (LDBL_MANT_DIG - 1);
  if (leastBit < kLeastBitExponent) leastBit = kLeastBitExponent;
  // Q = floor(a 2^(1 - leastBit) / b) < 2^65: bit by bit.
  const std::int64_t shift = 1 - leastBit;
  if (shift >= 0) {
    ShiftLeft(a, Magnitude(shift));
  } else {
    ShiftLeft(b, Magnitude(shift));
  }
  BigNatural divisor = b;
  ShiftLeft(divisor, LDBL_MANT_DIG);
  std::uint64_t significand = 0;
  bool roundBit = false;
  for (int bit = LDBL_MANT_DIG; bit >= 0; --bit) {
    const bool one = CompareNaturals(a, divisor) >= 0;
    if (one) SubtractInPlace(a, divisor);
    if (bit > 0) {
      significand = (significand << 1) | (one ? 1u : 0u);
    } else {
      roundBit = one;
    }
    ShiftRight(divisor, 1);
  }
  const bool sticky = !a.limbs.empty();
  if (roundBit && (sticky || (significand & 1u) != 0)) {
    ++significand;
    if (significand == 0) {  // carried out of the 64 bits: 2^64
      significand = std::uint64_t{1} << 63;
      ++leastBit;
    }
  }
  // Exact: significand has at most 64 bits and leastBit is in range; a
  // result of 2^16384 or more becomes infinity here.
  return std::ldexp(static_cast<long double>(significand), static_cast<int>(leastBit));
}

}  // namespace

long double RoundedQuotient(const Decimal& a, const Decimal& b) {
  const bool negative = a.negative != b.negative;
  const long double sign = negative ? -1.0L : 1.0L;
  if (a.digits.empty()) return sign * 0.0L;
  const std::int64_t lengthA = static_cast<std::int64_t>(a.digits.size());
  const std::int64_t lengthB = static_cast<std::int64_t>(b.digits.size());
  // 10^(lead - 1) < |a / b| < 10^(lead + 1).
  const std::int64_t power = a.exponent - b.exponent;
  const std::int64_t lead = lengthA - lengthB + power;
  if (lead + 1 < kBelowRange) return sign * 0.0L;
  if (lead - 1 > kAboveRange) return sign * HUGE_VALL;
  BigNatural numerator = NaturalFromDigits(a.digits);
  BigNatural denominator = NaturalFromDigits(b.digits);
  MultiplyByPowerOfTen(power >= 0 ? numerator : denominator, Magnitude(power));
  return sign * RoundNaturalQuotient(std::move(numerator), std::move(denominator));
}

long double ToExtended(const Decimal& a) {
  if (a.kind == Decimal::Kind::kNaN) return std::numeric_limits<long double>::quiet_NaN();
  if (a.kind == Decimal::Kind::kInfinite) return a.negative ? -HUGE_VALL : HUGE_VALL;
  Decimal one;
  one.digits = "1";
  return RoundedQuotient(a, one);
}

}  // namespace tfion
