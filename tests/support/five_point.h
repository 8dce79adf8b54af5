// The derivative of a function of one long double by the five-point central
// difference (error h^4 f^(5) / 30), for the tests of a model's own
// derivatives and thermodynamic identities against its values.
#pragma once

namespace tfion::testing {

template <typename F>
long double FivePointDerivative(F f, long double x, long double h) {
  return (8.0L * (f(x + h) - f(x - h)) - (f(x + 2.0L * h) - f(x - 2.0L * h))) / (12.0L * h);
}

}  // namespace tfion::testing
