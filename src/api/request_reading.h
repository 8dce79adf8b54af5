// How the library reads one number of a request, in whatever form it came:
// the typed text exactly, a double as its shortest decimal, an extended
// value as it is. Every request's numbers go through these, so a text and
// the same number given as a value are read alike.
#pragma once

#include <string>
#include <string_view>

#include <tfion/request.h>

#include "precise/decimal_number.h"

namespace tfion {

// "" with *value set to the number, rounded once to the extended format
// (an extended value as it is); otherwise the reason naming it `name`: "the
// density is not a number: 'x'", or "... is too small: 1e-5000 rounds to 0
// ..." for a positive text below the extended range.
std::string ReadNumberValue(const Number& number, std::string_view name, long double* value);

// "" with *value set to the number exactly, as a decimal (an extended
// value's every binary digit kept); otherwise the reason, as above.
std::string ReadNumberDecimal(const Number& number, std::string_view name, Decimal* value);

// "" when a number read is finite and above 0 (or 0 too, with
// zeroAllowed); otherwise the reason naming it `name`: "the density must be
// greater than 0", "... must not be below 0", "... must be a finite number".
std::string NumberRangeRefusal(std::string_view name, long double value, bool zeroAllowed = false);

}  // namespace tfion
