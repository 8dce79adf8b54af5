// The quantities of a solved ion by name, with the names and in the order of
// `tfion solve --format json`: one table for the attributes of tfion.Ion and
// tfion.Extended, their dictionaries and the arrays of tfion.solve_many, so
// the four cannot drift apart.
#pragma once

#include <span>

#include <tfion/ion.h>

namespace tfion::python {

struct QuantityField {
  const char* name;                         // the Python name, the JSON key
  long double (*value)(const Quantities&);  // the quantity, or its relative error
  const char* doc;                          // meaning and unit, one line
};

// Z, N, q, b, x0, r0, minus_phi_prime_0, Ef, electrons, mean_radius, E.
std::span<const QuantityField> QuantityFields();

// The relative error estimates of x0, r0, minus_phi_prime_0, Ef, electrons,
// mean_radius and E (r0 and Ef share that of x0).
std::span<const QuantityField> ErrorFields();

// The corrections of the energy, E_scott, E_exchange, E_quantum and
// E_corrected, when the ion was solved with them.
std::span<const QuantityField> CorrectionFields();

// Their relative error estimates (E_exchange, E_quantum and E_corrected).
std::span<const QuantityField> CorrectionErrorFields();

}  // namespace tfion::python
