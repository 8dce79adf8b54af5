// The checks come in the order of CheckIonInput, so a number gets the same
// reason whether it is typed or given as a binary value; only the exact
// comparison of N with Z and the ranges of q and 1 - q are new. 1 - q is
// formed first: when it underflows the exponents of Z and N lie too far
// apart for the exact difference Z - N to be worth forming.
#include "precise/decimal_ion.h"

#include "precise/decimal_quotient.h"
#include "precise/solve_ion.h"

namespace tfion {

std::string ReadDecimalIon(const Decimal& z, const Decimal& n, DecimalIon* ion) {
  SolverInput input;
  input.z = ToExtended(z);
  input.n = ToExtended(n);
  // Finite, positive as extended values (a number beyond the extended range
  // is not finite, one below it is 0, as when it is read as a binary value).
  std::string reason = CheckIonInput(input.z, input.n);
  if (!reason.empty()) return reason;
  if (CompareDecimals(n, z) > 0) return "N must not exceed Z (the model has no bound negative ion)";
  input.oneMinusQ = RoundedQuotient(n, z);
  if (input.oneMinusQ == 0.0L) {
    return "N / Z lies below the range of extended numbers";
  }
  const Decimal difference = SubtractDecimals(z, n);
  input.q = RoundedQuotient(difference, z);
  if (input.q == 0.0L && !difference.digits.empty()) {
    return "(Z - N) / Z lies below the range of extended numbers";
  }
  reason = CheckIonInput(input);
  if (!reason.empty()) return reason;
  ion->input = input;
  ion->echo = {NormalText(z), NormalText(n)};
  return "";
}

}  // namespace tfion
