// Schoolbook arithmetic on 32-bit limbs with 64-bit intermediates. The
// numbers met here have at most a few thousand limbs (the digits typed and
// the exponent range of the extended format), so nothing faster is needed.
#include "precise/big_natural.h"

#include <algorithm>
#include <cstddef>

namespace tfion {
namespace {

// Every function here that can leave a zero top limb ends with this; BitLength and CompareNaturals
// rely on the top limb being nonzero.
void Trim(BigNatural& value) {
  while (!value.limbs.empty() && value.limbs.back() == 0) value.limbs.pop_back();
}

}  // namespace

void MultiplyAdd(BigNatural& value, std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : value.limbs) {
    // Cannot overflow: the largest product plus the largest carry is (2^32 - 1) * 2^32, so the
    // carry again fits 32 bits.
    const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) value.limbs.push_back(static_cast<std::uint32_t>(carry));
  // A factor of 0 turns every limb into zero; trimming brings the value back to the empty form.
  Trim(value);
}

BigNatural NaturalFromDigits(std::string_view digits) {
  BigNatural value;
  // Nine digits at a time: 10^9 fits a limb.
  std::size_t at = 0;
  while (at < digits.size()) {
    const std::size_t take = std::min<std::size_t>(9, digits.size() - at);
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (std::size_t k = 0; k < take; ++k) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[at + k] - '0');
      // Ends as 10^take, so a short last chunk shifts by its own length: "12345678901" gives
      // 123456789, then times 100 plus 1.
      scale *= 10;
    }
    MultiplyAdd(value, scale, chunk);
    at += take;
  }
  return value;
}

void MultiplyByPowerOfTen(BigNatural& value, std::uint64_t power) {
  // Zero stays zero, and returning here saves looping over a large power.
  if (value.limbs.empty()) return;
  for (; power >= 9; power -= 9) MultiplyAdd(value, 1000000000u, 0);
  std::uint32_t rest = 1;
  for (; power > 0; --power) rest *= 10;
  MultiplyAdd(value, rest, 0);
}

void ShiftLeft(BigNatural& value, std::uint64_t bits) {
  if (value.limbs.empty()) return;
  const std::size_t whole = static_cast<std::size_t>(bits / 32);
  const unsigned part = static_cast<unsigned>(bits % 32);
  // With part 0 the shift by 32 - part would be undefined for a 32-bit limb.
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : value.limbs) {
      const std::uint32_t next = limb >> (32 - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) value.limbs.push_back(carry);
  }
  // Whole limbs go in as zeros at the low end; for a zero value they would break the empty form,
  // hence the early return.
  value.limbs.insert(value.limbs.begin(), whole, 0u);
}

void ShiftRight(BigNatural& value, std::uint64_t bits) {
  const std::uint64_t whole = bits / 32;
  if (whole >= value.limbs.size()) {
    value.limbs.clear();
    return;
  }
  value.limbs.erase(value.limbs.begin(), value.limbs.begin() + static_cast<std::ptrdiff_t>(whole));
  const unsigned part = static_cast<unsigned>(bits % 32);
  if (part != 0) {
    for (std::size_t k = 0; k < value.limbs.size(); ++k) {
      // Going upwards, the next limb is still unshifted when its low bits are taken.
      const std::uint32_t high = k + 1 < value.limbs.size() ? value.limbs[k + 1] : 0u;
      value.limbs[k] = (value.limbs[k] >> part) | (high << (32 - part));
    }
  }
  Trim(value);
}

std::uint64_t BitLength(const BigNatural& value) {
  if (value.limbs.empty()) return 0;
  std::uint32_t top = value.limbs.back();
  std::uint64_t bits = 32 * static_cast<std::uint64_t>(value.limbs.size() - 1);
  while (top != 0) {
    ++bits;
    top >>= 1;
  }
  return bits;
}

int CompareNaturals(const BigNatural& a, const BigNatural& b) {
  // Without leading zero limbs, the longer number is the larger.
  if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
  for (std::size_t k = a.limbs.size(); k-- > 0;) {
    if (a.limbs[k] != b.limbs[k]) return a.limbs[k] < b.limbs[k] ? -1 : 1;
  }
  return 0;
}

void SubtractInPlace(BigNatural& a, const BigNatural& b) {
  std::uint64_t borrow = 0;
  for (std::size_t k = 0; k < a.limbs.size(); ++k) {
    // Formed in 64 bits, since a full limb plus the borrow reaches 2^32.
    const std::uint64_t subtrahend = (k < b.limbs.size() ? b.limbs[k] : 0u) + borrow;
    const std::uint64_t limb = a.limbs[k];
    borrow = limb < subtrahend ? 1 : 0;
    // Borrowing adds 2^32: {0, 1} minus {1} gives {0xFFFFFFFF, 0}, trimmed to one limb.
    a.limbs[k] = static_cast<std::uint32_t>(limb + (borrow << 32) - subtrahend);
  }
  Trim(a);
}

}  // namespace tfion
