// Z and N as typed: a decimal number (a sign, digits, a point, an exponent)
// held exactly as its digits and a power of ten, or read into the extended
// format, or a word for infinity or NaN, which the ion checks then refuse
// as not finite.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/blank_text.h"  // IsBlank, TrimBlanks: the blanks around a number

namespace tfion {

// A decimal number exactly as typed: (-1)^negative * digits * 10^exponent.
struct Decimal {
  enum class Kind { kFinite, kInfinite, kNaN };
  Kind kind = Kind::kFinite;
  bool negative = false;
  std::string digits;         // no leading or trailing zeros; "" for zero
  std::int64_t exponent = 0;  // 0 for zero; held within +-kDecimalExponentLimit
};

// Exponents written beyond this are held at it: such a number lies far
// outside the extended range either way, and sums of exponents stay exact.
inline constexpr std::int64_t kDecimalExponentLimit = 1000000000000000000 / 4;

// The number in text, exactly, or false when text is not a decimal number.
// Words for infinity and NaN are numbers here (they are refused as not finite).
bool ParseDecimal(std::string_view text, Decimal* value);

// The number in text rounded to the nearest extended value (infinite beyond
// the extended range), or false when text is not a decimal number.
bool ParseDecimal(const std::string& text, long double* value);

// The normal form of a finite number, the shortest exact decimal: a '-' for
// a negative number and no '+', no leading zeros, no trailing zeros after
// the point, no point without digits after it; of the plain form ("26",
// "0.999999") and the exponent form with one digit before the point and the
// exponent as printf writes it ("1e+400", "1.5e-07"), the shorter one, the
// plain one when they are as long. Infinity and NaN: "inf", "-inf", "nan".
std::string NormalText(const Decimal& value);

// -1, 0 or 1 as a is below, equal to or above b (both finite).
int CompareDecimals(const Decimal& a, const Decimal& b);

// a - b exactly (both finite).
Decimal SubtractDecimals(const Decimal& a, const Decimal& b);

// For a positive decimal number that ParseDecimal reads as 0 (it lies below
// the extended range), the one-line reason "Z is too small: ...", naming
// the number `name`; otherwise "". Such a number is not 0, so the ion
// checks' "must be greater than 0" would not fit it.
std::string UnderflowReason(std::string_view name, const std::string& text);

}  // namespace tfion
