// How an ion is named for a person: the element's symbol with its charge
// ("Ne⁺", "Fe¹³⁺", "Ne" for the neutral atom) when Z is a whole number of a
// known element and Z - N a whole number, else the plain charges
// ("Z = 10.5, N = 9").
#pragma once

#include <string>
#include <string_view>

namespace tfion {

// The symbol of element z (1 to 118), or "" for any other value.
std::string_view ElementSymbol(long double z);

// The name, in UTF-8.
std::string IonName(long double z, long double n);

// A value with at most `digits` significant digits, shortest form ("10",
// "9.5", "0.333333").
std::string ShortNumber(long double value, int digits = 6);

}  // namespace tfion
