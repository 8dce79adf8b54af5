// Exact leading decimal digits of a single. The value is m * 2^e with an
// integer significand m below 2^24; the wanted digits are floor(|v| * 10^k)
// for the k that leaves count + 1 digits, formed without rounding by 128-bit
// (and one 192-bit) integer products of m with 5^k and binary shifts.
#include "textout/decimal_digits.h"

#include <array>
#include <bit>
#include <cstddef>

namespace tfion {
namespace {

// base^0 .. base^(Count - 1), exact in 128 bits.
template <std::size_t Count>
constexpr std::array<Wide, Count> PowersOf(unsigned base) {
  std::array<Wide, Count> powers{};
  Wide power = 1;
  for (Wide& entry : powers) {
    entry = power;
    power *= base;
  }
  return powers;
}
constexpr std::array<Wide, 56> kPowersOfFive = PowersOf<56>(5);  // 5^55 < 2^128
constexpr std::array<Wide, 39> kPowersOfTen = PowersOf<39>(10);  // 10^38 < 2^128

// floor(m * 5^k / 2^shift) for a result below 2^64: the product can exceed
// 128 bits (up to about 2^129 for the smallest normal singles), so it is kept
// as a high 128-bit part and a low 64-bit part.
std::uint64_t MulPowerOfFiveShifted(std::uint32_t m, int k, int shift) {
  const Wide power = kPowersOfFive[static_cast<std::size_t>(k)];
  const Wide low = static_cast<Wide>(static_cast<std::uint64_t>(power)) * m;
  const Wide high = static_cast<Wide>(static_cast<std::uint64_t>(power >> 64)) * m + (low >> 64);
  const auto lowBits = static_cast<std::uint64_t>(low);
  if (shift >= 192) return 0;
  if (shift >= 64) return static_cast<std::uint64_t>(high >> (shift - 64));
  if (shift == 0) return lowBits;  // the result is below 2^64, so high is 0
  return static_cast<std::uint64_t>(high << (64 - shift)) | (lowBits >> shift);
}

}  // namespace

RoundedDigits RoundSignificant(float value, int count) {
  const auto [m, e] = DecomposeSingle(value);
  if (m == 0) return {0, 1};

  // floor(log2 |v|) = b, and floor(b * log10 2) through 1233/4096, which
  // gives it exactly for every b from -149 to 127; |v| lies in [2^b, 2^(b+1)),
  // so the true point is pointGuess or pointGuess + 1.
  const int binaryExponent = 31 - std::countl_zero(m) + e;
  const int pointGuess = ((binaryExponent * 1233) >> 12) + 1;
  const int wanted = count + 1;
  const int k = wanted - pointGuess;

  std::uint64_t cut;  // floor(|v| * 10^k): wanted or wanted + 1 digits
  if (k >= 0) {
    const int shift = -(e + k);  // |v| * 10^k = m * 5^k * 2^(e + k)
    cut =
        shift >= 0 ? MulPowerOfFiveShifted(m, k, shift) : MulPowerOfFiveShifted(m, k, 0) << -shift;
  } else {
    // |v| is 10^wanted or more: floor(|v| / 10^-k) = floor(floor(|v|) / 10^-k).
    const Wide whole = e >= 0 ? static_cast<Wide>(m) << e : static_cast<Wide>(m >> -e);
    cut = static_cast<std::uint64_t>(whole / kPowersOfTen[static_cast<std::size_t>(-k)]);
  }

  int point = pointGuess;
  const auto limit = static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(wanted)]);
  if (cut >= limit) {
    cut /= 10;  // floor(floor(x) / 10) = floor(x / 10): still exact digits
    ++point;
  }
  std::uint64_t kept = cut / 10 + (cut % 10 >= 5 ? 1 : 0);
  if (kept == limit / 10) {  // carry out of the first digit
    kept /= 10;
    ++point;
  }
  return {kept, point};
}

}  // namespace tfion
