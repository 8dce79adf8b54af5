// The cell at a temperature so low that it is the cold cell to the last
// bit: the Sommerfeld expansion's first terms, S = gamma T, E = E(0) + T S / 2
// and F = E(0) - T S / 2, with mu, Z* and P those of T = 0 (their thermal
// terms go as (T / mu)^2). The warm equations cannot carry such a cell: their
// theta = mu / T and its rates run out of the numbers' range.
#pragma once

#include "cell/cell_result.h"

namespace tfion {

// Whether a cell of reduced temperature tau > 0, whose cold cell has
// mu b / Z = e0, lies so deep in degeneracy (mu / T = e0 / tau above 1e10)
// that the terms past the first in T change no quantity in its last bit.
bool IsColdLimit(long double e0, long double tau);

// The solved cold cell `cold` (atomic units) warmed to temperature (hartree,
// with tau = b T / Z in the cold limit): its entropy from two more cold shots
// at its root, at `tolerance` and a hundred times finer, which carry the
// entropy's coefficient (their difference bounds its error), and
// E and F moved by their T^2 terms; each error bound widened to match. A
// cell whose entropy shot fails is refused with its reason. Thread-safe.
CellResult WarmedColdCell(CellResult cold, long double temperature, long double tau,
                          long double tolerance);

}  // namespace tfion
