// An ion as typed: Z and N as exact decimals, checked exactly (N = Z only
// when the digits agree, however many there are) and turned into the
// solver's input with q = (Z - N) / Z and 1 - q = N / Z each rounded once
// from the exact values, and the two numbers in their normal form for the
// report to echo.
#pragma once

#include <string>

#include "precise/decimal_number.h"
#include "precise/ion_input.h"

namespace tfion {

// Z and N as the reports show them (NormalText of the decimals typed).
struct IonEcho {
  std::string z;
  std::string n;
};

struct DecimalIon {
  SolverInput input;  // z and n the nearest extended values, q and 1 - q rounded once
  IonEcho echo;
};

// Empty, with `ion` filled, when Z and N describe an ion the model has
// (0 < N <= Z, finite, and q and 1 - q within the extended range);
// otherwise the reason, in the words of CheckIonInput.
std::string ReadDecimalIon(const Decimal& z, const Decimal& n, DecimalIon* ion);

}  // namespace tfion
