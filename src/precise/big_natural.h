// Natural numbers of any size, just enough arithmetic for reading decimals
// exactly: built from decimal digits, scaled by powers of ten and of two,
// compared and subtracted. Little-endian 32-bit limbs with no leading zero
// limb, so equal numbers have equal limbs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tfion {

struct BigNatural {
  std::vector<std::uint32_t> limbs;  // least significant first; empty for 0
};

// The number whose decimal digits (only '0' to '9') these are; "" is 0.
BigNatural NaturalFromDigits(std::string_view digits);

// value * factor + addend, in place.
void MultiplyAdd(BigNatural& value, std::uint32_t factor, std::uint32_t addend);

// value * 10^power, in place.
void MultiplyByPowerOfTen(BigNatural& value, std::uint64_t power);

// value * 2^bits and value / 2^bits (rounded down), in place.
void ShiftLeft(BigNatural& value, std::uint64_t bits);
void ShiftRight(BigNatural& value, std::uint64_t bits);

// The count of binary digits: 0 for 0, 1 for 1, 64 for 2^63.
std::uint64_t BitLength(const BigNatural& value);

// -1, 0 or 1 as a is below, equal to or above b.
int CompareNaturals(const BigNatural& a, const BigNatural& b);

// a - b in place; b must not exceed a.
void SubtractInPlace(BigNatural& a, const BigNatural& b);

}  // namespace tfion
