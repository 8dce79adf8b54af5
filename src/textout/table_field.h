// The results table's two fields written without reading a format: the row
// number as "#####" writes it and a value as " ###.##^^^^" writes it, literal
// blank included. The rows of the table are written through these; the
// general formatted field stays the reference they must match byte for byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "textout/decimal_digits.h"

namespace tfion {

// The width of a value's text, its literal blank included.
inline constexpr std::size_t kTableValueWidth = 11;
// The width of a row number's text.
inline constexpr std::size_t kRowNumberWidth = 5;

namespace table_field {

// "00" to "99": two digits per lookup.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void WritePair(unsigned pair, char* out) {
  out[0] = kDigitPairs[2 * pair];
  out[1] = kDigitPairs[2 * pair + 1];
}

// 5^0 .. 5^17: m * 5^k stays below 2^64 for every significand m < 2^24.
// clang-format off
inline constexpr std::uint64_t kPowersOfFive[18] = {
    1ull,          5ull,           25ull,          125ull,          625ull,
    3125ull,       15625ull,       78125ull,       390625ull,       1953125ull,
    9765625ull,    48828125ull,    244140625ull,   1220703125ull,   6103515625ull,
    30517578125ull, 152587890625ull, 762939453125ull};
// clang-format on

// 10^0 .. 10^19, all below 2^64.
// clang-format off
inline constexpr std::uint64_t kPowersOfTen[20] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull};
// clang-format on

// The general exact rounding, for the magnitudes the 64-bit products of
// FourDigits do not reach.
RoundedDigits FourDigitsWide(float value);

// The exact value's four significant digits rounded half up, as
// RoundSignificant(value, 4) gives them, for a finite nonzero value. The
// digits come from floor(|v| * 10^k) with five or six digits, formed exactly
// in 64 bits: |v| = m * 2^e, so for k >= 0 it is m * 5^k shifted right by
// -(e + k), and for k < 0 it is the whole part of |v| divided by 10^-k. The
// magnitudes outside (below about 1E-13, or 2^64 and above) take the wide
// products.
inline RoundedDigits FourDigits(float value) {
  const auto [m, e] = DecomposeSingle(value);
  const int binaryExponent = 31 - std::countl_zero(m) + e;
  // floor(b * log10 2) + 1 through 1233/4096, as in RoundSignificant: the
  // true point is pointGuess or pointGuess + 1.
  int point = ((binaryExponent * 1233) >> 12) + 1;
  const int k = 5 - point;
  std::uint64_t cut;
  if (k >= 0) {
    const int shift = -(e + k);
    // A shift below 0 or past 63 cannot leave five digits; never taken.
    if (k > 17 || shift < 0 || shift > 63) return FourDigitsWide(value);
    cut = (m * kPowersOfFive[k]) >> shift;
  } else {
    if (e > 40) return FourDigitsWide(value);  // |v| of 2^64 or more
    const std::uint64_t whole = e >= 0 ? std::uint64_t{m} << e : std::uint64_t{m} >> -e;
    cut = whole / kPowersOfTen[-k];
  }
  if (cut >= 100000) {
    cut /= 10;  // floor(floor(x) / 10) = floor(x / 10)
    ++point;
  }
  std::uint64_t kept = cut / 10 + (cut % 10 >= 5 ? 1 : 0);
  if (kept == 10000) {  // carry out of the first digit
    kept = 1000;
    ++point;
  }
  return {kept, point};
}

// Non-finite values, which the number model never stores, as the general
// field writes them.
char* WriteNonFiniteValue(float value, char* out);

}  // namespace table_field

// Writes the value's field of " ###.##^^^^": the literal blank, the sign
// position, two digits, the point, two digits and the exponent "E+dd" or
// "E-dd" (kTableValueWidth characters for every finite value; a zero of
// either sign is "   0.00E+00"). Returns the end of what was written.
inline char* WriteTableValue(float value, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  if ((bits & 0x7F800000u) == 0x7F800000u) return table_field::WriteNonFiniteValue(value, out);
  out[0] = ' ';
  if ((bits & 0x7FFFFFFFu) == 0) {
    const char zero[] = "   0.00E+00";
    for (std::size_t n = 0; n < kTableValueWidth; ++n) out[n] = zero[n];
    return out + kTableValueWidth;
  }
  out[1] = (bits >> 31) != 0 ? '-' : ' ';
  const RoundedDigits rounded = table_field::FourDigits(value);
  const auto digits = static_cast<unsigned>(rounded.digits);
  table_field::WritePair(digits / 100, out + 2);
  out[4] = '.';
  table_field::WritePair(digits % 100, out + 5);
  // Two integer digits: the exponent is point - 2, within -46..37.
  const int exponent = rounded.point - 2;
  out[7] = 'E';
  out[8] = exponent < 0 ? '-' : '+';
  table_field::WritePair(static_cast<unsigned>(exponent < 0 ? -exponent : exponent), out + 9);
  return out + kTableValueWidth;
}

// Writes the row number right-aligned in kRowNumberWidth positions, as
// "#####" writes a whole number from 0 to 99999.
inline char* WriteRowNumber(std::uint32_t row, char* out) {
  // Blanks first, digits over them: a fixed-size store, not a fill call.
  for (std::size_t n = 0; n < kRowNumberWidth; ++n) out[n] = ' ';
  char* at = out + kRowNumberWidth;
  do {
    *--at = static_cast<char>('0' + row % 10);
    row /= 10;
  } while (row != 0 && at != out);
  return out + kRowNumberWidth;
}

}  // namespace tfion
