// Power series arithmetic shared by the solver's series: the coefficient of a
// power w^alpha from the ones before it, and the value of a polynomial. Both
// work on plain arrays so the integrator's inner loop stays allocation-free.
#pragma once

namespace tfion {

// Coefficient k >= 1 of v = w^alpha, given w[0..k] and v[0..k-1], from
// w v' = alpha w' v: k w0 v_k = sum_{j=1..k} ((alpha + 1) j - k) w_j v_{k-j}.
inline long double PowerCoefficient(const long double* w, const long double* v, int k,
                                    long double alpha) {
  long double sum = 0.0L;
  const long double kk = static_cast<long double>(k);
  for (int j = 1; j <= k; ++j) {
    sum += ((alpha + 1.0L) * static_cast<long double>(j) - kk) * w[j] * v[k - j];
  }
  return sum / (kk * w[0]);
}

// sum_{k=0..last} c[k] h^k by Horner's rule.
inline long double Polynomial(const long double* c, int last, long double h) {
  long double sum = c[last];
  for (int k = last - 1; k >= 0; --k) sum = sum * h + c[k];
  return sum;
}

}  // namespace tfion
